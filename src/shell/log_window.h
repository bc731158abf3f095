#pragma once
// The game log's own window beside the board: the story of the game in play, a line per event
// grouped under each turn, and the capital chart. It follows what the session tells of every
// call: new lines are appended, lines an undo took back are taken away, and it is built anew for
// another game (opened, resumed, New Game) or another language. Closed, it only notes that it
// has to be built anew when it shows again.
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

class LogWindow : public QWidget {
  Q_OBJECT

 public:
  // `game` answers the session in play.
  LogWindow(QWidget* owner, std::function<const Session&()> game);
  ~LogWindow() override;

  // Brings the log up to the game after what the session told; `news` may sum up several calls.
  void Follow(const SessionNews& news);
  // Beside `main` on its screen: at its right, else at its left; where neither has room, the
  // main window moves towards the screen's left edge to make it, so that the log never covers
  // the board. Only on a screen too narrow for both does it lie at the screen's edge over it.
  void PlaceBeside(QWidget& main);
  void PlaceBeside(QWidget& main, const QRect& free);

  view::StoryLogList* List() const { return list_; }
  QTabWidget* Tabs() const { return tabs_; }
  // Made the first time the chart's tab is shown; nullptr before.
  view::CapitalChart* Chart() const { return chart_; }

 signals:
  void ToggleRequested();  // the log's own key, Ctrl+L, pressed inside it
  void ClosedByUser();

 protected:
  void closeEvent(QCloseEvent* event) override;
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
