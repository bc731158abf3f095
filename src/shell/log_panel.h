#pragma once
// The game log, a panel of the game's window beside the board: the story of the game in play, a
// line per event grouped under each turn, and the capital chart. It follows what the session
// tells of every call: new lines are appended, lines an undo took back are taken away, and it is
// built anew for another game (opened, resumed, New Game) or another language. Closed, it only
// notes that it has to be built anew when it shows again.
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <span>

#include "session/session.h"

class QTabWidget;
class QVBoxLayout;

namespace zi::view {
class CapitalChart;
class StoryLogList;
}  // namespace zi::view

namespace zi::shell {

class SkinButton;

// Where the log lies in the window, which holds the board (a square of side `outer`) and grows
// to hold the log beside it within the screen's free area.
struct LogPlace {
  enum class Side { Right, Below, Over };
  Side side = Side::Right;
  QSize extra{0, 0};  // what the window grows by beyond the board's square
  QRect panel;  // the log's place in the window
};

// At the board's right, as tall as it, where the free area is wide enough; else below it, as wide
// as it, where it is tall enough (a screen standing on end); else, on a screen that holds only the
// board, over the board's right side, the one place that leaves the window on the screen.
LogPlace PlaceLog(const QSize& free, int outer, int border);

class LogPanel : public QWidget {
  Q_OBJECT

 public:
  // `game` answers the session in play.
  LogPanel(QWidget* window, std::function<const Session&()> game);
  ~LogPanel() override;

  // Brings the log up to the game after what the session told; `news` may sum up several calls.
  void Follow(const SessionNews& news);

  view::StoryLogList* List() const { return list_; }
  QTabWidget* Tabs() const { return tabs_; }
  // Made the first time the chart's tab is shown; nullptr before.
  view::CapitalChart* Chart() const { return chart_; }

  static constexpr int kWidth = 300;      // beside the board: room for a line of the log and the chart's key
  static constexpr int kLeastWidth = 240;  // narrower, the chart's key and the lines crowd
  static constexpr int kHeight = 300;     // below the board
  static constexpr int kLeastHeight = 200;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void WearBoardGreys();
  QWidget* BuildEventsPage();
  QWidget* BuildChartPage();  // empty until the chart's tab is first shown
  void Rebuild(const Session& s);
  void Append(const Session& s, std::span<const StoryEvent> events);
  void Reword(Language language);
  void RefreshChart();

  std::function<const Session&()> game_;
  QTabWidget* tabs_;
  view::StoryLogList* list_;
  SkinButton* copy_;
  QWidget* chartPage_;
  QVBoxLayout* chartLayout_;
  view::CapitalChart* chart_ = nullptr;

  // The list is to be built wholly before it is next seen: it never was, or the session told of
  // changes while the log was closed.
  bool stale_ = true;
  // Where in the session's story the game the list tells begins: its first line's event.
  std::size_t shownFrom_ = 0;
  bool chartStale_ = true;
};

}  // namespace zi::shell
