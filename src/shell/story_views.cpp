#include "shell/story_views.h"

#include <QEvent>
#include <QPointer>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "shell/log_window.h"
#include "texts/texts.h"
#include "view/first_frame.h"
#include "view/standings_card.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

StoryViews::StoryViews(QWidget* window, SettingsStore& settings, QWidget* board, std::vector<QWidget*> covering,
                       Session& game)
    : window_(window), settings_(settings), board_(board), covering_(std::move(covering)), game_(&game) {
  game_->AddListener(*this);
}

StoryViews::~StoryViews() {
  game_->RemoveListener(*this);
  // The log reads the game through these views: it goes with them, not later with the window.
  delete log_;
}

void StoryViews::Replace(Session& game) {
  game_->RemoveListener(*this);
  game_ = &game;
  game_->AddListener(*this);
  SessionNews news;
  news.gameReplaced = true;
  SessionChanged(news);
}

void StoryViews::SessionChanged(const SessionNews& news) {
  if (!news.storyChanged && !news.languageChanged && !news.gameReplaced) return;  // nothing they show
  cardStale_ = true;
  if (log_ == nullptr) return;  // built from the whole story when it first opens
  if (!logNews_) {
    logNews_ = news;
    return;
  }
  // The story's beginning that no call since the last look has touched; one of them may have
  // cut it back below what the next one kept.
  logNews_->storyKept = std::min(logNews_->storyKept, news.storyKept);
  logNews_->storyChanged = logNews_->storyChanged || news.storyChanged;
  logNews_->languageChanged = logNews_->languageChanged || news.languageChanged;
  logNews_->gameReplaced = logNews_->gameReplaced || news.gameReplaced;
}

void StoryViews::StartUp() {
  if (settings_.Read(kAppName, kSettingsSection, kLogKey) != std::optional<std::string>("1")) return;
  // After the board's first frame and the rest of the work that waits for it.
  view::AfterFirstFrame(*window_, [views = QPointer<StoryViews>(this)] {
    if (views != nullptr && views->log_ == nullptr) views->ShowLog(true);
  });
}

void StoryViews::Follow() {
  FollowFrame();
  FollowCard();
}

void StoryViews::FollowFrame() {
  if (!logNews_) return;
  const SessionNews news = *logNews_;
  logNews_.reset();
  log_->Follow(news);
}

bool StoryViews::LogOpen() const { return log_ != nullptr && log_->isVisible(); }

void StoryViews::ToggleLog() {
  const bool open = !LogOpen();
  ShowLog(open);
  Remember(open);
}

void StoryViews::ShowLog(bool open) {
  if (!open) {
    if (log_ != nullptr) log_->hide();
    return;
  }
  if (log_ == nullptr) {
    log_ = new LogWindow(window_, [this]() -> const Session& { return *game_; });
    log_->PlaceBeside(*window_);
    connect(log_, &LogWindow::ToggleRequested, this, &StoryViews::ToggleLog);
    connect(log_, &LogWindow::ClosedByUser, this, [this] { Remember(false); });
    // On the tab the player left it on, in this game or the last.
    if (settings_.Read(kAppName, kSettingsSection, kTabKey) == std::optional<std::string>("1")) {
      log_->Tabs()->setCurrentIndex(1);
    }
    connect(log_->Tabs(), &QTabWidget::currentChanged, this,
            [this](int tab) { Keep(kTabKey, tab == 1 ? "1" : "0"); });
  }
  log_->show();  // brings the log up to the game
}

void StoryViews::Remember(bool open) { Keep(kLogKey, open ? "1" : "0"); }

void StoryViews::Keep(std::string_view key, const std::string& value) {
  // The settings file is written only when what it holds changes.
  if (settings_.Read(kAppName, kSettingsSection, key) != value) settings_.Write(kAppName, kSettingsSection, key, value);
}

void StoryViews::FollowCard() {
  const Session& s = *game_;
  const bool covered = std::any_of(covering_.begin(), covering_.end(), [](const QWidget* w) { return w->isVisible(); });
  if (!s.Over() || covered) {
    if (card_ != nullptr && card_->isVisible()) card_->hide();
    return;
  }
  if (card_ == nullptr) {
    card_ = new view::StandingsCard(board_);
    card_->lower();  // under every control of the board, should one ever reach its place
  } else if (!cardStale_) {
    card_->show();
    return;
  }
  const Language language = s.State().language;
  std::vector<view::StandingsCard::Row> rows;
  // The card is shown once the game is over: its title names the winner, the first place.
  std::string title(Tr(Text::StandingsTitle, language));
  for (const Standing& st : s.Standings()) {
    if (st.place == 1 && st.bankruptTurn == 0) {
      title = Format(Text::StandingsWinner, language, {{"name", Q(std::string(s.State().playerName[st.player])).trimmed().toStdString()}});
    }
    view::StandingsCard::Row row;
    row.player = st.player;
    row.place = st.place;
    row.name = Q(std::string(s.State().playerName[st.player])).trimmed();
    row.capital = st.capital;
    if (st.bankruptTurn > 0) {
      row.note = Q(Format(Text::StandingsBankruptInTurn, language, {{"turn", std::to_string(st.bankruptTurn)}}));
    }
    rows.push_back(std::move(row));
  }
  view::CapitalHistory history = view::CapitalsOf(s.GameStory());
  card_->Show(std::move(rows), std::move(history),
              {Q(title), Q(Tr(Text::StandingsPlace, language)),
               Q(Tr(Text::StandingsPlayer, language)), Q(Tr(Text::StandingsCapital, language))});
  cardStale_ = false;
  card_->show();
}

}  // namespace zi::shell
