#pragma once
// The story told since start-up: what the rules told, collected after every call, cut back by
// an undo, and read by the log, the chart and the standings.
#include <cstddef>
#include <span>
#include <vector>

#include "model/story.h"

namespace zi {

class StoryBook {
 public:
  // Moves what the rules told into the book, unless the book is deaf: a replay for an undo
  // tells again what has been told already.
  void Take(std::vector<StoryEvent>& told);
  void Deafen(bool deaf) { deaf_ = deaf; }

  std::span<const StoryEvent> All() const { return events_; }
  std::size_t Size() const { return events_.size(); }
  // From the opening of the latest set-up panel on: the game in play.
  std::span<const StoryEvent> GameStory() const;

  // Keeps the first `size` events; the rest are kept apart as what the last undo took out.
  void CutBack(std::size_t size);
  std::span<const StoryEvent> Undone() const { return undone_; }
  void Clear() { events_.clear(); }
  // Keeps the first `size` events, as if the rest had never been told.
  void Truncate(std::size_t size) {
    if (size < events_.size()) events_.resize(size);
  }

 private:
  std::vector<StoryEvent> events_;
  std::vector<StoryEvent> undone_;
  bool deaf_ = false;
};

}  // namespace zi
