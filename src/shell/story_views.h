#pragma once
// The window's views of the game's story: the log, a panel of the window opened and closed by
// Ctrl+L and the game menu and remembered so in the settings, and the standings card on the
// board when a game is over. Neither is built before it is first needed, so a game that never asks for them pays
// nothing for them at start-up. Both follow what the session in play tells of its calls.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

#include "session/session.h"
#include "shell/log_panel.h"

class QWidget;

namespace zi::view {
class StandingsCard;
}

namespace zi::shell {

class StoryViews : public QObject, private SessionListener {
  Q_OBJECT

 public:
  // `window` is the main window, whose board is a square of side `outer` in a border of `border`
  // that the log lies beside, `board` the board's centre the card lies on, `covering` the panels
  // of the board that open over the card's place and hide it while they show; `game` is the
  // session in play, listened to until another takes its place.
  StoryViews(QWidget* window, int outer, int border, SettingsStore& settings, QWidget* board,
             std::vector<QWidget*> covering, Session& game);
  ~StoryViews() override;

  // Opens the log when the settings say it was open when the game last ran: once the window has
  // painted its first frame, so that the board never waits for the log.
  void StartUp();
  // Before the window first shows: a log remembered open has its room in the window from the
  // first frame, so that the window is placed whole (a Wayland compositor places a window once,
  // and the game cannot move it after), though the log itself still waits for that frame.
  void ReserveRoom();
  // Once the window has taken up a call's events and shows their outcome: the log and the card
  // catch up with what the session told since. After a walk's frame only the log does, and a
  // frame that told nothing of the story costs it nothing.
  void Follow();
  void FollowFrame();
  // Another session takes the place of the one in play (a game opened or resumed): called while
  // both still exist, so that the views leave the old one before it goes.
  void Replace(Session& game);

  void ToggleLog();
  bool LogOpen() const;
  LogPanel* Log() const { return log_; }
  // What the window holds beyond the board's square: the open log's room, else nothing.
  QSize LogRoom() const { return LogOpen() || reserved_ ? place_.extra : QSize(0, 0); }
  // Lays the open log out again for the screen the window is on now, which may be another or
  // have changed its size; the window grows or shrinks to hold it.
  void FitLog();
  view::StandingsCard* Card() const { return card_; }

  // The key is older than the log's place in the window: it keeps its name.
  static constexpr std::string_view kLogKey = "LogWindow";
  // The log's tab the player last chose: "0" the events, "1" the capital chart.
  static constexpr std::string_view kTabKey = "LogTab";

 private:
  void SessionChanged(const SessionNews& news) override;
  void ShowLog(bool open);
  void MakeLog();
  // The window as large as the board and the log's room, kept on the screen's free area.
  void FitWindow();
  void Remember(bool open);
  void Keep(std::string_view key, const std::string& value);
  void FollowCard();

  QWidget* window_;
  const int outer_;
  const int border_;
  SettingsStore& settings_;
  QWidget* board_;
  std::vector<QWidget*> covering_;
  Session* game_;
  LogPanel* log_ = nullptr;
  LogPlace place_;
  bool reserved_ = false;  // the window holds the log's room before the log has opened
  // How far the window moved to make room for the log, and where that left it: it moves back
  // when the log closes, unless the player has moved it since.
  QPoint shifted_;
  QPoint shiftedTo_;
  view::StandingsCard* card_ = nullptr;
  // What the session told since the log last followed it, summed up; none when nothing the log
  // shows changed.
  std::optional<SessionNews> logNews_;
  // The card is to be laid out again: it never was, or the story or the language changed since.
  bool cardStale_ = true;
};

}  // namespace zi::shell
