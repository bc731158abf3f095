#pragma once
// A session as a front end has it: started up in the language the machine's settings hold (or
// the system's, when they hold none), its window shown, and what it asked for taken.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "fixture.h"
#include "session/session.h"

namespace zi::test {

struct Front {
  MemorySettings settings;
  FixedLocale locale;
  FakeCounter counter;
  Session session{settings, locale, counter};

  explicit Front(const char* systemLanguage = "English", std::uint64_t seed = 5) : locale(systemLanguage) {
    session.StartUp(seed);
    session.ShowWindow();
    session.TakeEvents();
  }

  Outcome Do(const Action& a) { return session.Apply(a).outcome; }
  // Script lines carried out one by one; the first refused one fails the test.
  void Run(std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
      std::string error;
      ASSERT_TRUE(session.RunLine(line, error)) << line << ": " << error;
    }
  }
  // Started, and player 1's first roll walked: the panels come alive after a walk.
  void Started() {
    Do(act::PressStart{});
    session.ForceDice(1, 2);
    Do(act::PressRoll{});
    session.RunMoves();
  }

  std::vector<StoryEvent> Story() const {
    const auto story = session.GameStory();
    return {story.begin(), story.end()};
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const StoryEvent& e : session.GameStory()) lines.push_back(session.StoryLine(e));
    return lines;
  }
  bool Told(StoryKind kind) const {
    for (const StoryEvent& e : session.GameStory()) {
      if (e.kind == kind) return true;
    }
    return false;
  }
};

}  // namespace zi::test
