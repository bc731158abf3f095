#include <QFontDatabase>
#include <QStringList>

#include "view/geometry.h"

namespace zi::view {
namespace {

QString tahoma;
QString comic;

bool HasFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

}  // namespace

void LoadGameFonts() {
  if (!tahoma.isEmpty()) return;
  // Debian ships Tahoma with Wine, outside fontconfig's search path: load it by hand.
  if (!HasFamily("Tahoma")) {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
  }
  tahoma = HasFamily("Tahoma") ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
  comic = HasFamily("Comic Sans MS") ? QStringLiteral("Comic Sans MS")
          : HasFamily("Comic Neue")  ? QStringLiteral("Comic Neue")
                                     : tahoma;
}

QFont GameFont(FontKind kind) {
  if (tahoma.isEmpty()) LoadGameFonts();
  // Point sizes as the board was designed at 96 dots per inch, fixed in pixels so that the
  // layout does not shift with the screen's reported density.
  QFont font(kind == FontKind::ComicBold ? comic : tahoma);
  switch (kind) {
    case FontKind::Tahoma: font.setPixelSize(11); break;
    case FontKind::TahomaBold: font.setPixelSize(11); font.setBold(true); break;
    case FontKind::TitleBold: font.setPixelSize(13); font.setBold(true); break;
    case FontKind::ComicBold: font.setPixelSize(19); font.setBold(true); break;
  }
  return font;
}

}  // namespace zi::view
