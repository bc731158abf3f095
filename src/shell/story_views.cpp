#include "shell/story_views.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

#include "texts/texts.h"
#include "view/first_frame.h"
#include "view/standings_card.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

StoryViews::StoryViews(QWidget* window, int outer, int border, SettingsStore& settings, QWidget* board,
                       std::vector<QWidget*> covering, Session& game)
    : window_(window),
      outer_(outer),
      border_(border),
      settings_(settings),
      board_(board),
      covering_(std::move(covering)),
      game_(&game) {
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

void StoryViews::ReserveRoom() {
  const QScreen* screen = window_->screen();
  if (screen == nullptr || settings_.Read(kAppName, kSettingsSection, kLogKey) != std::optional<std::string>("1")) {
    return;
  }
  place_ = PlaceLog(screen->availableGeometry().size(), outer_, border_);
  reserved_ = true;
  window_->resize(QSize(outer_, outer_) + place_.extra);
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
  reserved_ = false;
  if (!open) {
    if (log_ == nullptr || log_->isHidden()) return;
    // The keys go back to the board, not to a hidden list that would swallow them.
    const bool focused = log_->isAncestorOf(QApplication::focusWidget());
    log_->hide();
    if (focused) window_->setFocus(Qt::OtherFocusReason);
    FitWindow();
    return;
  }
  if (log_ == nullptr) MakeLog();
  log_->show();  // brings the log up to the game
  FitLog();
}

void StoryViews::MakeLog() {
  log_ = new LogPanel(window_, [this]() -> const Session& { return *game_; });
  // On the tab the player left it on, in this game or the last.
  if (settings_.Read(kAppName, kSettingsSection, kTabKey) == std::optional<std::string>("1")) {
    log_->Tabs()->setCurrentIndex(1);
  }
  connect(log_->Tabs(), &QTabWidget::currentChanged, this, [this](int tab) { Keep(kTabKey, tab == 1 ? "1" : "0"); });
}

void StoryViews::FitLog() {
  if (!LogOpen()) return;
  const QScreen* screen = window_->screen();
  const QSize free = screen != nullptr ? screen->availableGeometry().size() : QSize(outer_ + LogPanel::kWidth, outer_);
  place_ = PlaceLog(free, outer_, border_);
  log_->setGeometry(place_.panel);
  log_->raise();  // over the board's own widgets, should it lie over the board
  FitWindow();
}

void StoryViews::FitWindow() {
  const QSize whole = QSize(outer_, outer_) + LogRoom();
  if (window_->size() != whole) window_->resize(whole);
  const QScreen* screen = window_->screen();
  if (!LogOpen()) {
    // Back where it stood before the log made room, unless the player has moved it since.
    if (!shifted_.isNull() && window_->pos() == shiftedTo_) window_->move(window_->pos() - shifted_);
    shifted_ = QPoint();
    return;
  }
  if (screen == nullptr) return;
  // The window keeps its place, moved only as far as it must to stay on the screen's free area.
  const QRect free = screen->availableGeometry();
  const QRect frame = window_->frameGeometry();
  QPoint by(std::max(std::min(0, free.right() - frame.right()), free.left() - frame.left()),
            std::max(std::min(0, free.bottom() - frame.bottom()), free.top() - frame.top()));
  if (by.isNull()) return;
  window_->move(window_->pos() + by);
  shifted_ += by;
  shiftedTo_ = window_->pos();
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
