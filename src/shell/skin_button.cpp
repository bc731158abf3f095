#include "shell/skin_button.h"

#include <QBitmap>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

#include "view/geometry.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

constexpr int kSkinWidth = 144;
constexpr int kHeight = 24;
constexpr QRgb kKey = 0xFFFF00FF;  // magenta

// The window behind shows wherever the skin has its key colour, judged per device pixel.
void LeaveOutKeyColour(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == kKey) line[x] = 0;
    }
  }
}

// Whether any device pixel under a logical one shows something of the face.
bool Covered(const QImage& face, int x, int y) {
  const qreal dpr = face.devicePixelRatio();
  const int x0 = static_cast<int>(std::floor(x * dpr)), x1 = std::min(face.width(), static_cast<int>(std::ceil((x + 1) * dpr)));
  const int y0 = static_cast<int>(std::floor(y * dpr)), y1 = std::min(face.height(), static_cast<int>(std::ceil((y + 1) * dpr)));
  // Read straight from the lines (the face is ARGB32): a button's mask is made at every press
  // and release, and QImage::pixel() for each of its pixels was most of that.
  for (int dy = y0; dy < y1; ++dy) {
    const auto* line = reinterpret_cast<const QRgb*>(face.constScanLine(dy));
    for (int dx = x0; dx < x1; ++dx) {
      if (qAlpha(line[dx]) != 0) return true;
    }
  }
  return false;
}

// The logical pixels the face covers, for clicks that fall on the pill only; its smoothed
// edges lie inside, so that nothing of them is cut.
QRegion OpaqueRegion(const QImage& face, int width) {
  QRegion region;
  for (int y = 0; y < kHeight; ++y) {
    int start = -1;
    for (int x = 0; x <= width; ++x) {
      const bool opaque = x < width && Covered(face, x, y);
      if (opaque && start < 0) start = x;
      if (!opaque && start >= 0) {
        region += QRect(start, y, x - start, 1);
        start = -1;
      }
    }
  }
  return region;
}

}  // namespace

SkinButton::SkinButton(QWidget* parent) : QWidget(parent) {
  caption_ = new QLabel("Caption", this);
  caption_->setObjectName("lbl_Caption");
  caption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setAttribute(Qt::WA_TranslucentBackground);
  caption_->setFont(view::GameFont(view::FontKind::Tahoma));
  QPalette black = caption_->palette();
  black.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
  black.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
  caption_->setPalette(black);
  setFocusPolicy(Qt::NoFocus);
  resize(width(), kHeight);
}

QString SkinButton::Caption() const { return caption_->text(); }

void SkinButton::SetCaption(const QString& caption) {
  caption_->setText(caption);
  view::SetAccessibleName(this, caption);
}

void SkinButton::SetSkinEnabled(bool enabled) {
  ++enabledWrites_;
  enabled_ = enabled;
  ApplyEnabled();
}

void SkinButton::ApplyEnabled() {
  if (enabled_) {
    Refresh();
    caption_->setEnabled(true);
    setEnabled(true);
  } else {
    caption_->setEnabled(false);
    setEnabled(false);
  }
}

void SkinButton::Refresh() {
  DrawFace(0, 15, 55, 60);
}

const QImage& SkinButton::Skin(qreal dpr) {
  if (skin_.isNull() || skin_.devicePixelRatio() != dpr) {
    // Drawn again only for a screen of another density. The faces are drawn from their
    // outlines at this density; the key colour fills every device pixel they leave empty, and
    // their smoothed edges keep their own partial cover, so no pixel mixes with the key.
    skin_ = view::RenderSvg(QStringLiteral(":/assets/button-skin.svg"), kSkinWidth, kHeight, dpr)
                .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < skin_.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(skin_.scanLine(y));
      for (int x = 0; x < skin_.width(); ++x) {
        if (qAlpha(line[x]) == 0) line[x] = kKey;
      }
    }
  }
  return skin_;
}

void SkinButton::DrawFace(int leftColumn, int middleColumn, int rightColumn, int captionTopTwips) {
  if (height() != kHeight) resize(width(), kHeight);
  const qreal dpr = devicePixelRatioF();
  const int w = width();
  // Every sync with the rules enables the buttons again; a face already drawn for the same
  // state, size and density is not drawn, masked and repainted once more.
  const std::array<qreal, 6> state{qreal(leftColumn), qreal(middleColumn), qreal(rightColumn), qreal(captionTopTwips),
                                   qreal(w), dpr};
  if (!face_.isNull() && state == drawnFor_) return;
  drawnFor_ = state;
  const QImage& skin = Skin(dpr);
  face_ = QImage(qRound(w * dpr), qRound(kHeight * dpr), QImage::Format_ARGB32);
  face_.fill(Qt::transparent);
  copies_.clear();
  if (!skin.isNull()) {
    QPainter painter(&face_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Copies land on whole device pixels, so neighbouring tiles meet without a seam.
    auto copy = [&](int column, int x, int width) {
      const int left = qRound(x * dpr);
      const int right = qRound((x + width) * dpr);
      const QRect target(left, 0, right - left, face_.height());
      const QRect source(qRound(column * dpr), 0, qRound((column + width) * dpr) - qRound(column * dpr),
                         skin.height());
      painter.drawImage(target, skin, source);
      copies_.push_back({x, column, width});
    };
    copy(leftColumn, 0, 15);
    const int tiles = static_cast<int>(std::nearbyint(std::fabs(w / 15.0)));  // halves to even
    for (int i = 1; i <= tiles; ++i) copy(middleColumn, 15 * i, 15);
    copy(rightColumn, w - 16, 16);
  }
  LeaveOutKeyColour(face_);
  face_.setDevicePixelRatio(dpr);
  caption_->setGeometry(0, view::Px(captionTopTwips), w, 16);
  setMask(OpaqueRegion(face_, w));
  pressed_ = leftColumn != 0;
  update();
}

void SkinButton::paintEvent(QPaintEvent*) {
  // Moved to a screen of another density: the face is drawn again for it, in the same state.
  if (face_.devicePixelRatio() != devicePixelRatioF()) {
    pressed_ ? DrawFace(72, 83, 128, 75) : DrawFace(0, 15, 55, 60);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), face_);
}

void SkinButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) DrawFace(72, 83, 128, 75);
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
  // The click counts wherever the pointer is when the button comes up.
  if (event->button() != Qt::LeftButton) return;
  // Disabled while its Click runs, so a second click cannot get through; what the handler
  // decided about the button stands.
  const bool wasEnabled = enabled_;
  SetSkinEnabled(false);
  const unsigned writesBefore = enabledWrites_;
  emit Click();
  if (enabledWrites_ == writesBefore) SetSkinEnabled(wasEnabled);
  Refresh();
}

void SkinButton::resizeEvent(QResizeEvent*) { Refresh(); }

}  // namespace zi::shell
