#pragma once
// The set-up panel on the board's centre: how many play, the language, the rules, the players'
// names and Start, with the link to the game's home page.
#include <QObject>
#include <array>

#include "shell/window_part.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zi::view {
class PictureLabel;
}

namespace zi::shell {

class SkinButton;

class SetupPanel final : public QObject, public WindowPart {
 public:
  explicit SetupPanel(WindowHost& host);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPlayerRows();
  void BuildBindings();
  void OnHomePageLink();

  WindowHost& host_;
  QWidget* panel_ = nullptr;
  QGroupBox* counts_ = nullptr;
  std::array<QRadioButton*, 5> count_{};
  QComboBox* language_ = nullptr;
  QCheckBox* rules_ = nullptr;
  QLabel* homeLink_ = nullptr;
  std::array<view::PictureLabel*, 5> pictures_{};
  std::array<QLineEdit*, 5> names_{};
  SkinButton* start_ = nullptr;
};

}  // namespace zi::shell
