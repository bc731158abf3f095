#include "cli/driver.h"

#include "cli/invariants.h"
#include "cli/script_reader.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "session/commands.h"


namespace zi::cli {

Driver::Driver(std::ostream& out, std::uint64_t seed)
    : out_(out), owned_(std::make_unique<Session>(settings_, locale_, counter_)), session_(owned_.get()) {
  session_->StartUp(seed);
  session_->ShowWindow();
  // What start-up wrote before the first command is not the script's doing.
  session_->TakeEvents();
}

Driver::Driver(std::ostream& out, Session& session, bool takeEvents)
    : out_(out), session_(&session), takeEvents_(takeEvents) {}

Driver::~Driver() = default;

// Runs every move that is set up, frame by frame without waiting, as the movement timer would.
void Driver::RunPendingMoves() {
  Session& s = *session_;
  while (s.State().moving) {
    s.BeginWalk();
    while (!s.WalkFrame()) {
    }
    Flush();
    const WalkReport& walk = s.LastWalk();
    if (!muted_) out_ << "walk: " << walk.from << " -> " << walk.to << ", " << walk.frames << " frames\n";
    s.FinishWalk();
    Flush();
  }
}

void Driver::PrintLog(bool on) {
  printLog_ = on;
  logged_ = session_->StorySize();
}

void Driver::Flush() {
  if (!takeEvents_) return;
  FlushMessages();
  if (!printLog_) return;
  // Undo takes the story back; what it took back was printed when it was told.
  const std::size_t size = session_->StorySize();
  if (size < logged_) logged_ = size;
  const std::span<const StoryEvent> story = session_->GameStory();
  const std::size_t first = size - story.size();
  for (std::size_t i = std::max(logged_, first); i < size; ++i) {
    // Names come from scripts and files: nothing of them reaches the terminal as a control.
    out_ << "log: " << EscapeForMessage(session_->StoryLine(story[i - first]), std::string::npos) << '\n';
  }
  logged_ = size;
}

void Driver::FlushMessages() {
  if (muted_) {
    session_->TakeEvents();
    return;
  }
  for (const Event& e : session_->TakeEvents()) {
    if (e.kind == Event::Kind::Beep) {
      out_ << "beep\n";
    } else if (e.kind == Event::Kind::Message) {
      out_ << "message: "
           << nlohmann::json(e.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
           << '\n';
    }
  }
}

bool Driver::Execute(std::string_view line, std::string& error) {
  Command command;
  if (!ParseCommand(line, command, error)) return false;
  if (!RunCommand(command, error)) return false;
  Flush();
  RunPendingMoves();
  Flush();
  return true;
}

bool Driver::RunCommand(const Command& command, std::string& error) {
  Session& s = *session_;
  switch (command.kind) {
    case Command::Kind::Blank: return true;
    case Command::Kind::Act: {
      const ApplyResult result = s.Apply(command.action);
      if (result.outcome == Outcome::NotShown) {
        error = result.control + " is not shown";
        return false;
      }
      if (result.outcome == Outcome::Disabled && !muted_) out_ << "ignored: " << result.control << " is disabled\n";
      return true;
    }
    case Command::Kind::Seed: s.Reseed(command.seed); return true;
    case Command::Kind::Dice: s.ForceDice(command.dice[0], command.dice[1]); return true;
    case Command::Kind::Deck: s.StackDeck(command.deck); return true;
    case Command::Kind::Boot:
      if (!s.Boot(static_cast<Language>(command.language))) {
        error = "startlanguage must come before the first action";
        return false;
      }
      s.TakeEvents();
      return true;
    case Command::Kind::Undo:
    case Command::Kind::Redo: {
      // What the step took back or put back, as the window's note under the message line says it.
      const bool undo = command.kind == Command::Kind::Undo;
      if ((undo ? s.Undo() : s.Redo()) && !muted_) {
        const nlohmann::json note = s.StepSaid(undo);
        out_ << "note: " << note.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
      }
      return true;
    }
    case Command::Kind::Show: {
      std::string json = StateJson(s, command.key);
      if (json.empty()) {
        error = "show knows no key '" + EscapeForMessage(command.key) + "'";
        return false;
      }
      Flush();
      out_ << json << '\n';
      return true;
    }
  }
  return true;
}

int Driver::Run(std::istream& in, std::ostream& err, bool check) {
  ScriptReader reader(in);
  std::string line;
  int number = 0;
  for (ScriptReader::Status status; (status = reader.Next(line)) != ScriptReader::Status::kEnd;) {
    if (status == ScriptReader::Status::kReadError) {
      out_.flush();
      err << "error: " << reader.ErrorText() << '\n';
      return 2;
    }
    ++number;
    if (status == ScriptReader::Status::kTooLong) {
      out_.flush();
      err << "error: line " << number << ": the line is longer than " << kMaxLineBytes << " bytes\n";
      return 2;
    }
    std::string error;
    if (!Execute(line, error)) {
      out_.flush();
      err << "error: line " << number << ": " << error << '\n';
      return 2;
    }
    if (!check) continue;
    const std::string broken = CheckInvariants(*session_);
    if (!broken.empty()) {
      out_.flush();
      err << "violation: line " << number << ": " << broken << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace zi::cli
