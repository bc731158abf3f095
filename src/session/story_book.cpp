/*
 * Keeps every event the rules told, in order. GameStory searches back from the end for the latest
 * NewGame, and CutBack moves the tail after an undo point into undone_.
 */
#include "session/story_book.h"

namespace zi {

void StoryBook::Take(std::vector<StoryEvent>& told) {
  if (!deaf_) events_.insert(events_.end(), told.begin(), told.end());
  told.clear();
}

std::span<const StoryEvent> StoryBook::GameStory() const {
  std::size_t first = events_.size();
  while (first > 0 && events_[first - 1].kind != StoryKind::NewGame) --first;
  // Stepping back one place includes the NewGame event itself. With no NewGame at all, first is
  // already 0 and the whole book is returned.
  if (first > 0) --first;  // the set-up panel's opening belongs to it
  return std::span<const StoryEvent>(events_).subspan(first);
}

void StoryBook::CutBack(std::size_t size) {
  if (size > events_.size()) size = events_.size();
  undone_.assign(events_.begin() + static_cast<std::ptrdiff_t>(size), events_.end());
  events_.resize(size);
}

}  // namespace zi
