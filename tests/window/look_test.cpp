// The game read at a glance: no mark covers a panel's words, every token stands out from every
// ground it can stand on, houses are big enough to count, the end of the game and what an undo
// did are said where the eye is.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>
#include <cmath>
#include <set>

#include "session/types.h"
#include "view/board_layout.h"
#include "view/board_surface.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/player_panel.h"
#include "contrast.h"
#include "window_game.h"

using window_test::Contrast;
using window_test::Game;
using zi::view::PanelMarks;
using zi::view::PlayerPanel;

namespace {

// The device pixels where two pictures of the same place differ.
std::set<std::pair<int, int>> Differing(const QImage& a, const QImage& b) {
  std::set<std::pair<int, int>> pixels;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) pixels.insert({x, y});
    }
  }
  return pixels;
}

// A game of two on its board, its first panel showing.
PlayerPanel* FirstPanel(Game& g) {
  std::string error;
  for (const char* line : {"players 2", "name 1 Ana", "name 2 Bo", "start"}) {
    if (!g.s().RunLine(line, error)) qWarning("%s: %s", line, error.c_str());
  }
  g.w->SyncWithRules();
  for (PlayerPanel* panel : g.w->findChildren<PlayerPanel*>()) {
    if (panel->isVisible() && panel->Imee().trimmed() == "Ana") return panel;
  }
  return nullptr;
}

}  // namespace

class LookTest : public QObject {
  Q_OBJECT
 private slots:
  void noTagCoversAPanelsWords_data();
  void noTagCoversAPanelsWords();
  void theDebtsTagNamesTheDebtsWhenHovered();
  void theWinnerIsNamedOnTheBoard_data();
  void theWinnerIsNamedOnTheBoard();
  void everyTokenStandsOutFromEveryGroundItCanStandOn();
  void housesAreTallEnoughToCount();
  void aMortgagedCountrysBandTurnsGreyAndComesBack();
  void undoAndRedoSayWhatTheyDid_data();
  void undoAndRedoSayWhatTheyDid();
  void aBankruptIsNoLongerShownInJail();
  void theRulesOpenBesideTheGameAndCloseByKeys();
  void theHelpLeavesNoStripOfAnOpenMenuShowing();
};

void LookTest::noTagCoversAPanelsWords_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("capital");
  QTest::addColumn<QString>("jail");
  QTest::addColumn<QString>("badge");
  QTest::addColumn<std::vector<int>>("creditors");
  QTest::addColumn<bool>("bankrupt");
  QTest::addColumn<bool>("winner");
  QTest::addColumn<int>("leastShown");  // creditors' tokens on the tag; the rest counted as "+n"
  const QString minus = QString::fromUtf8("\u2212");
  // The widest capital and debt the game can show beside the longest names, in both languages.
  QTest::newRow("a four-digit capital owing to one player") << "Croatian" << " Bruno" << " 1538" << "" << minus + "1100"
                                                           << std::vector<int>{4} << false << false << 1;
  QTest::newRow("the widest capital and debt, every creditor, in jail")
      << "English" << " WWWWWWWW" << " -99999" << "# 3" << minus + "99999" << std::vector<int>{0, 1, 3, 4} << false
      << false << 0;
  QTest::newRow("owing the bank and a player, out of jail")
      << "Croatian" << QString::fromUtf8(" ŠĐČĆŽŠĐČ") << " 99999" << "" << minus + "12345" << std::vector<int>{0, 3}
      << false << false << 2;
  QTest::newRow("out of the game") << "Croatian" << " WWWWWWWW" << " 0" << "# 3" << "Bankrot" << std::vector<int>{}
                                   << true << false << 0;
  QTest::newRow("the winner") << "English" << " WWWWWWWW" << " 99999" << "" << "Winner" << std::vector<int>{}
                              << false << true << 0;
}

void LookTest::noTagCoversAPanelsWords() {
  QFETCH(QString, locale);
  QFETCH(QString, name);
  QFETCH(QString, capital);
  QFETCH(QString, jail);
  QFETCH(QString, badge);
  QFETCH(std::vector<int>, creditors);
  QFETCH(bool, bankrupt);
  QFETCH(bool, winner);
  QFETCH(int, leastShown);
  Game g({}, locale.toStdString());
  PlayerPanel* panel = FirstPanel(g);
  QVERIFY(panel != nullptr);
  panel->SetMarks({});
  panel->SetImee("");
  panel->SetKapital("");
  panel->SetJaile("");
  const QImage bare = panel->grab().toImage();
  panel->SetImee(name);
  panel->SetKapital(capital);
  panel->SetJaile(jail);
  const QImage words = panel->grab().toImage();
  PanelMarks marks;
  marks.badge = badge;
  marks.creditors = creditors;
  marks.bankrupt = bankrupt;
  marks.winner = winner;
  panel->SetMarks(marks);
  const QImage tagged = panel->grab().toImage();
  const auto ink = Differing(bare, words);
  // The tag's own pixels: a player out also fades his words and his panel's ground, the winner
  // has a ring round his panel, and neither is the tag.
  const qreal dpr = words.devicePixelRatio();
  const QRect rect = panel->TagRect();
  const QRect device(QPoint(qFloor(rect.left() * dpr), qFloor(rect.top() * dpr)), rect.size() * dpr);
  std::set<std::pair<int, int>> tag;
  for (const auto& at : Differing(words, tagged)) {
    if (device.contains(at.first, at.second)) tag.insert(at);
  }
  QVERIFY(!ink.empty());
  QVERIFY(!tag.empty());
  // Between any pixel of the words and any of the tag, at least 2 px at 100 %.
  const int gap = 2 * qRound(dpr);
  for (const auto& [x, y] : tag) {
    for (int dy = -gap; dy <= gap; ++dy) {
      for (int dx = -gap; dx <= gap; ++dx) {
        QVERIFY2(!ink.count({x + dx, y + dy}),
                 qPrintable(QStringLiteral("the tag at %1,%2 comes within %3 px of the words").arg(x).arg(y).arg(gap)));
      }
    }
  }
  // The whole tag inside the panel, clear of the turn's ring; the creditors' tokens as many as
  // there is room for, the widest debt in jail leaving room for none.
  QVERIFY(panel->rect().adjusted(7, 7, -7, -7).contains(rect));
  QVERIFY2(panel->CreditorsShown() >= leastShown, qPrintable(QString::number(panel->CreditorsShown())));
}

void LookTest::theDebtsTagNamesTheDebtsWhenHovered() {
  Game g;
  std::string error;
  // Bo buys Brazil's offer from Ana for more than he has and owes the rest.
  for (const char* line : {"players 3", "name 1 Ana", "name 2 Bo", "name 3 Cy", "start", "dice 1 2", "roll",
                           "panel 1", "flag 4", "option 1", "ok", "ok", "next", "panel 2", "flag 4", "option 1",
                           "amount 3000", "ok", "ok", "dice 1 5", "roll", "panel 1", "flag 7", "option 1", "ok", "ok",
                           "next", "dice 1 2", "roll", "next", "dice 2 4", "roll", "panel 1", "flag 10", "option 1",
                           "ok", "ok", "next", "dice 1 2", "roll"}) {
    QVERIFY2(g.s().RunLine(line, error), qPrintable(QString::fromStdString(line + (": " + error))));
    g.s().RunMoves();
  }
  g.w->SyncWithRules();
  PlayerPanel* bo = nullptr;
  for (PlayerPanel* panel : g.w->findChildren<PlayerPanel*>()) {
    if (panel->Imee().trimmed() == "Bo") bo = panel;
  }
  QVERIFY(bo != nullptr);
  const QRect tag = bo->TagRect();
  QVERIFY(!tag.isEmpty());
  // Hovered anywhere on the tag, whatever lies under the pointer there, the tip names the debt.
  for (const QPoint& at : {tag.center(), tag.topLeft() + QPoint(2, 2), tag.bottomRight() - QPoint(2, 2)}) {
    QWidget* under = bo->childAt(at);
    QWidget* target = under != nullptr ? under : bo;
    const QPoint local = target->mapFrom(bo, at);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &help);
    QTRY_COMPARE(QToolTip::text(), QString("Owes 8 to Ana"));
    // In the game's own letters.
    QCOMPARE(QToolTip::font().family(), zi::view::GameFont(zi::view::FontKind::Tahoma).family());
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
  }
}

void LookTest::theWinnerIsNamedOnTheBoard_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("badge");
  QTest::newRow("English") << "English" << "Ana wins" << "Winner";
  QTest::newRow("Croatian") << "Croatian" << QString::fromUtf8("Ana pobjeđuje") << "Pobjeda";
}

void LookTest::theWinnerIsNamedOnTheBoard() {
  QFETCH(QString, locale);
  QFETCH(QString, title);
  QFETCH(QString, badge);
  Game g({}, locale.toStdString());
  std::string error;
  for (const char* line : {"players 3", "name 1 Ana", "name 2 Bruno", "name 3 Cvita", "start", "dice 2 4", "roll",
                           "panel 1", "flag 7", "option 1", "ok", "next", "dice 3 5", "roll", "panel 2", "flag 9",
                           "option 1", "ok", "next", "panel 3", "option 5", "ok", "panel 2", "option 5", "ok"}) {
    QVERIFY2(g.s().RunLine(line, error), qPrintable(QString::fromStdString(line + (": " + error))));
    g.s().RunMoves();
  }
  QVERIFY(g.s().Over());
  g.w->SyncWithRules();
  QWidget* card = g.w->findChild<QWidget*>("standingsCard");
  QVERIFY(card != nullptr && card->isVisible());
  QCOMPARE(card->accessibleName(), title);
  int winners = 0;
  for (PlayerPanel* panel : g.w->findChildren<PlayerPanel*>()) {
    if (!panel->isVisible()) continue;
    const bool ana = panel->Imee().trimmed() == "Ana";
    QCOMPARE(panel->Marks().winner, ana);
    if (!ana) continue;
    ++winners;
    QCOMPARE(panel->Marks().badge, badge);
    QVERIFY(!panel->TagRect().isEmpty());
  }
  QCOMPARE(winners, 1);
}

void LookTest::everyTokenStandsOutFromEveryGroundItCanStandOn() {
  const qreal dpr = qApp->devicePixelRatio();
  zi::view::BoardSurface board(QSize(686, 686), dpr);
  board.PaintBoardStrips(zi::Language::English);
  // Every ground a token place shows, the grey of a mortgaged country's band among them.
  std::set<QRgb> grounds{zi::view::BoardSurface::kMortgagedBand.rgb()};
  const QImage& surface = board.Surface();
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    for (int player = 1; player <= zi::kMaxPlayers; ++player) {
      const QRect place = zi::view::TokenPlace(player, square);
      // The rim of the token's disc, where it meets the ground.
      const QPointF centre = QRectF(place).center();
      for (int step = 0; step < 16; ++step) {
        const double angle = step * M_PI / 8;
        const QPointF at = centre + (place.width() / 2.0 + 0.5) * QPointF(std::cos(angle), std::sin(angle));
        const QPoint device(qFloor(at.x() * dpr), qFloor(at.y() * dpr));
        if (surface.rect().contains(device)) grounds.insert(surface.pixel(device));
      }
    }
  }
  for (int player = 1; player <= zi::kMaxPlayers; ++player) {
    const QImage token = zi::view::PlayerPicture(player, true, 16, dpr);
    // The ring: the token's outermost whole pixel on its left, half-way down.
    const QColor ring = token.pixelColor(qRound(1 * dpr), token.height() / 2);
    QCOMPARE(ring.alpha(), 255);
    for (const QRgb ground : grounds) {
      const QColor g(ground);
      // The board's lines are not grounds a token stands on.
      if (g.lightness() < 100) continue;
      QVERIFY2(Contrast(ring, g) >= 3.0, qPrintable(QStringLiteral("player %1's ring %2 on %3: %4 : 1")
                                                          .arg(player).arg(ring.name(), g.name())
                                                          .arg(Contrast(ring, g), 0, 'f', 2)));
    }
  }
  // Enough grounds were seen: white, the eight groups and the corners.
  QVERIFY2(grounds.size() >= 12, qPrintable(QString::number(grounds.size())));
}

void LookTest::housesAreTallEnoughToCount() {
  // At 100 %, as the window shows them: every house of one to four at least 8 px high, the
  // hotel as well, in the lying strip and the standing one.
  const zi::view::BoardPictures pictures = zi::view::BuildBoardPictures(1.0);
  const auto inkRows = [](const QImage& image, QRect frame, bool lying) {
    int first = 1000, last = -1;
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
      for (int x = frame.left(); x <= frame.right(); ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
        const int along = lying ? y - frame.top() : x - frame.left();
        first = std::min(first, along);
        last = std::max(last, along);
      }
    }
    return last - first + 1;
  };
  for (int k = 0; k < 5; ++k) {
    QVERIFY2(inkRows(pictures.objektiH, QRect(0, 10 * k, 37, 8), true) >= 8, qPrintable(QString::number(k)));
    QVERIFY2(inkRows(pictures.objektiV, QRect(10 * k, 0, 8, 37), false) >= 8, qPrintable(QString::number(k)));
  }
}

void LookTest::aMortgagedCountrysBandTurnsGreyAndComesBack() {
  const qreal dpr = qApp->devicePixelRatio();
  zi::view::BoardSurface board(QSize(686, 686), dpr);
  board.PaintBoardStrips(zi::Language::English);
  const QImage before = board.Surface().copy();
  for (int square = 1; square <= zi::kSquareCount; ++square) {
    if (!zi::IsCountry(square)) continue;
    const QRect band = zi::view::LayoutOf(square).band;
    const QPoint middle = band.center() * dpr;
    board.PaintBand(square, true);
    QCOMPARE(QColor(board.Surface().pixel(middle)), zi::view::BoardSurface::kMortgagedBand);
    board.PaintBand(square, false);
  }
  // Freed, every band is as it was drawn, the lines between the squares whole.
  QCOMPARE(board.Surface(), before);
}

void LookTest::undoAndRedoSayWhatTheyDid_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("undone");
  QTest::addColumn<QString>("redone");
  QTest::addColumn<QString>("menuUndone");
  QTest::newRow("English") << "English" << "Undone: " << "Redone: " << "Undone: pass the turn";
  QTest::newRow("Croatian") << "Croatian" << QString::fromUtf8("Poništeno: ") << "Ponovljeno: "
                            << QString::fromUtf8("Poništeno: predati red");
}

void LookTest::undoAndRedoSayWhatTheyDid() {
  QFETCH(QString, locale);
  QFETCH(QString, undone);
  QFETCH(QString, redone);
  QFETCH(QString, menuUndone);
  Game g({}, locale.toStdString());
  std::string error;
  for (const char* line : {"players 2", "name 1 Ana", "name 2 Bo", "start"}) QVERIFY(g.s().RunLine(line, error));
  g.w->SyncWithRules();
  g.Roll(5, 3);
  const QString message = g.Message();
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  auto* note = g.w->findChild<QLabel*>("stepNote");
  QVERIFY(note != nullptr);
  QVERIFY(note->isVisible());
  QVERIFY2(note->text().startsWith(undone), qPrintable(note->text()));
  // The roll is named by what the log says of it: who threw and the dice.
  QVERIFY2(note->text().contains("Ana") && note->text().contains("5") && note->text().contains("3"),
           qPrintable(note->text()));
  const QString said = note->text().mid(undone.size());
  // The note stands apart from the message line, which keeps its own texts.
  QVERIFY(!note->geometry().intersects(g.w->findChild<QWidget*>("Poruke")->geometry()));
  QVERIFY(g.Message() != note->text());
  g.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QTRY_VERIFY(!g.s().State().moving && !g.w->Walking());
  QCOMPARE(note->text(), redone + said);
  QCOMPARE(g.Message(), message);
  // A move the story tells nothing of but the new turn is named by what it asked for; the
  // menu opened after it is no step of its own.
  QVERIFY(g.s().RunLine("next", error));
  QVERIFY(g.s().RunLine("panel 1", error));
  g.w->SyncWithRules();
  g.Key(Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(note->text(), menuUndone);
}

void LookTest::aBankruptIsNoLongerShownInJail() {
  Game g;
  PlayerPanel* panel = FirstPanel(g);
  QVERIFY(panel != nullptr);
  panel->SetJaile("# 3");
  auto* jail = panel->findChild<QLabel*>("jail");
  const QColor red = jail->palette().color(QPalette::WindowText);
  // In jail, a barred window in the counter's red under it.
  const auto redPixels = [&] {
    const QImage shot = panel->grab().toImage();
    int count = 0;
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, y).rgb() == red.rgb();
    }
    return count;
  };
  const int withBars = redPixels();
  panel->SetJaile("");
  QVERIFY2(redPixels() == 0, "nothing red without the counter");
  panel->SetJaile("# 3");
  QCOMPARE(redPixels(), withBars);
  // Out of the game: the counter fades with his words and the bars go.
  PanelMarks out;
  out.bankrupt = true;
  out.badge = "Bankrupt";
  panel->SetMarks(out);
  QVERIFY(jail->palette().color(QPalette::WindowText) != red);
  QCOMPARE(redPixels(), 0);
  panel->SetMarks({});
  QCOMPARE(jail->palette().color(QPalette::WindowText), red);
}

void LookTest::theRulesOpenBesideTheGameAndCloseByKeys() {
  Game g;
  for (const auto& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
    g.w->ShowRules();
    QWidget* rules = g.w->findChild<QWidget*>("rulesWindow");
    QVERIFY(rules != nullptr);
    QTRY_VERIFY(rules->isVisible());
    // Not in a corner of the screen far from the game: beside it or over it.
    const QRect game = g.w->frameGeometry();
    const QRect page = rules->frameGeometry();
    QVERIFY2(std::abs(page.top() - game.top()) <= game.height() && page.left() >= game.left() - page.width() / 2,
             qPrintable(QStringLiteral("%1,%2 beside %3,%4").arg(page.x()).arg(page.y()).arg(game.x()).arg(game.y())));
    QVERIFY(window_test::Activate(rules));
    QTest::keySequence(rules, keys);
    QTRY_VERIFY2(!rules->isVisible(), qPrintable(keys.toString()));
  }
}

void LookTest::theHelpLeavesNoStripOfAnOpenMenuShowing() {
  Game g;
  std::string error;
  for (const char* line : {"players 2", "name 1 Ana", "name 2 Bo", "start", "dice 1 2", "roll", "panel 1"}) {
    QVERIFY2(g.s().RunLine(line, error), error.c_str());
    g.s().RunMoves();
  }
  g.w->SyncWithRules();
  QWidget* menu = g.w->findChild<QWidget*>("Posao_podloga");
  QVERIFY(menu != nullptr && menu->isVisible());
  QVERIFY(g.s().RunLine("help", error));
  g.w->SyncWithRules();
  QVERIFY(g.w->findChild<QWidget*>("picHelp")->isVisible());
  QVERIFY2(!menu->isVisible(), "the menu's top strip would show above the help");
  // The menu is still open in the game, and back on view once the help closes.
  QVERIFY(g.s().Ui().Posao_podloga.visible);
  // Escape closes what the player sees: the help, then the menu it stood over.
  g.Key(Qt::Key_Escape, Qt::NoModifier);
  QVERIFY(!g.w->findChild<QWidget*>("picHelp")->isVisible());
  QVERIFY(menu->isVisible());
  g.Key(Qt::Key_Escape, Qt::NoModifier);
  QVERIFY(!menu->isVisible());
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
