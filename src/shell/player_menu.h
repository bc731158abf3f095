#pragma once
// The player's menu: whose it is, their cash and debt, the square picked, the options of what to
// do with it, the amount and OK. It stands aside while the help covers it.
#include <QObject>
#include <array>

#include "shell/window_part.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zi::view {
class PictureLabel;
}

namespace zi::shell {

class SkinButton;

class PlayerMenu final : public QObject, public WindowPart {
 public:
  explicit PlayerMenu(WindowHost& host);
  void Mirror(const Screen& ui) override;
  QWidget* Panel() const { return panel_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildOptions();
  void BuildBindings();

  WindowHost& host_;
  QWidget* panel_ = nullptr;
  view::PictureLabel* owner_ = nullptr;
  QLabel *name_ = nullptr, *cashTitle_ = nullptr, *cash_ = nullptr;
  QLabel *debtTitle_ = nullptr, *debt_ = nullptr, *square_ = nullptr, *amountTitle_ = nullptr;
  QGroupBox* options_ = nullptr;
  std::array<QRadioButton*, 7> option_{};
  std::array<QLabel*, 7> figure_{};  // what each option costs or pays, beside it
  QLineEdit* amount_ = nullptr;
  SkinButton* ok_ = nullptr;
};

}  // namespace zi::shell
