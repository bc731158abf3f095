// A helper of the resume tests: the game's window with its journal in the user's state folder,
// as the game runs it.
//   resume_probe play    plays a few turns by clicks, then stops in the middle of a walk and
//                        says "walking" on stdout, waiting there to be killed
//   resume_probe check   starts again, and says "same" when the game came back exactly as the
//                        same turns leave it with every walk finished, or what differs
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "view/geometry.h"

namespace {

using zi::shell::MainWindow;

// The turns: dice forced before each roll; the last roll is the one the kill interrupts.
constexpr int kDice[][2] = {{3, 4}, {2, 2}, {5, 1}, {6, 5}};

void Click(MainWindow& w, const char* name) {
  auto* button = w.findChild<zi::shell::SkinButton*>(name);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, 12));
}

void WaitForRest(MainWindow& w) {
  while (w.session().State().moving || w.Walking()) QTest::qWait(5);
}

// The same turns straight on the rules, every walk run at once.
void PlayReference(zi::Session& s) {
  s.Apply(zi::act::PressStart{});
  for (const auto& dice : kDice) {
    if (s.Ui().cmdNext.visible && s.Ui().cmdNext.enabled) s.Apply(zi::act::PressNext{});
    s.ForceDice(dice[0], dice[1]);
    s.Apply(zi::act::PressRoll{});
    s.RunMoves();
  }
}

int Play(MainWindow& w) {
  Click(w, "cmdStartGame");
  for (const auto& dice : kDice) {
    WaitForRest(w);
    if (w.session().Ui().cmdNext.visible && w.session().Ui().cmdNext.enabled) Click(w, "cmdNext");
    w.session().ForceDice(dice[0], dice[1]);
    Click(w, "cmdRoll");
  }
  while (w.FrameLengths().size() < 3 || !w.Walking()) QTest::qWait(1);
  std::printf("walking\n");
  std::fflush(stdout);
  for (;;) pause();  // frozen in the middle of the walk until the kill
}

int Check(MainWindow& w, zi::SettingsStore& settings, zi::LocaleInfo& locale) {
  zi::SteadyCounter counter;
  zi::Session reference(settings, locale, counter);
  reference.StartUp(7);
  reference.ShowWindow();
  PlayReference(reference);
  const zi::Session& resumed = w.session();
  int differences = 0;
  const auto differ = [&differences](const char* what) {
    std::printf("differs: %s\n", what);
    ++differences;
  };
  if (!w.Resumed()) differ("not resumed");
  if (w.Walking() || resumed.State().moving) differ("still walking");
  if (!(resumed.State() == reference.State())) differ("the game's state");
  if (!(resumed.Ui() == reference.Ui())) differ("the screen");
  const auto* message = w.findChild<QLabel*>("Tekst_poruke");
  if (message->text().toStdString() != reference.Ui().Tekst_poruke.text) differ("the message line");
  if (w.findChild<QWidget*>("cmdNext")->isVisible() != reference.Ui().cmdNext.visible) differ("Next");
  if (w.findChild<QWidget*>("cmdRoll")->isVisible() != reference.Ui().cmdRoll.visible) differ("Roll");
  if (differences == 0) std::printf("same\n");
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2 || (std::strcmp(argv[1], "play") != 0 && std::strcmp(argv[1], "check") != 0)) {
    std::fprintf(stderr, "usage: resume_probe play|check\n");
    return 2;
  }
  zi::view::LoadGameFonts();
  zi::MemorySettings settings;
  zi::FixedLocale locale("English");
  MainWindow w(settings, locale);
  w.RecordFrameLengths();  // the kill waits for frames of a walk
  w.KeepJournal(std::make_unique<zi::shell::JournalFile>(zi::shell::UserStateFolder()));
  w.StartUp(std::strcmp(argv[1], "play") == 0 ? 7 : 99);
  if (!QTest::qWaitForWindowExposed(&w)) return 3;
  return std::strcmp(argv[1], "play") == 0 ? Play(w) : Check(w, settings, locale);
}
