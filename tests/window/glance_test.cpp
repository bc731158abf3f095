// The game at a glance and by keys: the players' panels mark the turn, a debt and a player out;
// Space, 1 to 4 and Escape stand for the clicks they name; the message line speaks to screen
// readers.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <tuple>

#include "shell/key_menu.h"
#include "shell/main_window.h"
#include "shell/qt_ports.h"
#include "shell/skin_button.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/player_panel.h"
#include "view/screen_reader_text.h"
#include "instant_walk_clock.h"

using zi::shell::MainWindow;
using zi::view::PlayerPanel;

namespace {

struct Game {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  std::unique_ptr<MainWindow> w;

  explicit Game(std::string language = "English") : locale(std::move(language)) {
    w = std::make_unique<MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>());
    w->StartUp(7);
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qWarning("the window did not become active");
  }
  zi::Session& s() { return w->session(); }
  const zi::GameState& state() { return w->session().State(); }
  template <typename T = QWidget>
  T* Find(const QString& name) const {
    T* found = w->findChild<T*>(name);
    if (found == nullptr) qWarning("no control named %s", qPrintable(name));
    return found;
  }
  PlayerPanel* Panel(int p) const { return Find<PlayerPanel>(QStringLiteral("Picture1(%1)").arg(p)); }
  void Click(const char* name) {
    auto* b = Find<zi::shell::SkinButton>(name);
    QVERIFY2(b != nullptr && b->isVisible() && b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, 12));
  }
  // A key as the player presses it, to whatever has the focus in this game's window.
  void Key(Qt::Key key) {
    if (!w->isActiveWindow()) {
      w->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(w.get()));
    }
    QWidget* focus = w->focusWidget();
    QTest::keyClick(focus != nullptr && focus->isVisible() ? focus : w.get(), key);
  }
  void WaitForRest() { QTRY_VERIFY_WITH_TIMEOUT(!state().moving && !w->Walking(), 20000); }
  // Lines of the text driver's language, walks and all, then what the window shows of them.
  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      std::string error;
      QVERIFY2(s().RunLine(line, error), qPrintable(QString("%1: %2").arg(line, QString::fromStdString(error))));
    }
    w->SyncWithRules();
  }
  bool MenuOpen() { return Find("Posao_podloga")->isVisible(); }
};

// Three players; Ana owns Brazil, Egypt and Japan, Bo has spent his cash on Brazil and stops on
// Japan with 4 left: he owes Ana a rent of 8, and it is his turn.
void PlayUntilBoOwes(Game& g) {
  g.Run({"players 3", "name 1 Ana", "name 2 Bo", "name 3 Cy", "start", "dice 1 2", "roll", "panel 1", "flag 4",
         "option 1", "ok", "ok", "next", "panel 2", "flag 4", "option 1", "amount 3000", "ok", "ok", "dice 1 5",
         "roll", "panel 1", "flag 7", "option 1", "ok", "ok", "next", "dice 1 2", "roll", "next", "dice 2 4", "roll",
         "panel 1", "flag 10", "option 1", "ok", "ok", "next", "dice 1 2", "roll"});
}

// What a menu's OK leaves behind that a player could notice: money, squares, debts, the turn.
auto Outcome(const zi::GameState& s) {
  return std::tuple(s.owner, s.cash, s.capital, s.debt, s.mortgaged, s.buildings, s.bankrupt, s.currentPlayer,
                    s.phase, s.menuOpen, s.offerSquare, s.message);
}

// Whether the device pixels of a logical row are all exactly `colour`: an edge on whole pixels.
bool RowIs(const QImage& shot, int logicalY, int logicalX, const QColor& colour) {
  const qreal dpr = shot.devicePixelRatio();
  for (int dy = 0; dy < qRound(dpr); ++dy) {
    if (shot.pixelColor(qRound(logicalX * dpr), qRound(logicalY * dpr) + dy).rgb() != colour.rgb()) return false;
  }
  return true;
}

}  // namespace

class GlanceTest : public QObject {
  Q_OBJECT
 private slots:
  void marksFollowTheGame_data();
  void marksFollowTheGame();
  void theTurnsEdgeIsSharpAtEveryScale();
  void spaceRollsThenPassesTheTurn();
  void keysDuringAWalkAreRefused();
  void digitsOpenTheMenusButTextBoxesKeepTheirKeys();
  void escapeClosesAMenuAsItsOkWithNothingChosen_data();
  void escapeClosesAMenuAsItsOkWithNothingChosen();
  void f1OpensTheHelpAndEscapeClosesIt();
  void theGameMenuListsTheKeys_data();
  void theGameMenuListsTheKeys();
  void theMessageLineIsTheLabelsAccessibleName();
  void heldScreenReaderTextsReachTheirWidgetsWhenReleased();
  void theGameGivesScreenReadersItsTextsAfterItsFirstFrame();
};

void GlanceTest::marksFollowTheGame_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("onTurn");
  QTest::addColumn<QString>("owes");
  QTest::addColumn<QString>("tag");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("outTag");
  QTest::newRow("English") << "English" << "On turn" << "Owes 8 to Ana" << "\u22128" << "Bankrupt: out of the game"
                           << "Bankrupt";
  QTest::newRow("Croatian") << "Croatian" << "Na potezu" << "Duguje 8 igraču Ana" << "\u22128"
                            << "Bankrot: izvan igre" << "Bankrot";
}

void GlanceTest::marksFollowTheGame() {
  QFETCH(QString, locale);
  QFETCH(QString, onTurn);
  QFETCH(QString, owes);
  QFETCH(QString, tag);
  QFETCH(QString, out);
  QFETCH(QString, outTag);
  Game g(locale.toStdString());
  PlayUntilBoOwes(g);
  PlayerPanel* ana = g.Panel(1);
  PlayerPanel* bo = g.Panel(2);
  PlayerPanel* cy = g.Panel(3);
  // Bo's turn and Bo's debt, on his panel alone, in words for the tool tip and screen readers.
  QVERIFY(bo->Marks().onTurn && !ana->Marks().onTurn && !cy->Marks().onTurn);
  QCOMPARE(bo->Marks().badge, QString::fromUtf8(tag.toUtf8()));
  QCOMPARE(bo->Marks().creditors, std::vector<int>({1}));
  // The debt's tag on a line of its own between the name and the capital, clear of every
  // control; that it covers none of their words at any width is the look tests' to show.
  const QRect debtTag = bo->TagRect();
  const QLabel* capital = bo->findChild<QLabel*>("kapital_l");
  const QLabel* name = bo->findChild<QLabel*>("Ime");
  QVERIFY(bo->rect().contains(debtTag));
  QVERIFY(name->geometry().center().y() < debtTag.top() && debtTag.bottom() < capital->geometry().center().y());
  for (const QWidget* control : {static_cast<QWidget*>(bo->PictureButton()), bo->findChild<QWidget*>("Ime"),
                                 bo->findChild<QWidget*>("jail")}) {
    QVERIFY2(!control->geometry().intersects(debtTag), qPrintable(control->objectName()));
  }
  QCOMPARE(bo->toolTip(), onTurn + "\n" + owes);
  QCOMPARE(QAccessible::queryAccessibleInterface(bo)->text(QAccessible::Description), onTurn + "\n" + owes);
  QCOMPARE(QAccessible::queryAccessibleInterface(bo)->text(QAccessible::Name), QString("Bo"));
  QVERIFY(ana->Marks() == zi::view::PanelMarks{});
  QVERIFY(ana->toolTip().isEmpty());
  // Mortgaging Brazil pays the debt: the mark goes with it, the turn stays.
  g.Run({"panel 2", "flag 4", "option 4", "ok"});
  QCOMPARE(g.state().debt[1][2], zi::Money{0});
  QVERIFY(bo->Marks().badge.isEmpty());
  QCOMPARE(bo->toolTip(), onTurn);
  // Cy goes out of the game: his panel shows it, and says it.
  g.Run({"ok", "panel 3", "option 5", "ok"});
  QVERIFY(cy->isVisible());
  QVERIFY(cy->Marks().bankrupt && !cy->Marks().onTurn);
  QCOMPARE(cy->Marks().badge, outTag);
  // Out of the game: his words faded, his panel hatched, every control where it was.
  const QColor ink = ana->findChild<QLabel*>("Ime")->palette().color(QPalette::WindowText);
  for (const char* label : {"Ime", "kapital_l"}) {
    const QColor faded = cy->findChild<QLabel*>(label)->palette().color(QPalette::WindowText);
    QVERIFY2(faded.lightness() > ink.lightness() + 40, label);
  }
  {
    const QImage shot = cy->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    QSet<QRgb> greys;
    // Across the free band under the capital, the hatching's lines and the ground between.
    for (int x = 40; x < 90; ++x) greys.insert(shot.pixel(QPoint(x, cy->height() - 5) * ratio));
    QVERIFY2(greys.size() >= 2, "no hatching");
  }
  QVERIFY(cy->PictureButton()->isVisible());
  QCOMPARE(cy->PictureButton()->geometry(), ana->PictureButton()->geometry());
  QCOMPARE(cy->toolTip(), out);
  // Next passes Cy by, and the turn's mark goes to Ana.
  g.Click("cmdNext");
  QCOMPARE(g.state().currentPlayer, 1);
  QVERIFY(ana->Marks().onTurn && !bo->Marks().onTurn && !cy->Marks().onTurn);
  QCOMPARE(ana->toolTip(), onTurn);
  // Nothing hides the panel's own controls: they are still there to be clicked.
  QVERIFY(ana->PictureButton()->isVisible() && ana->PictureButton()->isEnabled());
}

void GlanceTest::theTurnsEdgeIsSharpAtEveryScale() {
  Game g;
  g.Click("cmdStartGame");
  PlayerPanel* first = g.Panel(1);
  PlayerPanel* second = g.Panel(2);
  const QImage on = first->grab().toImage();
  const QImage off = second->grab().toImage();
  const QColor ring = zi::view::PlayerOutline(1);  // the dark ring of the first token
  const int middle = first->width() / 2;
  // Three logical pixels of the token's hue, every device pixel of them, and then the panel.
  QVERIFY(RowIs(on, 0, middle, ring));
  QVERIFY(RowIs(on, 1, middle, ring));
  QVERIFY(RowIs(on, 2, middle, ring));
  QVERIFY(RowIs(on, 3, middle, QColor(0xC0, 0xFF, 0xFF)));
  QVERIFY(!RowIs(off, 0, middle, zi::view::PlayerOutline(2)));
  QVERIFY(RowIs(off, 2, middle, QColor(0xFF, 0xFF, 0xC0)));
}

void GlanceTest::spaceRollsThenPassesTheTurn() {
  Game g;
  g.Click("cmdStartGame");
  g.s().ForceDice(2, 4);
  g.Key(Qt::Key_Space);
  QVERIFY(g.state().moving || g.w->Walking());
  g.WaitForRest();
  QCOMPARE(g.state().position[1], 7);
  QVERIFY(g.Find("cmdNext")->isVisible());
  g.Key(Qt::Key_Space);
  QCOMPARE(g.state().currentPlayer, 2);
  QVERIFY(g.Panel(2)->Marks().onTurn && !g.Panel(1)->Marks().onTurn);
  QVERIFY(g.Find("cmdRoll")->isVisible());
}

void GlanceTest::keysDuringAWalkAreRefused() {
  Game g;
  g.Click("cmdStartGame");
  g.s().ForceDice(6, 5);
  g.Key(Qt::Key_Space);
  QTRY_VERIFY(g.w->Walking());
  const std::size_t recorded = g.s().HistorySize();
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_1, Qt::Key_2, Qt::Key_Escape}) g.Key(key);
  QCOMPARE(g.s().HistorySize(), recorded);
  QVERIFY(!g.MenuOpen());
  g.WaitForRest();
  QCOMPARE(g.state().position[1], 12);
  QCOMPARE(g.state().currentPlayer, 1);
}

void GlanceTest::digitsOpenTheMenusButTextBoxesKeepTheirKeys() {
  Game g;
  g.Click("cmdStartGame");
  // In the set-up panel's name box a digit is part of the name; no panel is there to open.
  g.Click("cmdNewGame");
  auto* name = g.Find<QLineEdit>("Ime_ID(1)");
  name->setFocus();
  name->selectAll();
  g.Key(Qt::Key_2);
  g.Key(Qt::Key_Space);
  QCOMPARE(name->text(), QString("2 "));
  g.Click("cmdStartGame");
  g.s().ForceDice(2, 4);
  g.Key(Qt::Key_Space);
  g.WaitForRest();
  g.Key(Qt::Key_2);
  QVERIFY(g.MenuOpen());
  QCOMPARE(g.state().menuPlayer, 2);
  g.Key(Qt::Key_1);
  QCOMPARE(g.state().menuPlayer, 1);
  // A key without a panel behind it does nothing.
  g.Key(Qt::Key_3);
  QCOMPARE(g.state().menuPlayer, 1);
  QTest::mouseClick(g.Find("Zastava(7)"), Qt::LeftButton);
  auto* buy = g.Find<QRadioButton>("Posao_op(1)");
  QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(6, buy->height() / 2));
  auto* amount = g.Find<QLineEdit>("Cifra");
  amount->setFocus();
  amount->selectAll();
  const std::size_t recorded = g.s().HistorySize();
  // Space is no digit, so the box swallows it; the turn stays where it is.
  g.Key(Qt::Key_Space);
  QCOMPARE(g.s().HistorySize(), recorded);
  QCOMPARE(g.state().currentPlayer, 1);
  g.Key(Qt::Key_2);
  g.Key(Qt::Key_4);
  QCOMPARE(amount->text(), QString("24"));
  QCOMPARE(g.state().menuPlayer, 1);
  QVERIFY(g.MenuOpen());
}

void GlanceTest::escapeClosesAMenuAsItsOkWithNothingChosen_data() {
  QTest::addColumn<bool>("pickSquare");
  QTest::addColumn<int>("option");  // 0 for none
  QTest::newRow("just opened") << false << 0;
  QTest::newRow("a square picked") << true << 0;
  QTest::newRow("buy chosen") << true << 1;
  QTest::newRow("bankrupt chosen") << false << 5;
}

void GlanceTest::escapeClosesAMenuAsItsOkWithNothingChosen() {
  QFETCH(bool, pickSquare);
  QFETCH(int, option);
  // Twin games: in one the menu is closed by its OK with nothing chosen, in the other by Escape
  // after whatever the row chose.
  Game ok;
  Game escape;
  for (Game* g : {&ok, &escape}) {
    g->Click("cmdStartGame");
    g->s().ForceDice(2, 4);
    g->Click("cmdRoll");
    g->WaitForRest();
    g->Key(Qt::Key_1);
    QVERIFY(g->MenuOpen());
    if (pickSquare) QTest::mouseClick(g->Find("Zastava(7)"), Qt::LeftButton);
  }
  ok.Click("Prihvati_p");
  if (option != 0) {
    auto* chosen = escape.Find<QRadioButton>(QStringLiteral("Posao_op(%1)").arg(option));
    QVERIFY(chosen->isEnabled());
    QTest::mouseClick(chosen, Qt::LeftButton, {}, QPoint(6, chosen->height() / 2));
    QCOMPARE(static_cast<int>(escape.state().chosenOption), option);
  }
  escape.Key(Qt::Key_Escape);
  QVERIFY(!ok.MenuOpen() && !escape.MenuOpen());
  QVERIFY(Outcome(escape.state()) == Outcome(ok.state()));
  QCOMPARE(escape.state().bankrupt[1], 0);
  QCOMPARE(escape.state().owner[7], 0);
  // A second Escape has nothing left to close.
  const std::size_t recorded = escape.s().HistorySize();
  escape.Key(Qt::Key_Escape);
  QCOMPARE(escape.s().HistorySize(), recorded);
}

void GlanceTest::f1OpensTheHelpAndEscapeClosesIt() {
  Game g;
  g.Click("cmdStartGame");
  QWidget* help = g.Find("picHelp");
  g.Key(Qt::Key_F1);
  QVERIFY(help->isVisible());
  g.Key(Qt::Key_Escape);
  QVERIFY(!help->isVisible());
  QVERIFY(g.Find("cmdRoll")->isVisible());
}

void GlanceTest::theGameMenuListsTheKeys_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("rollOrNext");
  QTest::addColumn<QString>("playerMenu");
  QTest::addColumn<QString>("closeMenu");
  QTest::newRow("English") << "English" << "Keys" << "Roll the dices or Next\tSpace" << "A player's menu\t1–4"
                           << "Close the menu or the help\tEsc";
  QTest::newRow("Croatian") << "Croatian" << "Tipke" << "Baci kockice ili Dalje\tRazmak" << "Igračev meni\t1–4"
                            << "Zatvori meni ili pomoć\tEsc";
}

void GlanceTest::theGameMenuListsTheKeys() {
  QFETCH(QString, locale);
  QFETCH(QString, title);
  QFETCH(QString, rollOrNext);
  QFETCH(QString, playerMenu);
  QFETCH(QString, closeMenu);
  Game g(locale.toStdString());
  g.Click("cmdStartGame");
  auto* menu = static_cast<zi::shell::KeyMenu*>(g.w->GameMenu());
  const auto item = [menu](const char* name) { return menu->findChild<QAction*>(name); };
  auto* heading = menu->findChild<QLabel*>("menuKeys");
  QCOMPARE(heading->text(), title);
  // The heading bold in the menu's near-black, like its entries.
  heading->ensurePolished();
  QVERIFY(heading->font().bold());
  QCOMPARE(heading->palette().color(QPalette::WindowText), QColor(0x20, 0x20, 0x20));
  QCOMPARE(item("menuKeyRollOrNext")->text(), rollOrNext);
  QCOMPARE(item("menuKeyPlayerMenu")->text(), playerMenu);
  QCOMPARE(item("menuKeyCloseMenu")->text(), closeMenu);
  // Every key once in the whole menu, each on caps that stay inside its row and clear of the
  // entry's words.
  QStringList keys;
  menu->popup(QPoint(0, 0));
  QVERIFY(QTest::qWaitForWindowExposed(menu));
  for (QAction* action : menu->actions()) {
    const QStringList caps = zi::shell::KeyMenu::Caps(action);
    if (caps.isEmpty()) continue;
    keys << caps.join('+');
    const QRect row = menu->actionGeometry(action);
    const QString words = action->text().section('\t', 0, 0);
    const int wordsEnd = row.left() + 12 + menu->fontMetrics().horizontalAdvance(words);
    const QList<QRect> rects = menu->CapRects(action);
    for (qsizetype i = 0; i < rects.size(); ++i) {
      const QRect& cap = rects[i];
      QVERIFY2(row.contains(cap), qPrintable(words));
      QVERIFY2(cap.left() > wordsEnd + 6, qPrintable(words));
      // The cap's words keep a clear pixel inside its outline all round.
      const QRect ink = zi::shell::KeyMenu::CapInk(cap, caps[i]);
      QVERIFY2(cap.adjusted(2, 2, -2, -2).contains(ink), qPrintable(caps[i] + QStringLiteral(" in %1,%2 %3x%4").arg(cap.x()).arg(cap.y()).arg(cap.width()).arg(cap.height())));
    }
  }
  // The list of keys reads in dark ink even where a key does nothing now, and its rows still
  // cannot be chosen then.
  {
    QAction* players = item("menuKeyPlayerMenu");
    QVERIFY(!players->isEnabled());
    const QImage shot = menu->grab().toImage();
    const qreal dpr = shot.devicePixelRatio();
    const QRect row = menu->actionGeometry(players);
    const QString words = players->text().section('\t', 0, 0);
    const QRect wordsBox(row.left() + 12, row.top(), menu->fontMetrics().horizontalAdvance(words), row.height());
    int darkest = 255;
    for (int y = qRound(wordsBox.top() * dpr); y < qRound((wordsBox.bottom() + 1) * dpr); ++y) {
      for (int x = qRound(wordsBox.left() * dpr); x < qRound((wordsBox.right() + 1) * dpr); ++x) {
        darkest = std::min(darkest, qGray(shot.pixel(x, y)));
      }
    }
    QVERIFY2(darkest <= 0x40, qPrintable(QString::number(darkest, 16)));
  }
  for (const QString& key : keys) QVERIFY2(keys.count(key) == 1, qPrintable(key));
  QVERIFY(keys.contains("F1"));
  QVERIFY(keys.contains(rollOrNext.section('\t', 1)));
  menu->hide();
  // Entries that work as their keys do, and only while their keys would.
  QVERIFY(item("menuKeyRollOrNext")->isEnabled() && !item("menuKeyCloseMenu")->isEnabled());
  g.s().ForceDice(2, 4);
  item("menuKeyRollOrNext")->trigger();
  QVERIFY(g.state().moving || g.w->Walking());
  g.WaitForRest();
  item("menuHelp")->trigger();
  QVERIFY(g.Find("picHelp")->isVisible());
  g.w->GameMenu();
  QVERIFY(item("menuKeyCloseMenu")->isEnabled());
  item("menuKeyCloseMenu")->trigger();
  QVERIFY(!g.Find("picHelp")->isVisible());
}

void GlanceTest::theMessageLineIsTheLabelsAccessibleName() {
  Game g;
  auto* line = g.Find<QLabel>("Tekst_poruke");
  const auto spoken = [line] { return QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name); };
  PlayUntilBoOwes(g);
  QCOMPARE(line->text(), QString(" Pay a rent of 8 to the player Ana."));
  QCOMPARE(spoken(), line->text());
  g.Click("cmdNext");
  QCOMPARE(line->text(), QString(" Pay debts!"));
  QCOMPARE(spoken(), line->text());
}

// At start-up the game holds the controls' texts for screen readers back until its first frame
// is up: none is lost, each control gets the last one it was given, a control gone meanwhile is
// passed over, and after the release texts are given at once.
void GlanceTest::heldScreenReaderTextsReachTheirWidgetsWhenReleased() {
  QWidget window;
  auto* roll = new QLabel(&window);
  auto* next = new QLabel(&window);
  auto* gone = new QLabel(&window);
  QVERIFY(!zi::view::ScreenReaderTextsHeld());
  zi::view::ScreenReaderTextHold hold;
  zi::view::SetAccessibleName(roll, QStringLiteral("Roll"));
  zi::view::SetAccessibleName(next, QStringLiteral("Next"));
  zi::view::SetAccessibleName(next, QStringLiteral("Next player"));
  zi::view::SetAccessibleDescription(next, QStringLiteral("Ends the turn"));
  zi::view::SetAccessibleName(gone, QStringLiteral("Gone"));
  QVERIFY(zi::view::ScreenReaderTextsHeld());
  QVERIFY(roll->accessibleName().isEmpty());
  delete gone;
  hold.Release();
  QVERIFY(!zi::view::ScreenReaderTextsHeld());
  QCOMPARE(roll->accessibleName(), QStringLiteral("Roll"));
  QCOMPARE(next->accessibleName(), QStringLiteral("Next player"));
  QCOMPARE(next->accessibleDescription(), QStringLiteral("Ends the turn"));
  zi::view::SetAccessibleName(roll, QStringLiteral("Roll the dice"));
  QCOMPARE(roll->accessibleName(), QStringLiteral("Roll the dice"));
  hold.Release();  // nothing left to give
  QCOMPARE(roll->accessibleName(), QStringLiteral("Roll the dice"));
}

// What the first frame does not show comes once it is up.
void GlanceTest::theGameGivesScreenReadersItsTextsAfterItsFirstFrame() {
  zi::MemorySettings settings;
  zi::FixedLocale locale("English");
  zi::view::ScreenReaderTextHold hold;
  MainWindow w(settings, locale);
  hold.ReleaseAfterFirstFrame(w);
  const auto named = [&w] {
    int n = 0;
    for (const QWidget* c : w.findChildren<QWidget*>()) n += c->accessibleName().isEmpty() ? 0 : 1;
    return n;
  };
  QCOMPARE(named(), 0);
  QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
  w.StartUp(7);
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTRY_VERIFY(!zi::view::ScreenReaderTextsHeld());
  // The pointer drawn from its picture comes with them.
  QTRY_COMPARE(w.cursor().shape(), Qt::BitmapCursor);
  QVERIFY(named() > 10);
  QCOMPARE(w.findChild<QLineEdit*>("Cifra")->accessibleName(), QStringLiteral("Amount"));
}

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zi::view::LoadGameFonts();
  GlanceTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "glance_test.moc"
