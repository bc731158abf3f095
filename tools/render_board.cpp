// Draws the board's pictures once, when the game is built, for the two most common pixel
// ratios, so the window only has to load them: render_board OUTPUT_DIR
#include <QDir>
#include <QSaveFile>
#include <QGuiApplication>
#include <cstdio>

#include "view/board_pictures.h"
#include "view/geometry.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: render_board OUTPUT_DIR\n");
    return 2;
  }
  zi::view::LoadGameFonts();
  for (int dpr : {1, 2}) {
    const QString dir = QStringLiteral("%1/%2x").arg(QString::fromLocal8Bit(argv[1])).arg(dpr);
    QDir().mkpath(dir);
    const zi::view::BoardPictures p = zi::view::BuildBoardPictures(dpr);
    for (const zi::view::NamedPicture& picture : zi::view::Named(p)) {
      QSaveFile file(dir + '/' + picture.name + ".argb");
      if (!file.open(QIODevice::WriteOnly) || file.write(zi::view::PackPicture(*picture.image)) < 0 || !file.commit()) {
        std::fprintf(stderr, "render_board: cannot write %s\n", qPrintable(dir + '/' + picture.name));
        return 1;
      }
    }
  }
  return 0;
}
