/*
 * Draws its wrapped text line by line through QTextLayout rather than through QLabel, so each line
 * sits LineStep pixels below the one before it.
 */
#include "view/leaded_label.h"

#include <QPainter>
#include <QTextLayout>

namespace zi::view {

LeadedLabel::LeadedLabel(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int LeadedLabel::LineStep() const { return fontMetrics().height() + 2; }

void LeadedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.setFont(font());
  const QFontMetrics metrics(font());
  const QRect area = contentsRect();
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  int top = area.top();
  for (const QString& paragraph : text().split('\n')) {
    QTextLayout layout(paragraph, font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      // Line positions are offsets from the area's top because each layout is drawn at
      // area.topLeft(). Since `top` runs on across paragraphs, each paragraph starts below the
      // last line of the previous one.
      line.setPosition(QPointF(0, top - area.top()));
      top += LineStep();
    }
    layout.endLayout();
    layout.draw(&painter, area.topLeft());
  }
}

}  // namespace zi::view
