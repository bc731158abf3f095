#pragma once
// The help over the lower half of the board, with its close button.
#include "shell/window_part.h"

class QLabel;

namespace zi::shell {

class SkinButton;

class HelpPanel final : public WindowPart {
 public:
  explicit HelpPanel(WindowHost& host);
  QWidget* Panel() const { return panel_; }

 private:
  QWidget* panel_ = nullptr;
  QLabel* text_ = nullptr;
  SkinButton* close_ = nullptr;
};

}  // namespace zi::shell
