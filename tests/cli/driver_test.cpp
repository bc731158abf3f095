// A muted driver (random play's) must play exactly the game a speaking one plays, take every
// event as it comes, and write nothing but what `show` is asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/driver.h"

namespace zi::cli {
namespace {

// The lines `show` writes: its JSON objects.
std::string ShownLines(const std::string& transcript) {
  std::istringstream in(transcript);
  std::string shown;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.front() == '{') shown += line + '\n';
  }
  return shown;
}

TEST(Driver, MutedPlaysTheSameGameWritesOnlyWhatIsShownAndLeavesNoEvents) {
  int scripts = 0;
  std::size_t spokenOnly = 0;
  for (const auto& entry : std::filesystem::directory_iterator(ZEMBARON_GOLDEN_DIR)) {
    if (entry.path().extension() != ".zs") continue;
    ++scripts;
    std::uint64_t seed = 7;
    std::filesystem::path seedFile = entry.path();
    if (std::ifstream in(seedFile.replace_extension(".seed")); in) in >> seed;
    std::ifstream script(entry.path(), std::ios::binary);
    std::ostringstream spoken;
    std::ostringstream silent;
    Driver speaking(spoken, seed);
    Driver muted(silent, seed);
    muted.Mute();
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
      ++number;
      const std::string where = entry.path().filename().string() + " line " + std::to_string(number);
      std::string spokenError;
      std::string silentError;
      const bool spokenOk = speaking.Execute(line, spokenError);
      ASSERT_EQ(muted.Execute(line, silentError), spokenOk) << where;
      ASSERT_EQ(silentError, spokenError) << where;
      ASSERT_EQ(StateJson(muted.session()), StateJson(speaking.session())) << where;
      ASSERT_TRUE(muted.session().PendingEvents().empty()) << where;
    }
    EXPECT_EQ(silent.str(), ShownLines(spoken.str())) << entry.path().filename();
    spokenOnly += spoken.str().size() - silent.str().size();
  }
  EXPECT_GT(scripts, 30);
  EXPECT_GT(spokenOnly, 10000u) << "the scripts' messages, walks and refusals";
}

}  // namespace
}  // namespace zi::cli
