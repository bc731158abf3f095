#pragma once
// The game log's own window beside the board: the story of the game in play, a line per event
// grouped under each turn, and the capital chart. It follows the game after every action and
// every frame of a walk, appending only what is new; it is built anew when the story was taken
// back (undo), replaced (a game opened or resumed, New Game) or the language changed.
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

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
  // `game` answers the game in play, `serial` a number that changes whenever the window's
  // game object is replaced by another.
  LogWindow(QWidget* owner, std::function<const Session&()> game, std::function<unsigned()> serial);
  ~LogWindow() override;

  // Brings the log up to the game. With `frame`, only when the story has grown or shrunk: a
  // walk's frame costs a comparison, not a look at the story.
  void Follow(bool frame = false);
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
  void hideEvent(QHideEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Rebuild(const Session& s, std::span<const StoryEvent> story);
  void Append(const Session& s, std::span<const StoryEvent> events);
  // Whether the list's first `count` lines tell the first `count` events of `story`.
  bool Shows(std::span<const StoryEvent> story, std::size_t count) const;
  void Reword(Language language);
  void RefreshChart();

  std::function<const Session&()> game_;
  std::function<unsigned()> serial_;
  QTabWidget* tabs_;
  view::StoryLogList* list_;
  SkinButton* copy_;
  QWidget* chartPage_;
  QVBoxLayout* chartLayout_;
  view::CapitalChart* chart_ = nullptr;

  // What the list shows: which game object, from where in its story, in which language, and a
  // fingerprint of each event it shows a line for, so that an undo only takes the undone lines
  // away and an append knows that the lines before it still stand.
  bool stale_ = true;
  unsigned shownSerial_ = 0;
  std::size_t shownStart_ = 0;
  std::size_t shownStorySize_ = 0;
  std::vector<std::uint64_t> shownEvents_;
  Language shownLanguage_ = Language::English;
  bool chartStale_ = true;
};

}  // namespace zi::shell
