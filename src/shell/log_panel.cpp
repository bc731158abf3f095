/*
 * Keeps the game's story log and capital chart beside the board. PlaceLog chooses where the panel
 * goes and how much the window must grow for it. LogPanel holds two tabs: the story list with its
 * copy button, and a capital chart built on first use. Follow turns session news into list
 * changes: while hidden it only marks the list stale; while shown it rebuilds, or cuts back after
 * an undo and appends new events. shownFrom_ is the whole story's index of the first row shown,
 * and chartStale_ defers chart work until the chart's tab is visible.
 */
#include "shell/log_panel.h"

#include <QHBoxLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>
#include <vector>

#include "shell/skin_button.h"
#include "texts/texts.h"
#include "view/capital_chart.h"
#include "view/capital_history.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/story_log.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

using Row = view::StoryLogModel::Row;
using Kind = view::StoryLogModel::Kind;

// The string_view overload passes its size, since a view need not end in a null.
QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

// Tries beside the window first, then below, and otherwise lies over the board's right side.
// Example: with a free width of 1200 and an outer of 900, across is 300; if that reaches
// kLeastWidth, the panel is min(kWidth, 300) wide and extra widens the window by that much.
LogPlace PlaceLog(const QSize& free, int outer, int border) {
  const int client = outer - 2 * border;
  LogPlace place;
  const int across = free.width() - outer;
  if (across >= LogPanel::kLeastWidth) {
    const int width = std::min(LogPanel::kWidth, across);
    place.extra = QSize(width, 0);
    place.panel = QRect(outer - border, border, width, client);
    return place;
  }
  const int down = free.height() - outer;
  if (down >= LogPanel::kLeastHeight) {
    const int height = std::min(LogPanel::kHeight, down);
    place.side = LogPlace::Side::Below;
    place.extra = QSize(0, height);
    place.panel = QRect(border, outer - border, client, height);
    return place;
  }
  // Over asks for no extra room: the panel covers the right of the client area, at most kWidth
  // wide.
  const int width = std::min(LogPanel::kWidth, client);
  place.side = LogPlace::Side::Over;
  place.panel = QRect(outer - border - width, border, width, client);
  return place;
}

// Reword runs last because it needs tabs_, list_ and copy_, which the page builders create.
LogPanel::LogPanel(QWidget* window, std::function<const Session&()> game) : QWidget(window), game_(std::move(game)) {
  setObjectName("logPanel");
  setFont(view::GameFont(view::FontKind::Tahoma));
  WearBoardGreys();

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("logTabs");
  tabs_->setDocumentMode(false);
  tabs_->tabBar()->setFont(view::GameFont(view::FontKind::Tahoma));
  tabs_->addTab(BuildEventsPage(), QString());
  tabs_->addTab(BuildChartPage(), QString());
  // The chart is drawn only while its tab is current, so switching tabs may be what finally draws
  // it.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { RefreshChart(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(tabs_);
  // Ctrl+L is the window's own key, which reaches the log's widgets too: a second one here would
  // make the key ambiguous and dead. Ctrl+C is the list's copy.
  Reword(game_().State().language);
}

void LogPanel::WearBoardGreys() {
  QPalette grey = palette();
  grey.setColor(QPalette::Window, view::LightGrey());
  grey.setColor(QPalette::WindowText, view::PanelInk());
  setPalette(grey);
  // In the sheet, %1 is the panel grey of unselected tabs, %2 the lighter grey of the pane and
  // chosen tab, %3 the outline and %4 the ink; top: -1px lays the pane's border under the tabs.
  setAutoFillBackground(true);
  // The board's greys: tabs of the panels' grey in its darker outline, the chosen one lighter.
  setStyleSheet(
      QStringLiteral(
          "QTabWidget#logTabs::pane { border: 1px solid %3; background: %2; top: -1px; }"
          "QTabWidget#logTabs QTabBar::tab { background: %1; color: %4; border: 1px solid %3;"
          " border-top-left-radius: 4px; border-top-right-radius: 4px; padding: 3px 12px; margin-right: 2px; }"
          "QTabWidget#logTabs QTabBar::tab:selected { background: %2; border-bottom-color: %2; }"
          "QTabWidget#logTabs QTabBar::tab:!selected { margin-top: 2px; }")
          .arg(view::PanelGrey().name(), view::LightGrey().name(), view::OutlineGrey().name(),
               view::PanelInk().name()));
}

QWidget* LogPanel::BuildEventsPage() {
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
  return events;
}

// Only the empty page and its layout are made here; RefreshChart adds the chart the first time it
// is needed.
QWidget* LogPanel::BuildChartPage() {
  chartPage_ = new QWidget();
  chartPage_->setObjectName("logCapital");
  chartLayout_ = new QVBoxLayout(chartPage_);
  chartLayout_->setContentsMargins(6, 6, 6, 6);
  return chartPage_;
}

LogPanel::~LogPanel() = default;

void LogPanel::Reword(Language language) {
  view::SetAccessibleName(this, Q(Tr(Text::LogWindowTitle, language)));
  tabs_->setTabText(0, Q(Tr(Text::LogTabEvents, language)));
  tabs_->setTabText(1, Q(Tr(Text::LogTabCapital, language)));
  view::SetAccessibleName(list_, Q(Tr(Text::LogWindowTitle, language)));
  list_->SetCopyCaption(Q(Tr(Text::LogCopy, language)));
  copy_->SetCaption(Q(Tr(Text::LogCopy, language)));
  view::SetAccessibleName(copy_, Q(Tr(Text::LogCopy, language)));
  // Captions are set in RefreshChart, so a new language needs the chart redrawn.
  chartStale_ = true;
}

void LogPanel::Follow(const SessionNews& news) {
  if (!news.storyChanged && !news.languageChanged && !news.gameReplaced) return;
  if (!isVisible()) {
    stale_ = true;  // closed, it is built afresh when it shows again, whatever happened meanwhile
    return;
  }
  const Session& s = game_();
  const std::span<const StoryEvent> story = s.GameStory();
  // The index in the whole story of this game's first event. Example: StorySize 50 and a game
  // story of 20 give from = 30.
  const std::size_t from = s.StorySize() - story.size();
  // Another game, or the same one told from elsewhere (New Game, or an undo back past it).
  if (stale_ || news.gameReplaced || news.languageChanged || from != shownFrom_ || news.storyKept < shownFrom_) {
    Rebuild(s);
  } else {
    const std::size_t shown = list_->Model()->Rows().size();
    // The rows that still hold, capped at those shown. Example: shownFrom_ 30, storyKept 45, 18
    // rows shown gives kept 15, so three rows are cut and story events from 15 on are appended.
    const std::size_t kept = std::min(news.storyKept - shownFrom_, shown);
    if (kept < shown) {
      list_->Truncate(static_cast<int>(kept));  // an undo took the last lines back
      chartStale_ = true;
    }
    if (kept < story.size()) Append(s, story.subspan(kept));
  }
  RefreshChart();
}

namespace {

// How many UTF-16 units a QString of this UTF-8 text has.
int Utf16Length(std::string_view utf8) {
  // Counts each byte that is not a continuation byte as one unit, and a four-byte sequence's lead
  // byte once more for its surrogate pair.
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;  // a character begins
    if (byte >= 0xF0) ++units;           // beyond the first plane: a surrogate pair
  }
  return units;
}

Row RowOf(const Session& s, const StoryEvent& e) {
  const Kind kind = e.kind == StoryKind::TurnBegan  ? Kind::Turn
                    : e.kind == StoryKind::Capitals ? Kind::Capitals
                                                    : Kind::Line;
  const MarkedText line = s.StoryLineWithAmount(e);
  Row row{Q(line.text), kind, e.player};
  if (line.marked) {
    const std::string_view text = line.text;
    // The mark's offsets are UTF-8 bytes, while the row's bold span is in QString units.
    row.boldStart = Utf16Length(text.substr(0, line.marked->at));
    row.boldLength = Utf16Length(text.substr(line.marked->at, line.marked->length));
  }
  return row;
}

// Whether an event changes what the chart draws: its players, their capitals, a line's end.
bool Charted(const StoryEvent& e) {
  // Other events leave the chart as it was, so Append sets chartStale_ only for these.
  return e.kind == StoryKind::Capitals || e.kind == StoryKind::GameStarted || e.kind == StoryKind::Bankrupt;
}

}  // namespace

void LogPanel::Rebuild(const Session& s) {
  Reword(s.State().language);
  const std::span<const StoryEvent> story = s.GameStory();
  std::vector<Row> rows;
  rows.reserve(story.size());
  for (const StoryEvent& e : story) rows.push_back(RowOf(s, e));
  list_->Reset(std::move(rows));
  // Recorded so that Follow can tell when the game's story starts somewhere else.
  shownFrom_ = s.StorySize() - story.size();
  stale_ = false;
  chartStale_ = true;
}

void LogPanel::Append(const Session& s, std::span<const StoryEvent> events) {
  std::vector<Row> rows;
  QString told;
  for (const StoryEvent& e : events) {
    rows.push_back(RowOf(s, e));
    // One line per new row, so the description reads them all in order.
    if (!told.isEmpty()) told += QLatin1Char('\n');
    told += rows.back().text;
    if (Charted(e)) chartStale_ = true;
  }
  list_->Append(std::move(rows));
  // Screen readers hear of the new lines through the list's description, which says them: Qt
  // tells them of every change of it (QAccessible::DescriptionChanged).
  view::SetAccessibleDescription(list_, told);
}

void LogPanel::RefreshChart() {
  // Skips the work unless there is something new and the chart can be seen; the tab change and
  // showEvent call it again later.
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
  // Names are indexed from 1 to kMaxPlayers; a capital is shown only once set-up is over.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    captions.names[p] = Q(std::string(s.State().playerName[p])).trimmed();
    if (s.State().phase != Phase::Setup) captions.now[p] = QString::number(s.State().capital[p]);
  }
  chart_->Show(view::CapitalsOf(s.GameStory()), captions);
  chartStale_ = false;
}

void LogPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // News that came while the panel was hidden only set stale_, so the list is built here from the
  // game as it now stands.
  if (stale_) Rebuild(game_());
  RefreshChart();
}

}  // namespace zi::shell
