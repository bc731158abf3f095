#include "shell/player_menu.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "shell/part_widgets.h"
#include "shell/skin_button.h"
#include "view/palette.h"
#include "view/screen_reader_text.h"

namespace zi::shell {

using view::FromBgr;
using view::FromTwips;

PlayerMenu::PlayerMenu(WindowHost& host) : host_(host) {
  panel_ = new QWidget(&host.Centre());
  panel_->setObjectName("Posao_podloga");
  panel_->setGeometry(FromTwips(QRect(4575, 4410, 3525, 3690)));
  Fill(panel_, view::PanelGrey());
  owner_ = MakeImage(panel_, "Vlasnik_p", {45, 45, 300, 300}, true);
  name_ = MakeBoxedLabel(panel_, "Ime_l", {405, 45, 1335, 255}, view::LightGrey());
  cashTitle_ = MakeBoxedLabel(panel_, "Label10", {45, 480, 990, 255}, view::PanelGrey());
  cash_ = MakeBoxedLabel(panel_, "Gotovina_l", {1035, 480, 990, 255}, FromBgr(0xC0FFFF));
  debtTitle_ = MakeBoxedLabel(panel_, "Label12", {45, 795, 990, 255}, view::PanelGrey());
  debt_ = MakeBoxedLabel(panel_, "Dug_l", {1035, 795, 990, 255}, FromBgr(0xC0FFFF));
  square_ = MakeBoxedLabel(panel_, "Odabir_terena", {2120, 135, 1215, 285}, FromBgr(0xFFFFFF));
  square_->setFont(view::GameFont(view::FontKind::TahomaBold));
  options_ = new QGroupBox(panel_);
  options_->setObjectName("Frame5");
  options_->setGeometry(FromTwips(QRect(60, 1110, 3343, 2445)));
  options_->setFont(view::GameFont(view::FontKind::Tahoma));
  // The option groups' corners are tighter than the panels': their first and last options
  // stand close to the ends, and a wide curve would run into the round of the button.
  new RoundedShape(options_, "Shape1", {105, 285, 3145, 1335}, Qt::transparent, Qt::white, 4);
  new RoundedShape(options_, "Shape2", {105, 1695, 1935, 615}, Qt::transparent, Qt::white, 4);
  amountTitle_ = MakeLabel(options_, "Label13", {255, 315, 1800, 255});
  BuildOptions();
  amount_ = new QLineEdit(options_);
  amount_->setObjectName("Cifra");
  amount_->setGeometry(FromTwips(QRect(2190, 480, 975, 285)));
  amount_->setFont(view::GameFont(view::FontKind::Tahoma));
  amount_->setMaxLength(5);
  view::SetAccessibleName(amount_, QStringLiteral("Amount"));
  amount_->installEventFilter(this);
  QObject::connect(amount_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!Mirroring()) host_.Act(act::SetAmount{text.toStdString()});
  });
  ok_ = MakeButton(options_, "Prihvati_p", {2400, 2010, 855, 375});
  QObject::connect(ok_, &SkinButton::Click, this, [this] { host_.Act(act::PressOk{}); });
  BuildBindings();
}

void PlayerMenu::BuildOptions() {
  const QPoint places[] = {{}, {165, 555}, {165, 825}, {165, 1110}, {165, 1365}, {165, 2010}, {165, 1785}};
  for (int o = 1; o <= 6; ++o) {
    auto* option = new QRadioButton(options_);
    option->setObjectName(QStringLiteral("Posao_op(%1)").arg(o));
    const int width = o <= 4 ? 2990 : 1800;
    option->setGeometry(FromTwips(QRect(places[o], QSize(width, 255))));
    option->setFont(view::GameFont(view::FontKind::Tahoma));
    option->setAutoExclusive(false);
    QObject::connect(option, &QRadioButton::clicked, this,
                     [this, o] { host_.Act(act::ChooseOption{static_cast<Option>(o)}); });
    option_[o] = option;
  }
  // The figures stand at the right of their options' rows, the purchase's left of the amount
  // box; they take no clicks, which go on to the option under them.
  const QRect figures[] = {{},
                           {1455, 555, 690, 255},
                           {2465, 825, 690, 255},
                           {2465, 1110, 690, 255},
                           {2465, 1365, 690, 255},
                           {1455, 2010, 555, 255},
                           {1455, 1785, 555, 255}};
  for (int o = 1; o <= 6; ++o) {
    QLabel* figure = MakeLabel(options_, qPrintable(QStringLiteral("Posao_iznos(%1)").arg(o)), figures[o],
                               view::FontKind::TahomaBold);
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setAttribute(Qt::WA_TransparentForMouseEvents);
    figure->hide();
    figure_[o] = figure;
  }
}

void PlayerMenu::BuildBindings() {
  bindings_ = {
      Bind(ok_, &Screen::Prihvati_p),           BindRaised(panel_, &Screen::Posao_podloga),
      Bind(owner_, &Screen::Vlasnik_p, false),  Bind(name_, &Screen::Ime_l),
      Bind(cashTitle_, &Screen::Label10),       Bind(cash_, &Screen::Gotovina_l),
      Bind(debtTitle_, &Screen::Label12),       Bind(debt_, &Screen::Dug_l),
      Bind(square_, &Screen::Odabir_terena),    Bind(amountTitle_, &Screen::Label13),
  };
  for (int o = 1; o <= kOptionCount; ++o) {
    bindings_.push_back([w = option_[o], o](const Screen& ui) { MirrorOption(w, ui.Posao_op[o]); });
  }
  for (int o = 1; o <= kOptionCount; ++o) {
    bindings_.push_back([w = figure_[o], o](const Screen& ui) {
      SetShown(w, ui.Posao_iznos[o]);
      view::ShowText(w, ui.Posao_iznos[o].text);
    });
  }
  bindings_.push_back([w = amount_](const Screen& ui) { MirrorLineEdit(w, ui.Cifra); });
  bindings_.push_back([w = options_](const Screen& ui) {
    if (w->title() != Q(ui.Frame5.text)) w->setTitle(Q(ui.Frame5.text));
  });
}

void PlayerMenu::Mirror(const Screen& ui) {
  WindowPart::Mirror(ui);
  // The help covers an open player's menu but for its top strip, a name above the help's edge
  // that belongs to nothing the player can see; the menu stands aside until the help closes.
  if (ui.picHelp.visible && ui.Posao_podloga.visible) panel_->hide();
}

bool PlayerMenu::eventFilter(QObject* watched, QEvent* event) {
  if (LeaveGameKeyToWindow(event)) return true;
  if (watched == amount_ && event->type() == QEvent::KeyPress) {
    // Keys that type a character pass only as digits or backspace; the others keep their
    // usual editing effect, Ctrl+A's select-all among them whatever text it carries.
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    const bool editing = (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    if (!editing && !text.isEmpty() && text.at(0).isPrint() && AmountKeyFilter(text.at(0).unicode()) == 0) return true;
  }
  return false;
}

}  // namespace zi::shell
