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
  // Debian ships Tahoma with Wine, outside fontconfig's search path: load it by hand. Only its
  // regular face: Wine's bold face draws one-pixel stems at the window's sizes and reads as
  // regular, while the regular face emboldened by the font engine has the two-pixel stems of
  // a bold Tahoma.
  if (!HasFamily("Tahoma")) QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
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
  // Every attribute set, so that nothing is taken from the window's own font, Comic bold.
  font.setBold(false);
  font.setItalic(false);
  font.setUnderline(false);
  switch (kind) {
    case FontKind::Tahoma: font.setPixelSize(11); break;
    case FontKind::TahomaBold: font.setPixelSize(11); font.setBold(true); break;
    case FontKind::TitleBold: font.setPixelSize(13); font.setBold(true); break;
    case FontKind::ComicBold: font.setPixelSize(19); font.setBold(true); break;
  }
  return font;
}

}  // namespace zi::view
