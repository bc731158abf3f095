#pragma once
// The game menu: a plain menu whose entries show their keys as small keycaps, near-black on
// light caps like the keys themselves, instead of a second column of grey words.
#include <QMenu>
#include <QStringList>

namespace zi::shell {

class KeyMenu : public QMenu {
  Q_OBJECT

 public:
  using QMenu::QMenu;

  // The caps an entry shows: its shortcut's keys, or what its text says after a tab (the
  // entries that only tell a key the window handles itself); none for an entry without keys.
  static QStringList Caps(const QAction* action);
  // Where the caps of an entry are painted, right-aligned in its row; empty for none.
  QList<QRect> CapRects(const QAction* action) const;
  // The font of the words on the caps.
  static QFont CapFont();
  // Where the words of a key are inked on its cap.
  static QRect CapInk(const QRect& cap, const QString& key);
  // An entry of the list of keys: drawn in the menu's ink whether or not its key works now.
  static void MarkKeyList(QAction* action);

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zi::shell
