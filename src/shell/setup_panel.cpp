/*
 * Builds the setup panel, with the player-count options, the language list, the rules box, the
 * home page link, four rows of picture and name box, and the start button. Each widget is bound to
 * its Screen member. The player's actions go out through host_.Act as act commands. Mirroring()
 * keeps the textChanged and toggled handlers from sending back what the bindings have just copied
 * in. The event filter reports focus entering a name box, passes the game's undo and redo keys on
 * to the window, and opens the documentation when the mouse is released over the link.
 * BuildBindings runs last, because the bindings capture the widget pointers made before it.
 */
#include "shell/setup_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>
#include <algorithm>

#include "shell/documentation.h"
#include "shell/part_widgets.h"
#include "shell/skin_button.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/screen_reader_text.h"

namespace zi::shell {

using view::FromBgr;
using view::FromTwips;

SetupPanel::SetupPanel(WindowHost& host) : host_(host) {
  panel_ = new QWidget(&host.Centre());
  panel_->setObjectName("Picture3");
  panel_->setGeometry(FromTwips(QRect(710, 690, 3560, 2115)));
  Fill(panel_, view::PanelGrey());
  counts_ = new QGroupBox(panel_);
  counts_->setObjectName("Frame1");
  counts_->setGeometry(FromTwips(QRect(75, -15, 1455, 1095)));
  counts_->setFont(view::GameFont(view::FontKind::TahomaBold));
  Fill(counts_, view::PanelGrey());
  // The array is indexed by player count, so entries 0 and 1 are empty and entry n places the
  // option for n players.
  const QRect options[] = {{}, {}, {120, 240, 1215, 285}, {120, 480, 1215, 255}, {120, 695, 1215, 285}};
  for (int n = 2; n <= 4; ++n) {
    auto* option = new QRadioButton(counts_);
    option->setObjectName(QStringLiteral("Odabir(%1)").arg(n));
    option->setGeometry(FromTwips(options[n]));
    option->setFont(view::GameFont(view::FontKind::Tahoma));
    option->setAutoExclusive(false);  // the game decides which one is chosen
    // A click sends only the chosen count; which option shows checked comes back through the
    // bindings.
    QObject::connect(option, &QRadioButton::clicked, this, [this, n] { host_.Act(act::ChoosePlayers{n}); });
    count_[n] = option;
  }
  language_ = new QComboBox(panel_);
  language_->setObjectName("Combo1");
  language_->setGeometry(FromTwips(QRect(75, 1170, 1455, 315)));
  language_->setFont(view::GameFont(view::FontKind::Tahoma));
  // The name gives both languages, so it reads the same whichever language is in force.
  view::SetAccessibleName(language_, "English / Hrvatski");
  // activated is emitted only on the user's choice, never on setCurrentIndex from MirrorCombo, so
  // this handler needs no Mirroring check.
  QObject::connect(language_, &QComboBox::activated, this, [this](int index) { host_.Act(act::ChooseLanguage{index}); });
  rules_ = new QCheckBox(panel_);
  rules_->setObjectName("pravila");
  rules_->setGeometry(FromTwips(QRect(75, 1545, 1695, 255)));
  rules_->setFont(view::GameFont(view::FontKind::Tahoma));
  // toggled is emitted on setChecked as well, which is why Mirroring is checked. Ticked means
  // Classic rules, unticked Own.
  QObject::connect(rules_, &QCheckBox::toggled, this, [this](bool on) {
    if (!Mirroring()) host_.Act(act::SetRules{on ? RuleSet::Classic : RuleSet::Own});
  });
  homeLink_ = MakeLabel(panel_, "lblvisitHomePage", {120, 1800, 2655, 255}, view::FontKind::TahomaBold);
  QFont underlined = homeLink_->font();
  underlined.setUnderline(true);
  homeLink_->setFont(underlined);
  QPalette blue = homeLink_->palette();
  blue.setColor(QPalette::WindowText, FromBgr(0xFF0000));
  homeLink_->setPalette(blue);
  homeLink_->setCursor(Qt::PointingHandCursor);
  // The filter turns a mouse release on the label into a click on the link.
  homeLink_->installEventFilter(this);
  BuildPlayerRows();
  start_ = MakeButton(panel_, "cmdStartGame", {2610, 1680, 855, 360});
  QObject::connect(start_, &SkinButton::Click, this, [this] { host_.Act(act::PressStart{}); });
  BuildBindings();
}

void SetupPanel::BuildPlayerRows() {
  const int rows[] = {0, 75, 450, 810, 1170};
  // The boxes are 315 twips tall against the pictures' 300 and start 15 twips higher, so their
  // bottoms line up. For row 1, the picture spans 75 to 375 and the box spans 60 to 375.
  const int boxRows[] = {0, 60, 435, 795, 1155};
  for (int p = 1; p <= 4; ++p) {
    // MakeImage takes a plain name, so the numbered name is set afterwards from a QString.
    pictures_[p] = MakeImage(panel_, "", {1755, rows[p], 300, 300}, true);
    pictures_[p]->setObjectName(QStringLiteral("Slicica(%1)").arg(p));
    auto* name = new QLineEdit(panel_);
    name->setObjectName(QStringLiteral("Ime_ID(%1)").arg(p));
    name->setGeometry(FromTwips(QRect(2115, boxRows[p], 1335, 315)));
    name->setFont(view::GameFont(view::FontKind::TahomaBold));
    // Tahoma's line is lower than its accented capitals: a caron rises above it, and the box,
    // which centres that line, put the carons of Š and Č against its top edge. The box's text
    // area moves down by half that rise, keeping its height, so that the carons' tips and the
    // descenders' feet stand equally clear of the frame.
    const QFontMetrics metrics(name->font());
    // tightBoundingRect's top is negative above the baseline, so its negation is the capitals'
    // height. Subtracting the ascent leaves how far they rise above it. For example, carons
    // reaching 14 pixels against an ascent of 12 give a rise of 2 and a shift of 1.
    const int rise = -metrics.tightBoundingRect(QStringLiteral("ŠČŽĆĐ")).top() - metrics.ascent();
    // (rise + 1) / 2 rounds the half up. std::max keeps the margins at zero for a font whose
    // capitals fit within the ascent.
    const int shift = std::max(0, (rise + 1) / 2);
    name->setTextMargins(0, shift, 0, -shift);
    name->setMaxLength(8);
    // The filter watches the box for focus and for the undo and redo keys.
    name->installEventFilter(this);
    QObject::connect(name, &QLineEdit::textChanged, this, [this, p](const QString& text) {
      if (!Mirroring()) host_.Act(act::TypeName{p, text.toStdString()});
    });
    names_[p] = name;
  }
}

void SetupPanel::BuildBindings() {
  bindings_ = {
      Bind(panel_, &Screen::Picture3),
      Bind(homeLink_, &Screen::lblvisitHomePage),
      Bind(start_, &Screen::cmdStartGame),
  };
  for (int n = 2; n <= 4; ++n) {
    bindings_.push_back([w = count_[n], n](const Screen& ui) { MirrorOption(w, ui.Odabir[n]); });
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    bindings_.push_back([w = pictures_[p], p](const Screen& ui) {
      SetShown(w, ui.Slicica[p]);
      w->ShowPicture(ui.Slicica[p].picture, w->devicePixelRatioF());
    });
    bindings_.push_back([w = names_[p], p](const Screen& ui) { MirrorLineEdit(w, ui.Ime_ID[p]); });
  }
  bindings_.push_back([w = language_](const Screen& ui) { MirrorCombo(w, ui.Combo1); });
  bindings_.push_back([w = rules_](const Screen& ui) { MirrorCheckBox(w, ui.pravila); });
}

bool SetupPanel::eventFilter(QObject* watched, QEvent* event) {
  // The focus change is reported but not consumed, so the box still takes the focus. It is checked
  // before the key handling because that returns early.
  if (event->type() == QEvent::FocusIn) {
    for (int p = 1; p <= 4; ++p) {
      if (watched == names_[p]) host_.Act(act::FocusNameBox{p});
    }
  }
  if (LeaveGameKeyToWindow(event)) return true;
  // Returning true keeps the label from handling the release itself.
  if (watched == homeLink_ && event->type() == QEvent::MouseButtonRelease) {
    OnHomePageLink();
    return true;
  }
  return false;
}

void SetupPanel::OnHomePageLink() {
  QPalette purple = homeLink_->palette();
  // After the click the link takes a second colour, marking it as followed.
  purple.setColor(QPalette::WindowText, FromBgr(0x800080));
  homeLink_->setPalette(purple);
  // The build's own address or a page on the disk, through the desktop's own handler, never a
  // shell.
  QDesktopServices::openUrl(DocumentationPage(ThisProgramsDocumentation()));
}

}  // namespace zi::shell
