#include "shell/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QUrl>

#include "shell/journal_file.h"
#include "shell/panel_marks.h"
#include "shell/skin_button.h"
#include "shell/story_views.h"
#include "shell/title_bar.h"
#include "shell/window_size.h"
#include "view/board_layout.h"
#include "view/board_surface.h"
#include "view/geometry.h"
#include "view/info_panels.h"
#include "view/first_frame.h"
#include "view/leaded_label.h"
#include "view/palette.h"
#include "view/pictures.h"
#include "view/player_panel.h"
#include "view/screen_reader_text.h"

namespace zi::shell {

using view::FromBgr;
using view::FromTwips;

namespace {

void Fill(QWidget* w, QColor colour) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  p.setColor(QPalette::Button, colour);
  w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const char* name, QRect twips, view::FontKind font = view::FontKind::Tahoma) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(FromTwips(twips));
  label->setFont(view::GameFont(font));
  return label;
}

QLabel* MakeBoxedLabel(QWidget* parent, const char* name, QRect twips, const QColor& colour) {
  QLabel* label = MakeLabel(parent, name, twips);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  Fill(label, colour);
  return label;
}

QLabel* MakeImage(QWidget* parent, const char* name, QRect twips, bool border) {
  QLabel* image = MakeLabel(parent, name, twips);
  image->setAlignment(Qt::AlignCenter);
  if (border) image->setFrameStyle(QFrame::Box | QFrame::Plain);
  return image;
}

SkinButton* MakeButton(QWidget* parent, const char* name, QRect twips) {
  auto* button = new SkinButton(parent);
  button->setObjectName(name);
  button->setGeometry(FromTwips(twips));
  button->Refresh();  // its first drawing, which also gives it the skin's height
  return button;
}

// A filled rounded rectangle behind a group of controls.
class RoundedShape : public QWidget {
 public:
  RoundedShape(QWidget* parent, const char* name, QRect twips, QColor fill, QColor outline, qreal radius = 10)
      : QWidget(parent), fill_(fill), outline_(outline), radius_(radius) {
    setObjectName(name);
    setGeometry(FromTwips(twips));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(outline_, 1));
    painter.setBrush(fill_.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill_));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
  }

 private:
  QColor fill_;
  QColor outline_;
  qreal radius_;
};

// An invisible click area over a flag painted on the board.
class FlagClickArea : public QWidget {
 public:
  FlagClickArea(QWidget* parent, int square, std::function<void(int)> clicked)
      : QWidget(parent), square_(square), clicked_(std::move(clicked)) {
    setObjectName(QStringLiteral("Zastava(%1)").arg(square));
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked_(square_);
  }

 private:
  int square_;
  std::function<void(int)> clicked_;
};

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

MainWindow::MainWindow(SettingsStore& settings, LocaleInfo& locale, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      locale_(locale),
      session_(std::make_unique<Session>(settings, locale, counter_)) {
  setObjectName("frmZembaron");
  // Tool tips speak in the game's own letters, as everything else on the board does.
  QToolTip::setFont(view::GameFont(view::FontKind::Tahoma));
  board_ = std::make_unique<view::BoardSurface>(QSize(kClient, kClient), devicePixelRatioF());
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Never smaller than the board; larger only for a moment, until the size that fits is chosen.
  setMinimumSize(kOuter, kOuter);
  resize(kOuter, kOuter);
  sizePercent_ = StoredSize(settings_);
  resizeSettle_.setSingleShot(true);
  resizeSettle_.setInterval(300);
  connect(&resizeSettle_, &QTimer::timeout, this, &MainWindow::FitSizeToRoom);
  Fill(this, view::LightGrey());
  // Options the menu does not offer stay readable, greyed, on the grey panels: 3.4 : 1 on
  // them, still plainly lighter than the black of what is offered.
  QPalette greyed = palette();
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    greyed.setColor(QPalette::Disabled, role, view::GreyedInk());
  }
  setPalette(greyed);
  setFont(view::GameFont(view::FontKind::ComicBold));
  // Drawn from their pictures once the first frame is up, which shows neither.
  view::AfterFirstFrame(*this, [this] {
    setCursor(QCursor(view::RenderSvgPixmap(":/assets/pointer.svg", 32, 32, devicePixelRatioF()), 1, 1));
    setWindowIcon(QIcon(view::RenderSvgPixmap(":/assets/icon.svg", 32, 32, 1)));
  });
  moveTimer_.setSingleShot(true);
  moveTimer_.setTimerType(Qt::PreciseTimer);
  connect(&moveTimer_, &QTimer::timeout, this, &MainWindow::FirstTick);
  connect(&frameWait_, &platform::WindowWalkWait::timeout, this, &MainWindow::FrameWait);
  session_->AddListener(journalKeeper_);
  BuildControls();
  BuildBindings();
  story_ = std::make_unique<StoryViews>(this, settings_, podloga_, std::vector<QWidget*>{picHelp_, posao_}, *session_);
  BuildGameMenu();
}

void MainWindow::Act(const Action& action) {
  // A refused click changes nothing: the window shows the control as the rules have it.
  session_->Apply(action);
  AfterEvent();
}

MainWindow::~MainWindow() { session_->RemoveListener(journalKeeper_); }

void MainWindow::BuildControls() {
  // Client coordinates sit inside the border.
  auto* client = this;
  const QPoint origin(kBorder, kBorder);

  podloga_ = new QWidget(client);
  podloga_->setObjectName("Podloga");
  podloga_->setGeometry(QRect(FromTwips(QPoint(1021, 1006)) + origin, QSize(547, 547)));
  Fill(podloga_, Qt::white);

  titleBar_ = new TitleBar(podloga_);
  titleBar_->move(0, 0);
  connect(titleBar_, &TitleBar::MinimiseClicked, this, &QWidget::showMinimized);
  connect(titleBar_, &TitleBar::CloseClicked, this, [] { QApplication::exit(0); });
  connect(titleBar_, &TitleBar::MenuClicked, this, &MainWindow::ShowGameMenuUnderKnob);
  connect(titleBar_, &TitleBar::DoubleClicked, this, &MainWindow::ToggleLargestSize);

  shape3_ = new RoundedShape(podloga_, "Shape3", {90, 690, 2475, 2115}, view::PanelGrey(), view::OutlineGrey());
  cmdNewGame_ = MakeButton(podloga_, "cmdNewGame", {240, 840, 1095, 360});
  cmdHelp_ = MakeButton(podloga_, "cmdHelp", {1440, 840, 975, 360});
  slikaTekuceg_ = MakeImage(podloga_, "Slika_tekuceg", {465, 1395, 300, 300}, true);
  imeTekuceg_ = MakeLabel(podloga_, "Ime_tekuceg", {855, 1410, 1335, 255});
  prvaKocka_ = MakeImage(podloga_, "Prva_kocka", {825, 1815, 495, 495}, false);
  drugaKocka_ = MakeImage(podloga_, "Druga_kocka", {1425, 1815, 495, 495}, false);
  // The dice hang from the top of their places, leaving the room below them to the button.
  prvaKocka_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  drugaKocka_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cmdRoll_ = MakeButton(podloga_, "cmdRoll", {360, 2295, 1935, 360});
  cmdNext_ = MakeButton(podloga_, "cmdNext", {360, 2295, 1935, 360});
  poruke_ = new RoundedShape(podloga_, "Poruke", {90, 3360, 7995, 600}, view::PanelGrey(), view::OutlineGrey());
  tekstPoruke_ = MakeBoxedLabel(podloga_, "Tekst_poruke", {240, 3540, 7695, 255}, view::LightGrey());

  BuildSetupPanel(podloga_);
  BuildHelpPanel(podloga_);
  BuildMenu(podloga_);
  info_ = std::make_unique<view::InfoPanels>(podloga_);

  BuildPlayers();
  BuildFlags();

  const std::pair<SkinButton*, Action> buttons[] = {
      {cmdNewGame_, act::PressNewGame{}}, {cmdHelp_, act::PressHelp{}}, {zatvok_, act::CloseHelp{}},
      {cmdRoll_, act::PressRoll{}},       {cmdNext_, act::PressNext{}}, {cmdStartGame_, act::PressStart{}},
      {prihvati_, act::PressOk{}},
  };
  for (const auto& [button, action] : buttons) {
    connect(button, &SkinButton::Click, this, [this, action = action] { Act(action); });
  }
}

// The players' panels and their tokens, on the window itself, above the board.
void MainWindow::BuildPlayers() {
  auto* client = this;
  const QPoint origin(kBorder, kBorder);
  for (int p = 1; p <= 4; ++p) {
    auto* panel = new view::PlayerPanel(client);
    panel->setObjectName(QStringLiteral("Picture1(%1)").arg(p));
    const int left = p % 2 == 1 ? 4450 : 6420;
    const int top = p <= 2 ? 1700 : 2815;
    panel->setGeometry(QRect(FromTwips(QPoint(left, top)) + origin, FromTwips(QRect(0, 0, 1680, 1005)).size()));
    const unsigned colours[] = {0, 0xFFFFC0, 0xC0FFFF, 0xC0FFC0, 0xE0E0E0};
    panel->SetBackColor(FromBgr(colours[p]));
    panel->SetPanelFont(view::GameFont(view::FontKind::ComicBold));
    panel->SetAccentColor(TokenHue(p));
    panel->hide();
    connect(panel, &view::PlayerPanel::Click, this, [this, p] { Act(act::ClickPanel{p}); });
    panels_[p] = panel;
  }
  for (int i = 0; i < 4; ++i) {
    auto* token = new view::TokenWidget(client);
    token->setObjectName(QStringLiteral("Igracx(%1)").arg(i));
    token->resize(view::Px(270), view::Px(270));
    token->SetPicture(view::PicturePixmap(TokenPic(i + 1), devicePixelRatioF()));
    token->move(-100, -100);
    token->hide();
    tokens_[i] = token;
  }
}

void MainWindow::BuildSetupPanel(QWidget* board) {
  picture3_ = new QWidget(board);
  picture3_->setObjectName("Picture3");
  picture3_->setGeometry(FromTwips(QRect(710, 690, 3560, 2115)));
  Fill(picture3_, view::PanelGrey());
  frame1_ = new QGroupBox(picture3_);
  frame1_->setObjectName("Frame1");
  frame1_->setGeometry(FromTwips(QRect(75, -15, 1455, 1095)));
  frame1_->setFont(view::GameFont(view::FontKind::TahomaBold));
  Fill(frame1_, view::PanelGrey());
  const QRect options[] = {{}, {}, {120, 240, 1215, 285}, {120, 480, 1215, 255}, {120, 695, 1215, 285}};
  for (int n = 2; n <= 4; ++n) {
    auto* option = new QRadioButton(frame1_);
    option->setObjectName(QStringLiteral("Odabir(%1)").arg(n));
    option->setGeometry(FromTwips(options[n]));
    option->setFont(view::GameFont(view::FontKind::Tahoma));
    option->setAutoExclusive(false);  // the game decides which one is chosen
    connect(option, &QRadioButton::clicked, this, [this, n] { Act(act::ChoosePlayers{n}); });
    odabir_[n] = option;
  }
  combo1_ = new QComboBox(picture3_);
  combo1_->setObjectName("Combo1");
  combo1_->setGeometry(FromTwips(QRect(75, 1170, 1455, 315)));
  combo1_->setFont(view::GameFont(view::FontKind::Tahoma));
  view::SetAccessibleName(combo1_, "English / Hrvatski");
  connect(combo1_, &QComboBox::activated, this, [this](int index) { Act(act::ChooseLanguage{index}); });
  pravila_ = new QCheckBox(picture3_);
  pravila_->setObjectName("pravila");
  pravila_->setGeometry(FromTwips(QRect(75, 1545, 1695, 255)));
  pravila_->setFont(view::GameFont(view::FontKind::Tahoma));
  connect(pravila_, &QCheckBox::toggled, this, [this](bool on) {
    if (!mirroring_) Act(act::SetRules{on ? RuleSet::Classic : RuleSet::Own});
  });
  homeLink_ = MakeLabel(picture3_, "lblvisitHomePage", {120, 1800, 2655, 255}, view::FontKind::TahomaBold);
  QFont underlined = homeLink_->font();
  underlined.setUnderline(true);
  homeLink_->setFont(underlined);
  QPalette blue = homeLink_->palette();
  blue.setColor(QPalette::WindowText, FromBgr(0xFF0000));
  homeLink_->setPalette(blue);
  homeLink_->setCursor(Qt::PointingHandCursor);
  homeLink_->installEventFilter(this);
  const int rows[] = {0, 75, 450, 810, 1170};
  const int boxRows[] = {0, 60, 435, 795, 1155};
  for (int p = 1; p <= 4; ++p) {
    slicica_[p] = MakeImage(picture3_, "", {1755, rows[p], 300, 300}, true);
    slicica_[p]->setObjectName(QStringLiteral("Slicica(%1)").arg(p));
    auto* name = new QLineEdit(picture3_);
    name->setObjectName(QStringLiteral("Ime_ID(%1)").arg(p));
    name->setGeometry(FromTwips(QRect(2115, boxRows[p], 1335, 315)));
    name->setFont(view::GameFont(view::FontKind::TahomaBold));
    // Tahoma's line is lower than its accented capitals: a caron rises above it, and the box,
    // which centres that line, put the carons of Š and Č against its top edge. The box's text
    // area moves down by half that rise, keeping its height, so that the carons' tips and the
    // descenders' feet stand equally clear of the frame.
    const QFontMetrics metrics(name->font());
    const int rise = -metrics.tightBoundingRect(QStringLiteral("ŠČŽĆĐ")).top() - metrics.ascent();
    const int shift = std::max(0, (rise + 1) / 2);
    name->setTextMargins(0, shift, 0, -shift);
    name->setMaxLength(8);
    name->installEventFilter(this);
    connect(name, &QLineEdit::textChanged, this, [this, p](const QString& text) {
      if (!mirroring_) Act(act::TypeName{p, text.toStdString()});
    });
    imeId_[p] = name;
  }
  cmdStartGame_ = MakeButton(picture3_, "cmdStartGame", {2610, 1680, 855, 360});
}

void MainWindow::BuildHelpPanel(QWidget* board) {
  picHelp_ = new QWidget(board);
  picHelp_->setObjectName("picHelp");
  picHelp_->setGeometry(FromTwips(QRect(90, 4675, 7995, 3400)));
  Fill(picHelp_, FromBgr(0xC0FFFF));
  new HelpHem(picHelp_);
  lblHelp_ = new view::LeadedLabel(picHelp_);
  lblHelp_->setObjectName("lblHelp");
  lblHelp_->setGeometry(FromTwips(QRect(240, 295, 7510, 2935)));
  lblHelp_->setFont(view::GameFont(view::FontKind::Tahoma));
  QPalette blue = lblHelp_->palette();
  blue.setColor(QPalette::WindowText, FromBgr(0xFF0000));
  lblHelp_->setPalette(blue);
  zatvok_ = MakeButton(picHelp_, "zatvok", {7230, 2955, 675, 360});
}

void MainWindow::BuildMenu(QWidget* board) {
  posao_ = new QWidget(board);
  posao_->setObjectName("Posao_podloga");
  posao_->setGeometry(FromTwips(QRect(4575, 4410, 3525, 3690)));
  Fill(posao_, view::PanelGrey());
  vlasnikP_ = MakeImage(posao_, "Vlasnik_p", {45, 45, 300, 300}, true);
  imeL_ = MakeBoxedLabel(posao_, "Ime_l", {405, 45, 1335, 255}, view::LightGrey());
  label10_ = MakeBoxedLabel(posao_, "Label10", {45, 480, 990, 255}, view::PanelGrey());
  gotovina_ = MakeBoxedLabel(posao_, "Gotovina_l", {1035, 480, 990, 255}, FromBgr(0xC0FFFF));
  label12_ = MakeBoxedLabel(posao_, "Label12", {45, 795, 990, 255}, view::PanelGrey());
  dug_ = MakeBoxedLabel(posao_, "Dug_l", {1035, 795, 990, 255}, FromBgr(0xC0FFFF));
  odabirTerena_ = MakeBoxedLabel(posao_, "Odabir_terena", {2120, 135, 1215, 285}, FromBgr(0xFFFFFF));
  odabirTerena_->setFont(view::GameFont(view::FontKind::TahomaBold));
  frame5_ = new QGroupBox(posao_);
  frame5_->setObjectName("Frame5");
  frame5_->setGeometry(FromTwips(QRect(60, 1110, 3343, 2445)));
  frame5_->setFont(view::GameFont(view::FontKind::Tahoma));
  // The option groups' corners are tighter than the panels': their first and last options
  // stand close to the ends, and a wide curve would run into the round of the button.
  new RoundedShape(frame5_, "Shape1", {105, 285, 3145, 1335}, Qt::transparent, Qt::white, 4);
  new RoundedShape(frame5_, "Shape2", {105, 1695, 1935, 615}, Qt::transparent, Qt::white, 4);
  label13_ = MakeLabel(frame5_, "Label13", {255, 315, 1800, 255});
  const QPoint places[] = {{}, {165, 555}, {165, 825}, {165, 1110}, {165, 1365}, {165, 2010}, {165, 1785}};
  for (int o = 1; o <= 6; ++o) {
    auto* option = new QRadioButton(frame5_);
    option->setObjectName(QStringLiteral("Posao_op(%1)").arg(o));
    const int width = o <= 4 ? 2990 : 1800;
    option->setGeometry(FromTwips(QRect(places[o], QSize(width, 255))));
    option->setFont(view::GameFont(view::FontKind::Tahoma));
    option->setAutoExclusive(false);
    connect(option, &QRadioButton::clicked, this, [this, o] { Act(act::ChooseOption{static_cast<Option>(o)}); });
    posaoOp_[o] = option;
  }
  cifra_ = new QLineEdit(frame5_);
  cifra_->setObjectName("Cifra");
  cifra_->setGeometry(FromTwips(QRect(2190, 480, 975, 285)));
  cifra_->setFont(view::GameFont(view::FontKind::Tahoma));
  cifra_->setMaxLength(5);
  view::SetAccessibleName(cifra_, QStringLiteral("Amount"));
  cifra_->installEventFilter(this);
  connect(cifra_, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!mirroring_) Act(act::SetAmount{text.toStdString()});
  });
  prihvati_ = MakeButton(frame5_, "Prihvati_p", {2400, 2010, 855, 375});
}

void MainWindow::BuildFlags() {
  for (int square = 1; square <= kSquareCount; ++square) {
    if (!HasFlag(square)) continue;
    auto* area = new FlagClickArea(this, square, [this](int picked) { Act(act::ClickFlag{picked}); });
    area->setGeometry(view::FlagArea(square).translated(kBorder, kBorder));
    flags_[square] = area;
  }
}

QPoint MainWindow::Placement(const QRect& available, const QSize& outer) {
  // Centred across and 390 twips above the middle, in pixels of the whole screen ...
  QPoint at((available.width() - outer.width()) / 2 + available.x(),
            (available.height() - outer.height()) / 2 - 26 + available.y());
  // ... but never off the available area, where the title bar could no longer be grabbed.
  at.setX(std::max(available.left(), std::min(at.x(), available.right() + 1 - outer.width())));
  at.setY(std::max(available.top(), std::min(at.y(), available.bottom() + 1 - outer.height())));
  return at;
}

void MainWindow::StartUp(std::uint64_t seed) {
  seed_ = seed;
  session_->StartUp(seed);
  AfterEvent();
  if (const QScreen* screen = this->screen()) move(Placement(screen->availableGeometry(), size()));
  session_->ShowWindow();
  Mirror();
  ResumeKeptGame();
  show();
  story_->StartUp();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(QPoint(kBorder, kBorder), board_->Surface());
  // The fixed single-line border, only when the repaint reaches it: stroking it, even clipped
  // away, cost a token's step as much again as the rest of its repaint.
  if (rect().adjusted(kBorder, kBorder, -kBorder, -kBorder).contains(event->region().boundingRect())) return;
  painter.setPen(QPen(view::OutlineGrey(), 1));
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
  painter.setPen(QPen(FromBgr(0xFFFFFF), 1));
  painter.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // A close request ends the program at once, also in the middle of a walk.
  event->accept();
  QApplication::exit(0);
}

void MainWindow::OnHomePageLink() {
  QPalette purple = homeLink_->palette();
  purple.setColor(QPalette::WindowText, FromBgr(0x800080));
  homeLink_->setPalette(purple);
  // A fixed address through the desktop's own handler, never a shell. A build that is not
  // installed opens the documentation in its source tree.
  QUrl page(QStringLiteral(ZEMBARON_HOME_PAGE));
  if (page.isLocalFile() && !QFileInfo::exists(page.toLocalFile())) {
    page = QUrl::fromLocalFile(QStringLiteral(ZEMBARON_SOURCE_DOC));
  }
  QDesktopServices::openUrl(page);
}

}  // namespace zi::shell
