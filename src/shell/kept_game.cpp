#include "shell/kept_game.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include "session/commands.h"
#include "shell/journal_file.h"
#include "shell/part_widgets.h"

namespace zi::shell {
namespace {

const QString kExtension = QStringLiteral(".zembaron");

constexpr std::string_view kFolderKey = "GamesFolder";

// A name of the game's own for a copy saved today; the dialog lets the player change it.
QString SuggestedName() {
  return QStringLiteral("Zembaron %1").arg(QDate::currentDate().toString(Qt::ISODate)) + kExtension;
}

// The dialogs' Type column names a saved game as the desktop does where the game is installed
// (its file type's comment), also where it is not and the desktop would guess "plain text".
class GameFileTypes : public QFileIconProvider {
 public:
  explicit GameFileTypes(Language language) : language_(language) {}
  QString type(const QFileInfo& info) const override {
    if (info.isFile() && info.fileName().endsWith(kExtension, Qt::CaseInsensitive)) {
      return Q(Tr(Text::SavedGameType, language_));
    }
    return QFileIconProvider::type(info);
  }

 private:
  Language language_;
};

}  // namespace

KeptGame::KeptGame(WindowHost& host, SettingsStore& settings) : host_(host), settings_(settings) { host.Listen(*this); }

KeptGame::~KeptGame() = default;

void KeptGame::Keep(std::unique_ptr<JournalFile> journal) { journal_ = std::move(journal); }

// Where the file dialogs begin: the folder last used, else the user's documents, else home —
// never wherever the game was started from, nor a folder that is not there.
QString KeptGame::GamesFolder() {
  if (const auto kept = settings_.Read(kAppName, kSettingsSection, kFolderKey)) {
    const QString folder = QString::fromStdString(*kept);
    if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) return folder;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void KeptGame::RememberGamesFolder(const QString& file) {
  // The store writes only a value that changed.
  settings_.Write(kAppName, kSettingsSection, kFolderKey, QFileInfo(file).absolutePath().toStdString());
}

void KeptGame::Resume() {
  if (!journal_) return;
  // Whatever keeps the game from being kept is said in the window: the game goes on unkept, and
  // a folder that cannot be written still gives back the game kept there.
  if (!journal_->Open()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
  // A kept game that can be neither resumed nor set aside gives the journal up, so that the new
  // game is not written over it unseen: the player is told.
  const bool usable = journal_->Usable();
  const std::optional<std::string> text = journal_->ReadCurrent();
  if (!text) {
    if (usable && !journal_->Usable()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
    if (journal_->SetAsideNote().Any()) Tell(journal_->SetAsideNote());
    return;
  }
  std::unique_ptr<Session> fresh = host_.FreshGame();
  if (const auto error = fresh->LoadJournal(*text)) {
    if (!journal_->SetAside(Q(LoadReason(*error, host_.Running().State().language)))) {
      TellNotKept(journal_->Trouble(), /*forGood=*/true);  // said once, if Open has not said it
    } else {
      Tell(journal_->SetAsideNote());
    }
    return;
  }
  const Phase phase = fresh->State().phase;
  // A finished game stays as the previous one once this run records its first action; one
  // still being set up is no game to come back to.
  keepPreviousFirst_ = phase == Phase::Over;
  if (phase != Phase::Playing) return;
  host_.ReplaceGame(WithGameBefore(std::move(fresh)));
  resumed_ = true;
}

// The kept game with the game before its New Game behind it, so that Undo reaches that game
// after a new start as it did before the program ended: the previous game, New Game, then the
// kept journal's own lines after its set-up, replayed as one journal. It is taken only when it
// tells exactly the kept journal; otherwise (a game opened from a file, say) the kept game
// stands alone.
std::unique_ptr<Session> KeptGame::WithGameBefore(std::unique_ptr<Session> kept) {
  std::optional<std::string> before = journal_->ReadPrevious();
  if (!before) return kept;
  const std::string script = kept->Script();
  // The set-up a journal begins with ends in its rules line; the names before it are led by
  // their own command, so no name can be taken for it.
  const std::size_t rules = script.find("\nrules ");
  const std::size_t afterSetUp = rules == std::string::npos ? rules : script.find('\n', rules + 1);
  if (afterSetUp == std::string::npos) return kept;
  // A last line cut short was being written when the program ended: it is no line.
  before->resize(before->rfind('\n') == std::string::npos ? 0 : before->rfind('\n') + 1);
  // The kept game goes on from the previous one (its New Game was undone): nothing lies before.
  if (script.compare(0, before->size(), *before) == 0) return kept;
  std::unique_ptr<Session> joined = host_.FreshGame();
  if (joined->LoadJournal(*before + "newgame\n" + script.substr(afterSetUp + 1)) || joined->Script() != script) {
    return kept;
  }
  return joined;
}

// Why a kept or opened game was refused, in the player's language.
std::string KeptGame::LoadReason(const Session::LoadError& error, Language language) {
  const std::string reason =
      error.ask ? Format(Text::LoadRefused, language, {{"what", std::string(Tr(*error.ask, language))}}) : error.reason;
  if (error.line == 0) return reason;
  return Format(Text::KeptGameLineReason, language, {{"line", std::to_string(error.line)}, {"reason", reason}});
}

void KeptGame::SessionChanged(const SessionNews& news) {
  if (news.actionRecorded) {
    KeepUp(Change::Action);
  } else if (news.undone) {
    KeepUp(Change::Undo);
  } else if (news.redone) {
    KeepUp(Change::Redo);
  }
}

void KeptGame::KeepUp(Change change) {
  if (!journal_ || !journal_->Usable()) return;
  Session& game = host_.Running();
  const bool began = game.LastEntryBeganJournal() && change != Change::Undo;
  bool written = false;
  if (began || (!journalWritten_ && keepPreviousFirst_)) {
    written = journal_->Begin(game.Script());
  } else if (change != Change::Action || !journalWritten_ || !journal_->Whole()) {
    // After an undo the journal is shorter; a resumed one may end in a line cut short; after a
    // write that failed the file holds an older game.
    written = journal_->Replace(game.Script());
  } else {
    written = journal_->Append(game.LastEntryLines());
  }
  journalWritten_ = true;
  if (written) {
    toldNotKept_ = false;
  } else {
    TellNotKept(journal_->Trouble());
  }
}

// Said in the window, once for each time the disk stops taking the game; the game goes on.
void KeptGame::TellNotKept(const JournalTrouble& why, bool forGood) {
  if (toldNotKept_) return;
  toldNotKept_ = true;
  const Language language = host_.Running().State().language;
  const Text text = forGood ? Text::JournalNotKeptHere : Text::JournalNotKept;
  Tell(Q(Format(text, language, {{"reason", why.Said(language)}})));
}

void KeptGame::Tell(const JournalTrouble& what) { Tell(Q(what.Said(host_.Running().State().language))); }

// Every word on the keeping of the game goes into one notice beside the window, which play
// never waits on; what comes while it is open is added to it.
void KeptGame::Tell(const QString& text) {
  if (auto* open = host_.Window().findChild<QMessageBox*>(QStringLiteral("notKept"))) {
    open->setText(open->text() + QStringLiteral("\n\n") + text);
    open->show();
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zembaron INT"), text, QMessageBox::Ok, &host_.Window());
  box->setObjectName("notKept");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);  // play goes on
  // Before the window is up, the notice waits for it, so that it opens over the game.
  if (host_.Window().isVisible()) {
    box->show();
  } else {
    QTimer::singleShot(0, box, [box] { box->show(); });
  }
}

std::optional<QString> KeptGame::Open(const QString& path) {
  const Language language = host_.Running().State().language;
  const GameFileText read = ReadGameFile(path, language);
  if (!read.error.isEmpty()) {
    return Q(Format(Text::OpenFailed, language, {{"reason", EscapeForMessage(read.error.toStdString(), std::string::npos)}}));
  }
  std::unique_ptr<Session> fresh = host_.FreshGame();
  if (const auto error = fresh->LoadJournal(read.text)) {
    // The name is the file's, from outside: shown escaped, as everywhere.
    const std::string file = EscapeForMessage(QFileInfo(path).fileName().toStdString(), std::string::npos);
    const std::string reason = error->Said(language);
    if (error->line == 0) return Q(Format(Text::OpenFailed, language, {{"reason", file + ": " + reason}}));
    return Q(Format(Text::OpenFailedAt, language,
                    {{"file", file}, {"line", std::to_string(error->line)}, {"reason", reason}}));
  }
  host_.ReplaceGame(std::move(fresh));
  // The opened game is a new journal; the one before it is kept as the previous game.
  if (journal_ && journal_->Usable()) {
    if (journal_->Begin(host_.Running().Script())) {
      toldNotKept_ = false;
    } else {
      TellNotKept(journal_->Trouble());
    }
    journalWritten_ = true;
  }
  return std::nullopt;
}

std::optional<QString> KeptGame::SaveCopy(const QString& path) {
  QString error;
  if (WriteGameFile(path, host_.Running().Script(), error)) return std::nullopt;
  return Q(Format(Text::SaveFailed, host_.Running().State().language, {{"reason", error.toStdString()}}));
}

void KeptGame::OpenDialog() {
  if (host_.Busy()) {
    QApplication::beep();
    return;
  }
  const Language language = host_.Running().State().language;
  GameFileTypes types(language);
  QFileDialog dialog(&host_.Window(), Q(Tr(Text::OpenTitle, language)), GamesFolder(), Q(Tr(Text::FileFilter, language)));
  dialog.setIconProvider(&types);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  RememberGamesFolder(dialog.selectedFiles().constFirst());
  if (const auto error = Open(dialog.selectedFiles().constFirst())) {
    // Plain text: a file's name is no markup.
    QMessageBox box(QMessageBox::Warning, Q(Tr(Text::OpenTitle, language)), *error, QMessageBox::Ok, &host_.Window());
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

void KeptGame::SaveDialog() {
  if (host_.Busy()) {
    QApplication::beep();
    return;
  }
  const Language language = host_.Running().State().language;
  GameFileTypes types(language);
  QFileDialog dialog(&host_.Window(), Q(Tr(Text::SaveTitle, language)), GamesFolder(), Q(Tr(Text::FileFilter, language)));
  dialog.setIconProvider(&types);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kExtension.mid(1));
  dialog.selectFile(SuggestedName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  RememberGamesFolder(dialog.selectedFiles().constFirst());
  if (const auto error = SaveCopy(dialog.selectedFiles().constFirst())) {
    QMessageBox::warning(&host_.Window(), Q(Tr(Text::SaveTitle, language)), *error);
  }
}

}  // namespace zi::shell
