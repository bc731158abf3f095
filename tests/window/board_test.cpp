// The board: where cells and strips are painted, what they show, the Croatian overlays and
// the information panels.
#include <QHash>
#include <QLabel>
#include <QTest>

#include "board_test.h"
#include "shell/main_window.h"
#include "view/board_layout.h"
#include "view/board_surface.h"
#include "view/geometry.h"
#include "instant_walk_clock.h"

using zi::view::BoardSurface;

namespace {

// A real main window over in-memory settings and a fixed locale, started up so that the tests can
// drive it with session actions.
struct Game {
  zi::MemorySettings settings;
  zi::FixedLocale locale;
  std::unique_ptr<zi::shell::MainWindow> w;
  explicit Game(const char* language = "English") : locale(language) {
    w = std::make_unique<zi::shell::MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>());
    w->StartUp(3);
  }
  void Act(const zi::Action& action) {
    // On failure QCOMPARE returns from Act alone, so the window is not synced but the calling test
    // keeps running.
    QCOMPARE(w->session().Apply(action).outcome, zi::Outcome::Applied);
    w->SyncWithRules();
  }
  void Start(int players = 2) {
    Act(zi::act::ChoosePlayers{players});
    Act(zi::act::PressStart{});
  }
  const QImage& surface() const { return w->board().Surface(); }
};

// The part of an image under a rectangle of twips.
QImage Region(const QImage& image, QRect twips) {
  // Twips become pixels at 15 to one and then scale by the image's ratio: 240 twips are 16 pixels
  // at 1 and 32 at 2. The copy is made RGB32 so alpha plays no part in the comparisons.
  const qreal dpr = image.devicePixelRatio();
  return image
      .copy(qRound(twips.x() / 15.0 * dpr), qRound(twips.y() / 15.0 * dpr), qRound(twips.width() / 15.0 * dpr),
            qRound(twips.height() / 15.0 * dpr))
      .convertToFormat(QImage::Format_RGB32);
}

QImage Plain(const QImage& image) {
  QImage copy = image.convertToFormat(QImage::Format_RGB32);
  // With the ratio set to 1 on both sides, two images compare by their pixels alone.
  copy.setDevicePixelRatio(1);
  return copy;
}

// Cuts one frame out of a picture strip: QRect(600, 0, 120, 555) is 8 by 37 pixels, starting 40
// pixels in.
QImage Frame(const QImage& frames, QRect twips) { return Plain(Region(frames, twips)); }

int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // Both sides get full alpha before the comparison, so a pixel matches on its RGB whatever its
    // alpha.
    for (int x = 0; x < rgb.width(); ++x) n += (line[x] | 0xFF000000) == (colour | 0xFF000000);
  }
  return n;
}

}  // namespace

void BoardTest::cellAndStripPlaces() {
  // Places are top-left corners in twips; in each pair shown, the owner and mortgage cells lie 285
  // twips apart, the mortgage cell nearer the board's outer edge.
  QCOMPARE(BoardSurface::OwnerCell(2), QPoint(1035, 705));
  QCOMPARE(BoardSurface::MortgageCell(2), QPoint(1035, 420));
  QCOMPARE(BoardSurface::OwnerCell(12), QPoint(9255, 1020));
  QCOMPARE(BoardSurface::MortgageCell(12), QPoint(9540, 1020));
  QCOMPARE(BoardSurface::OwnerCell(13), QPoint(9255, 1920));  // 15 twips above the rule
  QCOMPARE(BoardSurface::MortgageCell(13), QPoint(9540, 1920));
  QCOMPARE(BoardSurface::OwnerCell(22), QPoint(8970, 9255));
  QCOMPARE(BoardSurface::MortgageCell(22), QPoint(8970, 9540));
  QCOMPARE(BoardSurface::OwnerCell(40), QPoint(735, 1620));
  QCOMPARE(BoardSurface::MortgageCell(40), QPoint(450, 1620));
  // Strips on the top side lie flat, 555 by 120, and strips on the left side stand, 120 by 555.
  QCOMPARE(BoardSurface::BuildingStrip(2), QRect(1335, 405, 555, 120));
  QCOMPARE(BoardSurface::BuildingStrip(32), QRect(450, 8340, 120, 555));
  QCOMPARE(BoardSurface::BuildingStrip(40), QRect(450, 1020, 120, 555));
}

// The first frame paints the bands before the names' room is worked out; the band must be the
// one the whole layout gives.
void BoardTest::countryBandsWithoutTheNames() {
  int countries = 0;
  for (int square = 1; square <= 40; ++square) {
    const zi::view::SquareLayout layout = zi::view::LayoutOf(square);
    // Each band painted on its own must equal the whole layout's band cut to the square's inside.
    QCOMPARE(zi::view::CountryBandInside(square), layout.band.intersected(layout.inside));
    if (!layout.band.isEmpty()) ++countries;
  }
  // 22 of the 40 squares carry a country band.
  QCOMPARE(countries, 22);
}

void BoardTest::ownerAndMortgageCellsFollowTheBoard() {
  BoardSurface board(QSize(682, 682), 1.0);
  const auto& pictures = board.Pictures();
  const QRect owner(BoardSurface::OwnerCell(15), QSize(240, 240));
  const QRect mortgage(BoardSurface::MortgageCell(15), QSize(240, 240));
  std::vector<zi::SquareMarks> marks(41);
  for (int sq = 1; sq <= 40; ++sq) marks[sq].property = zi::HasFlag(sq);
  // The second value picks vlasnik[3] for the owner cell and the third picks hipot[1] for the
  // mortgage cell; with 0 and false both fall back to picture 0.
  marks[15] = {true, 3, true};
  board.PaintOwnershipMarkers(marks);
  QCOMPARE(Plain(Region(board.Surface(), owner)), Plain(pictures.vlasnik[3]));
  QCOMPARE(Plain(Region(board.Surface(), mortgage)), Plain(pictures.hipot[1]));
  marks[15] = {true, 0, false};
  board.PaintOwnershipMarkers(marks);
  QCOMPARE(Plain(Region(board.Surface(), owner)), Plain(pictures.vlasnik[0]));
  QCOMPARE(Plain(Region(board.Surface(), mortgage)), Plain(pictures.hipot[0]));
  // Square 13's cells sit a pixel higher than the rule would put them.
  marks[13] = {true, 2, false};
  board.PaintOwnershipMarkers(marks);
  QCOMPARE(Plain(Region(board.Surface(), QRect(BoardSurface::OwnerCell(13), QSize(240, 240)))),
           Plain(pictures.vlasnik[2]));
  // 1935 is where the rule would put square 13's cell, 15 twips lower, and the picture must not
  // show there.
  QVERIFY(Plain(Region(board.Surface(), QRect(9255, 1935, 240, 240))) != Plain(pictures.vlasnik[2]));
}

void BoardTest::theSquareOnOfferShowsTheBanksCell() {
  Game g;
  g.Start();
  const auto& pictures = g.w->board().Pictures();
  // A 2 and a 4 from GO stop on Egypt, the bank's: it is offered, and its cell stays blank.
  g.w->session().ForceDice(2, 4);
  g.Act(zi::act::PressRoll{});
  // RunMoves lets the walk finish before the window is synced, so the offer is in the state when
  // the surface is read.
  g.w->session().RunMoves();
  g.w->SyncWithRules();
  QCOMPARE(g.w->session().State().offerSquare, 7);
  QCOMPARE(Plain(Region(g.surface(), QRect(BoardSurface::OwnerCell(7), QSize(240, 240)))),
           Plain(pictures.vlasnik[0]));
}

void BoardTest::aHotelSoldDownToNothing() {
  BoardSurface board(QSize(682, 682), 1.0);
  const auto& pictures = board.Pictures();
  const QRect strip = BoardSurface::BuildingStrip(40);
  auto show = [&](int buildings) {
    board.PaintBuildings(40, buildings);
    return Plain(Region(board.Surface(), strip));
  };
  // Each strip frame is 120 twips wide; five buildings use the frame at 600 and four the one at
  // 450, 150 twips earlier.
  QCOMPARE(show(5), Frame(pictures.objektiV, QRect(600, 0, 120, 555)));
  QCOMPARE(show(4), Frame(pictures.objektiV, QRect(450, 0, 120, 555)));
  const QImage blank = show(0);
  // With no buildings left, every pixel of the strip is white.
  QCOMPARE(CountColour(blank, 0xFFFFFFFF), blank.width() * blank.height());
  // Lying frames on the top and bottom sides.
  board.PaintBuildings(25, 2);
  QCOMPARE(Plain(Region(board.Surface(), BoardSurface::BuildingStrip(25))),
           Frame(pictures.objektiH, QRect(0, 150, 555, 120)));
  // Transport squares and utilities never get a strip.
  const QImage before = Plain(Region(board.Surface(), BoardSurface::BuildingStrip(6)));
  board.PaintBuildings(6, 3);
  QCOMPARE(Plain(Region(board.Surface(), BoardSurface::BuildingStrip(6))), before);
}

void BoardTest::croatianOverlaysCoverOnlyTheNamesThatDiffer() {
  Game english;
  Game croatian("Croatian");
  const QImage en = english.surface();
  const QImage hr = croatian.surface();
  // Croatia's name (left side) differs; the UK's (square 32) and Haiti's are the same.
  const auto twips = [](QRect pixels) { return QRect(pixels.topLeft() * 15, pixels.size() * 15); };
  // Name boxes come from the layout in pixels and are turned into twips for Region.
  const QRect croatia = twips(zi::view::LayoutOf(40).name);
  const QRect uk = twips(zi::view::LayoutOf(32).name);
  const QRect haiti = twips(zi::view::LayoutOf(2).name);
  QVERIFY(Plain(Region(en, croatia)) != Plain(Region(hr, croatia)));
  QCOMPARE(Plain(Region(en, uk)), Plain(Region(hr, uk)));
  QCOMPARE(Plain(Region(en, haiti)), Plain(Region(hr, haiti)));
  // On the same ground: the colour most of a name's box shows is the ring's white in both.
  const auto ground = [](const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
      // The colour seen on the most pixels wins; most starts at 0, whose count stays 0 unless
      // black is present.
      if (it.value() > counts.value(most)) most = it.key();
    }
    return most;
  };
  for (int square : {7, 9, 14, 28, 36, 40}) {
    const QRect name = twips(zi::view::LayoutOf(square).name);
    QCOMPARE(ground(Plain(Region(hr, name))), qRgb(255, 255, 255));
    QCOMPARE(ground(Plain(Region(en, name))), qRgb(255, 255, 255));
  }
  // Outside the names the two languages paint the same ring.
  QCOMPARE(Plain(Region(en, twips(zi::view::LayoutOf(40).band))), Plain(Region(hr, twips(zi::view::LayoutOf(40).band))));
  // Choosing English again paints the English names back over the overlays.
  croatian.Act(zi::act::ChooseLanguage{0});
  // After the switch back, Croatia's box matches the English window pixel for pixel.
  QCOMPARE(Plain(Region(croatian.surface(), croatia)), Plain(Region(en, croatia)));
}

void BoardTest::noKeyColourInTheWholeWindow_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("English") << "English";
  QTest::newRow("Croatian") << "Croatian";
}

void BoardTest::noKeyColourInTheWholeWindow() {
  QFETCH(QString, language);
  const std::string name = language.toStdString();
  Game g(name.c_str());
  g.Start(4);
  QVERIFY(QTest::qWaitForWindowExposed(g.w.get()));
  // The grab keeps the window's device pixel ratio, so the whole window is checked at the pixels
  // it shows, with four players started.
  const QImage shot = g.w->grab().toImage();
  QCOMPARE(shot.devicePixelRatio(), g.w->devicePixelRatioF());
  QCOMPARE(CountColour(shot, 0xFF880015), 0);  // the overlays' key
  QCOMPARE(CountColour(shot, 0xFFFF00FF), 0);  // the buttons' key
}

void BoardTest::infoPanels() {
  Game g;
  g.Start();
  // Clicking square 40's flag opens its property panel; the values are compared as laid out, with
  // their leading blanks and trailing padding.
  g.Act(zi::act::ClickFlag{40});
  auto text = [&](const char* name) { return g.w->findChild<QLabel*>(name)->text(); };
  QVERIFY(g.w->findChild<QWidget*>("Info_terena")->isVisible());
  QCOMPARE(text("Grad_ID"), QString(" Croatia     "));
  QCOMPARE(text("Teren_v"), QString("  400"));
  QCOMPARE(text("Kuca_v"), QString("  200"));
  QCOMPARE(text("Hotel_v"), QString("  1000"));
  QCOMPARE(text("Teren_r"), QString("  50"));
  QCOMPARE(text("Grupa_r"), QString("  100"));
  QCOMPARE(text("Kuca1_r"), QString("  200"));
  QCOMPARE(text("Kuca2_r"), QString("  600"));
  QCOMPARE(text("Kuca3_r"), QString("  1400"));
  QCOMPARE(text("Kuca4_r"), QString("  1700"));
  QCOMPARE(text("Hotel_r"), QString("  2000"));
  QCOMPARE(text("Label3"), QString(" Property"));
  // Another kind of square replaces the panel rather than adding a second one.
  g.Act(zi::act::ClickFlag{26});
  QVERIFY(!g.w->findChild<QWidget*>("Info_terena")->isVisible());
  QVERIFY(g.w->findChild<QWidget*>("Info_sredstva")->isVisible());
  QCOMPARE(text("Sredstvo_SR"), QString(" Harbour     "));
  QCOMPARE(text("Label2(4)"), QString("  200"));
  QCOMPARE(text("Label2(13)"), QString("  100"));
  // Square 29 opens a third panel, whose rent line is a single sentence.
  g.Act(zi::act::ClickFlag{29});
  QVERIFY(g.w->findChild<QWidget*>("Info_VS")->isVisible());
  QCOMPARE(text("Naziv_VS"), QString(" Water       "));
  QCOMPARE(text("Label2(15)"), QString("  150"));
  QCOMPARE(text("Label11"), QString("Rent for a current or water 20, for both 100!"));
}
