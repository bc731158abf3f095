#pragma once
// A window as the game runs it, for the window tests: its journal kept in `folder` when one is
// given, and the steps most tests take through it.
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "activate.h"
#include "instant_walk_clock.h"

namespace window_test {

struct Game {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  std::unique_ptr<zi::shell::MainWindow> w;

  explicit Game(const QString& folder = {}, std::string language = "English") : locale(std::move(language)) {
    w = std::make_unique<zi::shell::MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>());
    if (!folder.isNull()) w->KeepJournal(std::make_unique<zi::shell::JournalFile>(folder));
    w->StartUp(7);
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
  }
  zi::Session& s() { return w->session(); }
  void Click(const char* name) {
    auto* b = w->findChild<zi::shell::SkinButton*>(name);
    QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12));
  }
  void WaitForRest() { QTRY_VERIFY_WITH_TIMEOUT(!s().State().moving && !w->Walking(), 20000); }
  void Roll(int a, int b) {
    s().ForceDice(a, b);
    Click("cmdRoll");
    WaitForRest();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QVERIFY(Activate(w.get()));
    QTest::keyClick(w.get(), key, modifiers);
  }
  QString Message() const { return w->findChild<QLabel*>("Tekst_poruke")->text(); }
};

}  // namespace window_test
