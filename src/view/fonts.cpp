#include <QFontDatabase>
#include <QStringList>

#include "view/geometry.h"

namespace zi::view {
namespace {

bool HasFamily(const QString& family) {
  return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

struct Families {
  QString tahoma;
  QString comic;
};

Families FindFamilies() {
  // Debian ships Tahoma with Wine, outside fontconfig's search path: load it by hand.
  if (!HasFamily("Tahoma")) {
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
      QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
  }
  Families families;
  families.tahoma = HasFamily("Tahoma") ? QStringLiteral("Tahoma") : QStringLiteral("DejaVu Sans");
  families.comic = HasFamily("Comic Sans MS") ? QStringLiteral("Comic Sans MS")
                   : HasFamily("Comic Neue")  ? QStringLiteral("Comic Neue")
                                              : families.tahoma;
  return families;
}

// Looked up once, on first use, and fixed from then on.
const Families& GameFamilies() {
  static const Families families = FindFamilies();
  return families;
}

}  // namespace

void LoadGameFonts() { GameFamilies(); }

QFont GameFont(FontKind kind) {
  const Families& families = GameFamilies();
  // Point sizes as the board was designed at 96 dots per inch, fixed in pixels so that the
  // layout does not shift with the screen's reported density.
  QFont font(kind == FontKind::ComicBold ? families.comic : families.tahoma);
  switch (kind) {
    case FontKind::Tahoma: font.setPixelSize(11); break;
    case FontKind::TahomaBold: font.setPixelSize(11); font.setBold(true); break;
    case FontKind::TitleBold: font.setPixelSize(13); font.setBold(true); break;
    case FontKind::ComicBold: font.setPixelSize(19); font.setBold(true); break;
  }
  return font;
}

}  // namespace zi::view
