#pragma once
// The running game's journal on the disk, so that a game outlives the program: the state folder
// by the XDG rules, a lock so that one window alone writes it, and the writes themselves.
#include <QLockFile>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/commands.h"
#include "texts/texts.h"

namespace zi::shell {

// $XDG_STATE_HOME/zembaron or ~/.local/state/zembaron (a relative XDG_STATE_HOME is ignored, as
// the XDG rules say); empty when there is no usable one.
QString UserStateFolder();

// Files larger than this are refused before they are read: no game comes near it. The text
// driver refuses the same.
constexpr qint64 kMaxGameFileBytes = static_cast<qint64>(kMaxSavedGameBytes);

// The whole text of a game file, or why it cannot be read, said in `language`: only a regular
// file (or a link to one) no larger than kMaxGameFileBytes is read.
struct GameFileText {
  std::string text;
  QString error;  // empty when `text` is the file's
};
GameFileText ReadGameFile(const QString& path, Language language = Language::English);

// Writes `text` as the whole file, atomically: every byte is checked and on the disk before the
// new file replaces the old one; on any failure the old file stays as it was.
bool WriteGameFile(const QString& path, const std::string& text, QString& error);

// Why the game is not kept, or what became of the game kept before, in parts that the window
// puts into the player's language: the text, the file or folder it is about, the system's own
// words, and what stands where a lock should be.
struct JournalTrouble {
  Text what = Text::Count;  // Count: no trouble
  QString path;
  QString detail;
  Text kind = Text::Count;  // for a lock that is not a file: what it is
  bool Any() const { return what != Text::Count; }
  std::string Said(Language language) const;
};

class JournalFile {
 public:
  explicit JournalFile(QString folder);
  virtual ~JournalFile();

  // Makes the folder and takes the lock; false, said once, when the journal cannot be kept.
  bool Open();
  bool Usable() const { return usable_; }
  // Whether the game kept there may be read back: also when the folder cannot be written, but
  // not while another window keeps it.
  bool Resumable() const { return resumable_; }
  QString CurrentPath() const { return folder_ + QStringLiteral("/current.zembaron"); }

  // The journal a previous run left, if any; a file that cannot be read is set aside.
  std::optional<std::string> ReadCurrent();
  QString PreviousPath() const { return folder_ + QStringLiteral("/previous.zembaron"); }
  // The game before the running one's New Game, if one is kept and can be read.
  std::optional<std::string> ReadPrevious() const;
  // Keeps a journal that could not be resumed as current.bad.zembaron, and says why once; then
  // SetAsideNote tells the player where it lies. When it cannot be moved there, nothing may be
  // written over it: the journal is given up for this run, Trouble says why, and the answer is
  // false, for the player to be told.
  bool SetAside(const QString& why);
  const JournalTrouble& SetAsideNote() const { return setAside_; }

  // Why the journal is not kept, when Open failed or a write did: for the player to read.
  const JournalTrouble& Trouble() const { return trouble_; }
  // Whether the file holds the game as it was last written; after a failed write it does not,
  // and the next write must be a whole one.
  bool Whole() const { return whole_; }

  // The writes are virtual so that a benchmark can stand a slow disk in for the real one. Each
  // answers whether it reached the disk; a failed one leaves the old file whole.
  // Appends the lines of one action and waits until they are on the disk.
  virtual bool Append(const std::vector<std::string>& lines);
  // Replaces the journal whole, atomically.
  virtual bool Replace(const std::string& script);
  // A new game: the journal so far becomes the previous game's, then the new one is written.
  virtual bool Begin(const std::string& script);

 private:
  void GiveUp(JournalTrouble why);
  bool Failed(JournalTrouble why);
  bool Kept();
  bool TakeLock();
  bool Rotate();

  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  bool usable_ = false;
  bool warned_ = false;
  bool whole_ = true;
  bool resumable_ = false;
  // The game before could not become the previous one: until it does, every write is a New
  // Game's, so that the file it lies in is never written over.
  bool rotationDue_ = false;
  JournalTrouble trouble_;
  JournalTrouble setAside_;
};

}  // namespace zi::shell
