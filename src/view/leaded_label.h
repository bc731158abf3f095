#pragma once
// A label for text of several lines, wrapped at its width with room between the lines: the
// stand-in Tahoma's own line height lets descenders touch the capitals of the next line.
#include <QLabel>

namespace zi::view {

class LeadedLabel : public QLabel {
 public:
  explicit LeadedLabel(QWidget* parent = nullptr);
  // From one baseline to the next, in pixels.
  int LineStep() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zi::view
