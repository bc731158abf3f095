#include "shell/log_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "shell/skin_button.h"
#include "texts/texts.h"
#include "view/capital_chart.h"
#include "view/capital_history.h"
#include "view/geometry.h"
#include "view/story_log.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

using Row = view::StoryLogModel::Row;
using Kind = view::StoryLogModel::Kind;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

constexpr QSize kSize(300, 686);  // as tall as the board, and narrow: on 1024 x 768 it can only lie over its edge

}  // namespace

LogWindow::LogWindow(QWidget* owner, std::function<const Session&()> game, std::function<unsigned()> serial)
    : QWidget(owner, Qt::Tool), game_(std::move(game)), serial_(std::move(serial)) {
  setObjectName("logWindow");
  setAttribute(Qt::WA_ShowWithoutActivating);  // the players keep the board's keys
  resize(kSize);
  setMinimumSize(240, 260);
  setFont(view::GameFont(view::FontKind::Tahoma));
  QPalette grey = palette();
  grey.setColor(QPalette::Window, view::FromBgr(0xE0E0E0));
  grey.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
  setPalette(grey);
  setAutoFillBackground(true);
  // The board's greys: tabs of the panels' grey in its darker outline, the chosen one lighter.
  setStyleSheet(QStringLiteral(
      "QTabWidget#logTabs::pane { border: 1px solid #808080; background: #E0E0E0; top: -1px; }"
      "QTabWidget#logTabs QTabBar::tab { background: #C0C0C0; color: #202020; border: 1px solid #808080;"
      " border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 3px 12px; margin-right: 2px; }"
      "QTabWidget#logTabs QTabBar::tab:selected { background: #E0E0E0; border-bottom-color: #E0E0E0; }"
      "QTabWidget#logTabs QTabBar::tab:!selected { margin-top: 2px; }"));

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("logTabs");
  tabs_->setDocumentMode(false);
  tabs_->tabBar()->setFont(view::GameFont(view::FontKind::Tahoma));

  auto* events = new QWidget();
  events->setObjectName("logEvents");
  list_ = new view::StoryLogList(events);
  copy_ = new SkinButton(events);
  copy_->setObjectName("logCopy");
  copy_->setFixedSize(96, 24);
  copy_->Refresh();
  connect(copy_, &SkinButton::Click, list_, &view::StoryLogList::Copy);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(copy_);
  auto* eventsLayout = new QVBoxLayout(events);
  eventsLayout->setContentsMargins(6, 6, 6, 6);
  eventsLayout->setSpacing(6);
  eventsLayout->addWidget(list_, 1);
  eventsLayout->addLayout(buttons);
  tabs_->addTab(events, QString());

  chartPage_ = new QWidget();
  chartPage_->setObjectName("logCapital");
  chartLayout_ = new QVBoxLayout(chartPage_);
  chartLayout_->setContentsMargins(6, 6, 6, 6);
  tabs_->addTab(chartPage_, QString());
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { RefreshChart(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(tabs_);

  // The log's key closes it from inside too; the window's Ctrl+C is the list's copy.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          &LogWindow::ToggleRequested);
  Reword(game_().State().language);
}

LogWindow::~LogWindow() = default;

void LogWindow::Reword(Language language) {
  setWindowTitle(Q(Tr(Text::LogWindowTitle, language)));
  tabs_->setTabText(0, Q(Tr(Text::LogTabEvents, language)));
  tabs_->setTabText(1, Q(Tr(Text::LogTabCapital, language)));
  view::SetAccessibleName(list_, Q(Tr(Text::LogWindowTitle, language)));
  list_->SetCopyCaption(Q(Tr(Text::LogCopy, language)));
  copy_->SetCaption(Q(Tr(Text::LogCopy, language)));
  view::SetAccessibleName(copy_, Q(Tr(Text::LogCopy, language)));
  chartStale_ = true;
}

void LogWindow::Follow(bool frame) {
  if (!isVisible()) {
    stale_ = true;  // whatever happens meanwhile, the log is built afresh when it shows again
    return;
  }
  const Session& s = game_();
  const unsigned serial = serial_();
  if (frame && !stale_ && serial == shownSerial_ && s.StorySize() == shownStorySize_) return;
  const std::span<const StoryEvent> story = s.GameStory();
  const std::size_t start = s.StorySize() - story.size();
  const Language language = s.State().language;
  const bool sameGame = !stale_ && serial == shownSerial_ && start == shownStart_ && language == shownLanguage_;
  const std::size_t shown = shownEvents_.size();
  if (sameGame && story.size() < shown && Shows(story, story.size())) {
    list_->Truncate(static_cast<int>(story.size()));  // an undo took the last lines back
    shownEvents_.resize(story.size());
    chartStale_ = true;
  } else if (sameGame && story.size() >= shown && Shows(story, shown)) {
    if (story.size() > shown) Append(s, story.subspan(shown));
  } else {
    if (language != shownLanguage_ || stale_) Reword(language);
    Rebuild(s, story);
  }
  stale_ = false;
  shownSerial_ = serial;
  shownStart_ = start;
  shownStorySize_ = s.StorySize();
  shownLanguage_ = language;
  RefreshChart();
}

namespace {

// Whether an event's amount is the point of its line: money that changed hands or is owed.
bool AmountIsThePoint(StoryKind kind) {
  switch (kind) {
    case StoryKind::PassedGo: case StoryKind::RentPaid: case StoryKind::RentOwed: case StoryKind::TaxPaid:
    case StoryKind::TaxOwed: case StoryKind::CardPaid: case StoryKind::CardOwed: case StoryKind::CardCollected:
    case StoryKind::JailLeft: case StoryKind::Bought: case StoryKind::Unmortgaged: case StoryKind::Built:
    case StoryKind::SoldBuilding: case StoryKind::Mortgaged: case StoryKind::DebtPaid:
    case StoryKind::CreditorPaid: return true;
    default: return false;
  }
}

Row RowOf(const Session& s, const StoryEvent& e) {
  const Kind kind = e.kind == StoryKind::TurnBegan  ? Kind::Turn
                    : e.kind == StoryKind::Capitals ? Kind::Capitals
                                                    : Kind::Line;
  Row row{Q(s.StoryLine(e)), kind, e.player};
  if (e.amount > 0 && AmountIsThePoint(e.kind)) {
    // The amount as a whole number, the last time the line says it: names come before it. A
    // plain search, not a pattern made for every line: a long game has thousands of them.
    const QString amount = QString::number(e.amount);
    const auto digit = [&text = row.text](qsizetype at) {
      return at >= 0 && at < text.size() && text[at] >= u'0' && text[at] <= u'9';
    };
    for (qsizetype at = row.text.lastIndexOf(amount); at >= 0; at = at > 0 ? row.text.lastIndexOf(amount, at - 1) : -1) {
      if (!digit(at - 1) && !digit(at + amount.size())) {
        row.boldStart = static_cast<int>(at);
        row.boldLength = static_cast<int>(amount.size());
        break;
      }
    }
  }
  return row;
}

// An event's facts folded into one number (FNV-1a), to tell whether a line still tells it.
std::uint64_t Fingerprint(const StoryEvent& e) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  const auto mix = [&h](long long value) {
    h ^= static_cast<std::uint64_t>(value);
    h *= 0x100000001b3ULL;
  };
  mix(static_cast<int>(e.kind));
  for (const long long field : {static_cast<long long>(e.turn), static_cast<long long>(e.player),
                                static_cast<long long>(e.other), static_cast<long long>(e.square),
                                static_cast<long long>(e.from), static_cast<long long>(e.amount),
                                static_cast<long long>(e.detail), static_cast<long long>(e.dice[0]),
                                static_cast<long long>(e.dice[1])}) {
    mix(field);
  }
  for (const Money m : e.capital) mix(m);
  return h;
}

// Whether an event changes what the chart draws: its players, their capitals, a line's end.
bool Charted(const StoryEvent& e) {
  return e.kind == StoryKind::Capitals || e.kind == StoryKind::GameStarted || e.kind == StoryKind::Bankrupt;
}

}  // namespace

bool LogWindow::Shows(std::span<const StoryEvent> story, std::size_t count) const {
  if (count == 0) return true;
  return count <= story.size() && count <= shownEvents_.size() &&
         Fingerprint(story[count - 1]) == shownEvents_[count - 1];
}

void LogWindow::Rebuild(const Session& s, std::span<const StoryEvent> story) {
  std::vector<Row> rows;
  rows.reserve(story.size());
  shownEvents_.clear();
  shownEvents_.reserve(story.size());
  for (const StoryEvent& e : story) {
    rows.push_back(RowOf(s, e));
    shownEvents_.push_back(Fingerprint(e));
  }
  list_->Reset(std::move(rows));
  chartStale_ = true;
}

void LogWindow::Append(const Session& s, std::span<const StoryEvent> events) {
  std::vector<Row> rows;
  QString told;
  for (const StoryEvent& e : events) {
    rows.push_back(RowOf(s, e));
    shownEvents_.push_back(Fingerprint(e));
    if (!told.isEmpty()) told += QLatin1Char('\n');
    told += rows.back().text;
    if (Charted(e)) chartStale_ = true;
  }
  list_->Append(std::move(rows));
  // Screen readers hear of the new lines through the list's description, which says them: Qt
  // tells them of every change of it (QAccessible::DescriptionChanged).
  view::SetAccessibleDescription(list_, told);
}

void LogWindow::RefreshChart() {
  if (!chartStale_ || !isVisible() || tabs_->currentWidget() != chartPage_) return;
  if (chart_ == nullptr) {
    chart_ = new view::CapitalChart(chartPage_);
    chartLayout_->addWidget(chart_);
  }
  const Session& s = game_();
  const Language language = s.State().language;
  view::CapitalChart::Captions captions;
  captions.turn = Q(Tr(Text::LogAxisTurn, language));
  captions.capital = Q(Tr(Text::LogAxisCapital, language));
  captions.empty = Q(Tr(Text::LogChartEmpty, language));
  for (int p = 1; p <= kMaxPlayers; ++p) {
    captions.names[p] = Q(std::string(s.State().playerName[p])).trimmed();
    if (s.State().phase != Phase::Setup) captions.now[p] = QString::number(s.State().capital[p]);
  }
  chart_->Show(view::CapitalsOf(s.GameStory()), captions);
  chartStale_ = false;
}

void LogWindow::PlaceBeside(QWidget& main) {
  if (const QScreen* screen = main.screen()) PlaceBeside(main, screen->availableGeometry());
}

void LogWindow::PlaceBeside(QWidget& main, const QRect& free) {
  constexpr int kGap = 8;
  QRect board = main.frameGeometry();
  const int width = std::min(kSize.width(), free.width());
  const int height = std::min(std::max(board.height(), 300), free.height());
  int x = board.right() + 1 + kGap;
  if (x + width - 1 > free.right() && board.left() - kGap - width >= free.left()) {
    x = board.left() - kGap - width;
  } else if (x + width - 1 > free.right()) {
    // The main window makes room by moving left, as far as the screen lets it.
    const int left = std::max(free.left(), free.right() + 1 - width - kGap - board.width());
    if (left < board.left()) {
      main.move(main.pos() + QPoint(left - board.left(), 0));
      board = main.frameGeometry();
    }
    x = board.right() + 1 + kGap;
    if (x + width - 1 > free.right()) x = free.right() + 1 - width;  // no room beside it: over its edge
  }
  const int y = std::clamp(board.top(), free.top(), std::max(free.top(), free.bottom() + 1 - height));
  // All of this measured the windows' frames; the geometry set is inside the log's own. Until
  // the log has a frame of its own, the main window's tells how thick it will be.
  QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                 frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
  if (frame.isNull()) {
    const QRect inner = main.geometry();
    frame = QMargins(inner.left() - board.left(), inner.top() - board.top(), board.right() - inner.right(),
                     board.bottom() - inner.bottom());
  }
  setGeometry(QRect(x, y, width, height).marginsRemoved(frame));
}

void LogWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit ClosedByUser();
}

void LogWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  stale_ = true;
}

void LogWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Follow();
}

}  // namespace zi::shell
