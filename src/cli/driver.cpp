#include "cli/driver.h"

#include "cli/invariants.h"
#include "cli/script_reader.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <ostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "session/commands.h"


namespace zi::cli {

Driver::Driver(std::ostream& out, std::uint64_t seed)
    : out_(out), seed_(seed), owned_(std::make_unique<Session>(settings_, locale_, counter_)), session_(owned_.get()) {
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

int Driver::Run(std::istream& in, std::ostream& err, bool check, bool savedGame) {
  ScriptReader reader(in);
  std::string line;
  ScriptReader::Status status = savedGame ? ScriptReader::Status::kEnd : reader.Next(line);
  if (savedGame || (status == ScriptReader::Status::kLine && line.starts_with(kSavedGameFamily))) {
    // A saved game: taken or refused whole as the window takes or refuses it, then played.
    std::string text = savedGame ? std::string() : line + '\n';
    if (!ReadRest(in, text, err, reader)) return 2;
    if (const auto refused = SavedGameRefusal(text)) {
      out_.flush();
      err << "error: " << *refused << '\n';
      return 2;
    }
    std::istringstream game(std::string(SavedGameLines(text)));
    ScriptReader lines(game);
    return RunLines(lines, err, check);
  }
  return RunLines(reader, err, check, status, std::move(line));
}

// The rest of a saved game, at most as much as the window would read of one.
bool Driver::ReadRest(std::istream& in, std::string& text, std::ostream& err, const ScriptReader& reader) {
  std::streambuf* buffer = in.rdbuf();
  char chunk[16 * 1024];
  for (std::streamsize n; buffer != nullptr && (n = buffer->sgetn(chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(n));
    if (text.size() > kMaxSavedGameBytes) break;
  }
  if (const auto* file = dynamic_cast<const InputFile*>(buffer); file != nullptr && !file->Error().empty()) {
    out_.flush();
    err << "error: " << reader.ErrorText() << '\n';
    return false;
  }
  if (text.size() <= kMaxSavedGameBytes) return true;
  out_.flush();
  err << "error: " << Tr(Text::SavedGameTooLarge, session_->State().language) << '\n';
  return false;
}

// Why the window would refuse `text` as a saved game, said as the driver says errors; none when
// it opens it. The same load the window makes, on a session started as this one was.
std::optional<std::string> Driver::SavedGameRefusal(std::string_view text) const {
  MemorySettings settings;
  FixedLocale locale;
  SteadyCounter counter;
  Session fresh(settings, locale, counter);
  fresh.StartUp(seed_);
  fresh.ShowWindow();
  fresh.TakeEvents();
  const auto error = fresh.LoadJournal(text);
  if (!error) return std::nullopt;
  const std::string reason = EscapeForMessage(error->Said(session_->State().language), std::string::npos);
  return error->line == 0 ? reason : "line " + std::to_string(error->line) + ": " + reason;
}

int Driver::RunLines(ScriptReader& reader, std::ostream& err, bool check, std::optional<ScriptReader::Status> first,
                     std::string firstLine) {
  std::string line = std::move(firstLine);
  int number = 0;
  for (ScriptReader::Status status; (status = first ? *first : reader.Next(line)) != ScriptReader::Status::kEnd;) {
    first.reset();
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
