#pragma once
// The game that outlives the program: the journal kept on the disk as the game goes, the game
// brought back from it at start-up, and saving a copy or opening a saved game.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "shell/window_part.h"

namespace zi::shell {

class JournalFile;
struct JournalTrouble;

class KeptGame final : public QObject, private SessionListener {
 public:
  KeptGame(WindowHost& host, SettingsStore& settings);
  ~KeptGame() override;

  void Keep(std::unique_ptr<JournalFile> journal);
  // At start-up: an unfinished game kept in the journal takes the running game's place.
  void Resume();
  bool Resumed() const { return resumed_; }

  // Replaces the running game with the one in `path` once the whole file has loaded; otherwise
  // leaves the game untouched and answers why, as the message the window shows.
  std::optional<QString> Open(const QString& path);
  // Writes the running game's journal to `path`; answers why not on failure.
  std::optional<QString> SaveCopy(const QString& path);
  // The same through the file dialogs, from the game menu and its keys; refused while busy.
  void OpenDialog();
  void SaveDialog();

 private:
  enum class Change { Action, Undo, Redo };
  void SessionChanged(const SessionNews& news) override;
  void KeepUp(Change change);
  // The game is not kept: for now (a write failed) or for this run (the folder cannot be written).
  void TellNotKept(const JournalTrouble& why, bool forGood = false);
  // A word to the player on the keeping of the game, in the one notice that says them all.
  void Tell(const JournalTrouble& what);
  void Tell(const QString& text);
  std::unique_ptr<Session> WithGameBefore(std::unique_ptr<Session> kept);
  static std::string LoadReason(const Session::LoadError& error, Language language);
  QString GamesFolder();
  void RememberGamesFolder(const QString& file);

  WindowHost& host_;
  SettingsStore& settings_;
  std::unique_ptr<JournalFile> journal_;
  bool resumed_ = false;
  bool toldNotKept_ = false;
  bool journalWritten_ = false;     // the file holds this game's journal and may be appended to
  bool keepPreviousFirst_ = false;  // the file holds a finished game, kept as the previous one
};

}  // namespace zi::shell
