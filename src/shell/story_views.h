#pragma once
// The window's views of the game's story: the log window, opened and closed by Ctrl+L and the
// game menu and remembered so in the settings, and the standings card on the board when a game
// is over. Neither is built before it is first needed, so a game that never asks for them pays
// nothing for them at start-up.
#include <QObject>
#include <functional>
#include <vector>

#include "session/session.h"

class QWidget;

namespace zi::view {
class StandingsCard;
}

namespace zi::shell {

class LogWindow;

class StoryViews : public QObject {
  Q_OBJECT

 public:
  // `window` is the main window the log stands beside, `board` the board's centre the card lies
  // on, `covering` the panels of the board that open over the card's place and hide it while
  // they show; `game` answers the game in play.
  StoryViews(QWidget* window, SettingsStore& settings, QWidget* board, std::vector<QWidget*> covering,
             std::function<const Session&()> game);
  ~StoryViews() override;

  // Opens the log when the settings say it was open when the game last ran: once the window has
  // painted its first frame, so that the board never waits for the log.
  void StartUp();
  // After every event the window takes up, and after every frame of a walk.
  void Follow();
  void FollowFrame();
  // The window's game object was replaced: a game opened or resumed.
  void Replaced() { ++serial_; }

  void ToggleLog();
  bool LogOpen() const;
  LogWindow* Log() const { return log_; }
  view::StandingsCard* Card() const { return card_; }

  static constexpr std::string_view kLogKey = "LogWindow";
  // The log's tab the player last chose: "0" the events, "1" the capital chart.
  static constexpr std::string_view kTabKey = "LogTab";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowLog(bool open);
  void Remember(bool open);
  void Keep(std::string_view key, const std::string& value);
  void FollowCard();

  QWidget* window_;
  SettingsStore& settings_;
  QWidget* board_;
  std::vector<QWidget*> covering_;
  std::function<const Session&()> game_;
  unsigned serial_ = 1;
  LogWindow* log_ = nullptr;
  view::StandingsCard* card_ = nullptr;
  // What the card shows: which game object, how long its story, in which language.
  unsigned cardSerial_ = 0;
  std::size_t cardStorySize_ = 0;
  Language cardLanguage_ = Language::English;
};

}  // namespace zi::shell
