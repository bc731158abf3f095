#pragma once
// Places and sizes are kept in twips, as the board was laid out; the screen works in pixels.
#include <QColor>
#include <QFont>
#include <QRect>

namespace zi::view {

// 15 twips make a logical pixel; halves round up, as the board was drawn.
constexpr int Px(int twips) { return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30); }
inline QRect FromTwips(QRect twips) {
  return {Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height())};
}
inline QPoint FromTwips(QPoint twips) { return {Px(twips.x()), Px(twips.y())}; }

// A colour written the window's way, &H00BBGGRR&.
inline QColor FromBgr(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

enum class FontKind {
  Tahoma,       // 8.25 pt, the labels and buttons
  TahomaBold,   // 8.25 pt bold
  TitleBold,    // Tahoma 9.75 pt bold, the title bar
  ComicBold,    // 14.25 pt bold, the window's own font
};

// Loads the fonts the game asks for, or close stand-ins; call once after the application exists.
void LoadGameFonts();
QFont GameFont(FontKind kind);

}  // namespace zi::view
