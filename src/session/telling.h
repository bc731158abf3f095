#pragma once
// The session's listeners are told what a call changed once the outermost call is done.
#include <algorithm>
#include <vector>

#include "session/session.h"


namespace zi {

class Session::Telling {
 public:
  explicit Telling(Session& session) : session_(session), outer_(session.tellingDepth_++ == 0) {
    if (!outer_) return;
    storyBefore_ = session.story_.Size();
    session.storyLow_ = storyBefore_;
    session.replaced_ = false;
    session.journalNews_ = {};
    languageBefore_ = session.game_->s.language;
  }
  ~Telling() {
    --session_.tellingDepth_;
    if (!outer_) return;
    // Before start-up the screen stands as the window is designed.
    if (session_.startedUp_) session_.screenStale_ = true;
    if (!outer_ || session_.listeners_.empty()) return;
    SessionNews news;
    news.eventsReady = !session_.game_->events.empty();
    news.storyKept = std::min(storyBefore_, session_.storyLow_);
    news.storyChanged = news.storyKept != storyBefore_ || session_.story_.Size() != storyBefore_;
    news.languageChanged = session_.game_->s.language != languageBefore_;
    news.gameReplaced = session_.replaced_;
    news.actionRecorded = session_.journalNews_.actionRecorded;
    news.undone = session_.journalNews_.undone;
    news.redone = session_.journalNews_.redone;
    // A listener may add or remove listeners while it is told.
    const std::vector<SessionListener*> told = session_.listeners_;
    for (SessionListener* listener : told) listener->SessionChanged(news);
  }
  Telling(const Telling&) = delete;
  Telling& operator=(const Telling&) = delete;

 private:
  Session& session_;
  bool outer_;
  std::size_t storyBefore_ = 0;
  Language languageBefore_ = Language::English;
};

}  // namespace zi
