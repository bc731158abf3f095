#pragma once
// The text driver: one command per line, each doing what a player would do at the window.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/script_reader.h"
#include "session/commands.h"
#include "session/session.h"

namespace zi::cli {

class Driver {
 public:
  Driver(std::ostream& out, std::uint64_t seed);
  // A driver over a session that another front end has started; the events it leaves are that
  // front end's to take, unless `takeEvents`.
  Driver(std::ostream& out, Session& session, bool takeEvents);
  ~Driver();

  // Runs one line. On bad input returns false with `error` set; nothing of the line ran then.
  bool Execute(std::string_view line, std::string& error);

  // Runs every line of `in`; prints errors to `err` and answers the exit status: 0, or 2
  // after bad input. With `check`, the game's rules are checked after every line, and the
  // first one broken ends the run with status 1. A saved game (`savedGame`, or an input that
  // begins as a saved game does) is taken or refused whole, as the window takes or refuses it,
  // before it is played.
  int Run(std::istream& in, std::ostream& err, bool check = false, bool savedGame = false);

  // With the log on, every line of the game log is printed as "log: …" as it is told.
  void PrintLog(bool on);
  // For a caller that throws the transcript away (random play): the events are still taken
  // as they come, but no message, walk or refusal is written; `show` still answers.
  void Mute() { muted_ = true; }

  const Session& session() const { return *session_; }

 private:
  bool RunCommand(const Command& command, std::string& error);
  // Every line `reader` reads, the first one given when it has been read already.
  int RunLines(ScriptReader& reader, std::ostream& err, bool check,
               std::optional<ScriptReader::Status> first = std::nullopt, std::string firstLine = {});
  bool ReadRest(std::istream& in, std::string& text, std::ostream& err, const ScriptReader& reader);
  std::optional<std::string> SavedGameRefusal(std::string_view text) const;
  void Flush();
  void FlushMessages();
  void RunPendingMoves();

  std::ostream& out_;
  std::uint64_t seed_ = 0;
  MemorySettings settings_;
  FixedLocale locale_;
  SteadyCounter counter_;
  std::unique_ptr<Session> owned_;
  Session* session_;
  bool takeEvents_ = true;
  bool printLog_ = false;
  bool muted_ = false;
  std::size_t logged_ = 0;  // how much of the story has been printed
};

// The state as one JSON object, for `show`; with a key, an object of that key alone, or ""
// when there is no such key.
std::string StateJson(const Session& session, std::string_view key = {});

}  // namespace zi::cli
