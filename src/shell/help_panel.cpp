#include "shell/help_panel.h"

#include <QEvent>

#include "shell/part_widgets.h"
#include "shell/skin_button.h"
#include "view/leaded_label.h"

namespace zi::shell {
namespace {

using view::FromBgr;
using view::FromTwips;

// The panels that the help opens over end a pixel further right and down than the help does:
// their places in twips round to pixels a little beyond its edges, and their outlines showed
// as a dark line beneath it. This strip in the help's colour lies under the help, as far out
// as those panels reach, and comes and goes and rises with it.
class HelpHem : public QWidget {
 public:
  explicit HelpHem(QWidget* help) : QWidget(help->parentWidget()), help_(help) {
    setObjectName("picHelpHem");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(true);
    setPalette(help->palette());
    hide();
    help->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::ZOrderChange:
        Follow();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  // Only an overhang of rounding, not a panel that stands out of the help on purpose, as the
  // player's menu does above it.
  static constexpr int kRounding = 2;

  void Follow() {
    const QRect help = help_->geometry();
    QRect reach = help;
    for (const QObject* child : parentWidget()->children()) {
      const auto* panel = qobject_cast<const QWidget*>(child);
      if (panel == nullptr || panel == help_ || panel == this || !panel->geometry().intersects(help)) continue;
      const QRect r = panel->geometry();
      if (r.right() > reach.right() && r.right() <= help.right() + kRounding) reach.setRight(r.right());
      if (r.bottom() > reach.bottom() && r.bottom() <= help.bottom() + kRounding) reach.setBottom(r.bottom());
    }
    setGeometry(reach);
    setVisible(help_->isVisibleTo(parentWidget()));
    stackUnder(help_);
  }

  QWidget* help_;
};

}  // namespace

HelpPanel::HelpPanel(WindowHost& host) {
  panel_ = new QWidget(&host.Centre());
  panel_->setObjectName("picHelp");
  panel_->setGeometry(FromTwips(QRect(90, 4675, 7995, 3400)));
  Fill(panel_, FromBgr(0xC0FFFF));
  new HelpHem(panel_);
  text_ = new view::LeadedLabel(panel_);
  text_->setObjectName("lblHelp");
  text_->setGeometry(FromTwips(QRect(240, 295, 7510, 2935)));
  text_->setFont(view::GameFont(view::FontKind::Tahoma));
  QPalette blue = text_->palette();
  blue.setColor(QPalette::WindowText, FromBgr(0xFF0000));
  text_->setPalette(blue);
  close_ = MakeButton(panel_, "zatvok", {7230, 2955, 675, 360});
  QObject::connect(close_, &SkinButton::Click, panel_, [&host] { host.Act(act::CloseHelp{}); });
  bindings_ = {
      BindRaised(panel_, &Screen::picHelp),
      Bind(text_, &Screen::lblHelp),
      Bind(close_, &Screen::zatvok),
  };
}

}  // namespace zi::shell
