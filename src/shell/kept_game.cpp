#include "shell/kept_game.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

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
  // A folder that cannot be written still gives back the game kept there, unkept from now on.
  if (!journal_->Open() && journal_->Resumable()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
  // A kept game that can be neither resumed nor set aside gives the journal up, so that the new
  // game is not written over it unseen: the player is told.
  const bool usable = journal_->Usable();
  const std::optional<std::string> text = journal_->ReadCurrent();
  if (!text) {
    if (usable && !journal_->Usable()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
    return;
  }
  std::unique_ptr<Session> fresh = host_.FreshGame();
  if (const auto error = fresh->LoadJournal(*text)) {
    if (!journal_->SetAside(QStringLiteral("line %1: %2").arg(error->line).arg(Q(error->reason)))) {
      TellNotKept(journal_->Trouble(), /*forGood=*/true);  // said once, if Open has not said it
    }
    return;
  }
  const Phase phase = fresh->State().phase;
  // A finished game stays as the previous one once this run records its first action; one
  // still being set up is no game to come back to.
  keepPreviousFirst_ = phase == Phase::Over;
  if (phase != Phase::Playing) return;
  host_.ReplaceGame(std::move(fresh));
  resumed_ = true;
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
void KeptGame::TellNotKept(const QString& why, bool forGood) {
  if (toldNotKept_) return;
  toldNotKept_ = true;
  const Language language = host_.Running().State().language;
  const Text text = forGood ? Text::JournalNotKeptHere : Text::JournalNotKept;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zembaron INT"),
                              Q(Format(text, language, {{"reason", why.toStdString()}})), QMessageBox::Ok,
                              &host_.Window());
  box->setObjectName("notKept");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);  // play goes on
  box->show();
}

std::optional<QString> KeptGame::Open(const QString& path) {
  const Language language = host_.Running().State().language;
  const GameFileText read = ReadGameFile(path);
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
    journal_->Begin(host_.Running().Script());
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
