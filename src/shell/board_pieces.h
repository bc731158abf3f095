#pragma once
// What lies on the board round its centre: the information panels of squares, the players'
// panels and their tokens, and the click areas over the flags.
#include <QObject>
#include <array>
#include <memory>

#include "shell/window_part.h"

namespace zi::view {
class InfoPanels;
class PlayerPanel;
class TokenWidget;
}  // namespace zi::view

namespace zi::shell {

class BoardPieces final : public QObject, public WindowPart {
 public:
  explicit BoardPieces(WindowHost& host);
  ~BoardPieces() override;
  // What a frame of a walk can change here: the tokens and the panels, painted at once.
  void MirrorFrame(const Screen& ui);
  // The tokens' and panels' pictures drawn again at the window's new ratio of device pixels.
  void Redraw(const Screen& ui);

 private:
  void BuildPlayers();
  void BuildFlags();
  void MirrorPlayer(int player, const Screen& ui);
  void DrawTokens();

  WindowHost& host_;
  std::unique_ptr<view::InfoPanels> info_;
  std::array<view::PlayerPanel*, 5> panels_{};
  // The picture each panel shows, none at first, so that a panel is given its picture only when
  // it changes.
  std::array<Pic, 5> panelPictures_{};
  std::array<view::TokenWidget*, 4> tokens_{};
};

}  // namespace zi::shell
