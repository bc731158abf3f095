// The board's pictures the game starts with, packed when it was built: the same pixels the
// window would draw itself, and a packed picture that is not whole is refused, not read.
#include <QGuiApplication>
#include <QResource>
#include <QTest>

#include <cstdint>
#include <cstring>

#include "view/board_pictures.h"
#include "view/geometry.h"

using zi::view::BoardPictures;
using zi::view::Named;
using zi::view::PackPicture;
using zi::view::UnpackPicture;
using zi::view::ViewPicture;

class BoardPicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { zi::view::LoadGameFonts(); }

  void thePicturesKeptAreTheOnesDrawn_data() {
    QTest::addColumn<int>("dpr");
    QTest::newRow("100 %") << 1;
    QTest::newRow("200 %") << 2;
  }
  void thePicturesKeptAreTheOnesDrawn() {
    QFETCH(int, dpr);
    const std::optional<BoardPictures> kept = zi::view::PrebuiltBoardPictures(dpr);
    QVERIFY(kept.has_value());
    const BoardPictures drawn = zi::view::BuildBoardPictures(dpr);
    const auto keptNamed = Named(*kept), drawnNamed = Named(drawn);
    QCOMPARE(keptNamed.size(), drawnNamed.size());
    for (std::size_t i = 0; i < keptNamed.size(); ++i) {
      const QImage& k = *keptNamed[i].image;
      const QImage d = drawnNamed[i].image->convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QVERIFY2(k == d, qPrintable(keptNamed[i].name));
      QCOMPARE(k.devicePixelRatio(), qreal(dpr));
    }
    QVERIFY(!zi::view::PrebuiltBoardPictures(1.5).has_value());  // drawn by the window instead
    // Kept as they are, so that the start reads them in place instead of unpacking them.
    for (const auto& named : keptNamed) {
      const QResource kept(QStringLiteral(":/board/%1x/%2.argb").arg(dpr).arg(named.name));
      QCOMPARE(kept.compressionAlgorithm(), QResource::NoCompression);
    }
  }

  void aPackedPictureComesBackWhole() {
    QImage picture(7, 3, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 7; ++x) picture.setPixel(x, y, qRgba(x * 30, y * 80, 255 - x, x == 3 ? 0 : 255));
    }
    const QImage back = UnpackPicture(PackPicture(picture), 2);
    QCOMPARE(back.devicePixelRatio(), 2.0);
    picture.setDevicePixelRatio(2);
    QCOMPARE(back, picture);
  }

  void aDamagedPackIsRefused_data() {
    QTest::addColumn<QByteArray>("packed");
    QImage picture(5, 4, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::red);
    const QByteArray good = PackPicture(picture);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header only") << good.left(16);
    QTest::newRow("a pixel short") << good.chopped(4);
    QTest::newRow("a pixel over") << good + QByteArray(4, '\0');
    QByteArray magic = good;
    magic[0] = 'X';
    QTest::newRow("another kind of file") << magic;
    // A size whose pixels would not fit in memory, or whose product overflows.
    QByteArray huge = good;
    const std::uint32_t big[2] = {0xFFFFFFFFu, 0xFFFFFFFFu};
    std::memcpy(huge.data() + 4, big, sizeof big);
    QTest::newRow("a size out of bounds") << huge;
    QByteArray zero = good;
    std::memset(zero.data() + 4, 0, 8);
    QTest::newRow("no pixels") << zero;
  }
  void aDamagedPackIsRefused() {
    QFETCH(QByteArray, packed);
    QVERIFY(UnpackPicture(packed, 1).isNull());
    QVERIFY(ViewPicture(packed, 1).isNull());
  }

  // Read in place, a kept picture is the very bytes it was packed in, with no copy; off a word,
  // where 32-bit pixels cannot be read in place, it is copied, and still whole.
  void aViewedPictureIsReadInPlace() {
    QImage picture(6, 5, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) picture.setPixel(x, y, qRgba(x * 40, y * 50, 200, x == 2 ? 0 : 255));
    }
    const QByteArray packed = PackPicture(picture);
    picture.setDevicePixelRatio(2);
    // Room to lay the same pack on a word, and then a byte off it.
    QByteArray room(packed.size() + 4, '\0');
    const auto aligned = reinterpret_cast<std::uintptr_t>(room.constData()) % 4 == 0 ? 0 : 4 - reinterpret_cast<std::uintptr_t>(room.constData()) % 4;
    std::memcpy(room.data() + aligned, packed.constData(), static_cast<std::size_t>(packed.size()));
    const QImage inPlace = ViewPicture(QByteArrayView(room.constData() + aligned, packed.size()), 2);
    QCOMPARE(inPlace, picture);
    QCOMPARE(inPlace.devicePixelRatio(), 2.0);
    QCOMPARE(inPlace.constBits(), reinterpret_cast<const uchar*>(room.constData() + aligned + 16));

    std::memmove(room.data() + aligned + 1, room.constData() + aligned, static_cast<std::size_t>(packed.size()));
    const QImage copied = ViewPicture(QByteArrayView(room.constData() + aligned + 1, packed.size()), 2);
    QCOMPARE(copied, picture);
    QVERIFY(copied.constBits() != reinterpret_cast<const uchar*>(room.constData() + aligned + 1 + 16));
  }
};

QTEST_MAIN(BoardPicturesTest)
#include "board_pictures_test.moc"
