#include "shell/journal_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtGlobal>

#include "platform/files.h"

namespace zi::shell {

QString UserStateFolder() {
  const QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (!state.isEmpty() && QDir::isAbsolutePath(state)) return QDir::cleanPath(state + "/zembaron");
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty() && QDir::isAbsolutePath(home)) return QDir::cleanPath(home + "/.local/state/zembaron");
  return {};
}

GameFileText ReadGameFile(const QString& path, Language language) {
  const auto because = [&](Text reason) { return GameFileText{{}, path + QStringLiteral(": ") + QString::fromUtf8(Tr(reason, language).data(), static_cast<qsizetype>(Tr(reason, language).size()))}; };
  // Checked before opening: a FIFO would keep the window waiting for ever, and an enormous
  // file is no game.
  const QFileInfo info(path);
  if (!info.exists()) {
    // A link that leads nowhere, or round in a loop: the system's own words say which.
    if (info.isSymLink()) {
      if (const QString why = platform::WhyLinkLeadsNowhere(path); !why.isEmpty()) return {{}, path + QStringLiteral(": ") + why};
    }
    return because(Text::GameFileMissing);
  }
  if (!info.isFile()) return because(Text::GameFileNotRegular);
  if (info.size() > kMaxGameFileBytes) return because(Text::SavedGameTooLarge);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, path + QStringLiteral(": ") + file.errorString()};
  // Read with the cap again: the file may have grown since it was looked at.
  const QByteArray bytes = file.read(kMaxGameFileBytes + 1);
  if (bytes.size() > kMaxGameFileBytes) return because(Text::SavedGameTooLarge);
  return {bytes.toStdString(), {}};
}

namespace {

// The whole of `text` written as the file at `path`, atomically; empty on success, else why not.
QString WriteWhole(const QString& path, const std::string& text) {
  // Unbuffered, so that a full disk answers the write itself, not a flush nobody checks; then
  // synced, so that what replaces the old file is on the disk and not only promised.
  QSaveFile file(path);
  const auto fail = [&](const QString& why) {
    file.cancelWriting();
    return why;
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(file.errorString());
  for (qint64 done = 0; done < static_cast<qint64>(text.size());) {
    const qint64 n = file.write(text.data() + done, static_cast<qint64>(text.size()) - done);
    if (n <= 0) return fail(file.errorString());
    done += n;
  }
  if (!file.flush() || file.error() != QFileDevice::NoError) return fail(file.errorString());
  if (const QString why = platform::SyncToDisk(file); !why.isEmpty()) return fail(why);
  if (!file.commit()) return fail(file.errorString());
  return {};
}

// What stands where a file should, in the player's words.
Text KindWord(platform::FileKind kind) {
  switch (kind) {
    case platform::FileKind::Folder: return Text::FileKindFolder;
    case platform::FileKind::Fifo: return Text::FileKindFifo;
    case platform::FileKind::Socket: return Text::FileKindSocket;
    case platform::FileKind::Device: return Text::FileKindDevice;
    case platform::FileKind::Link: return Text::FileKindLink;
    default: return Text::FileKindOther;
  }
}

}  // namespace

std::string JournalTrouble::Said(Language language) const {
  const std::string words = kind != Text::Count ? std::string(Tr(kind, language)) : detail.toStdString();
  return Format(what, language, {{"path", path.toStdString()}, {"detail", words}});
}

bool WriteGameFile(const QString& path, const std::string& text, QString& error) {
  const QString why = WriteWhole(path, text);
  if (why.isEmpty()) return true;
  error = path + QStringLiteral(": ") + why;
  return false;
}

JournalFile::JournalFile(QString folder) : folder_(std::move(folder)) {}

JournalFile::~JournalFile() = default;

void JournalFile::GiveUp(JournalTrouble why) {
  usable_ = false;
  trouble_ = std::move(why);
  if (warned_) return;
  warned_ = true;
  qWarning("zembaron: %s: the game goes on without being kept for the next start",
           trouble_.Said(Language::English).c_str());
}

// A write that did not reach the disk: the file keeps what it held, the game goes on unkept,
// and the next write tries the whole game again.
bool JournalFile::Failed(JournalTrouble why) {
  if (whole_) {
    qWarning("zembaron: %s: the game goes on without being kept until the disk takes it",
             why.Said(Language::English).c_str());
  }
  whole_ = false;
  trouble_ = std::move(why);
  return false;
}

// The file holds the whole game again.
bool JournalFile::Kept() {
  whole_ = true;
  trouble_ = {};
  return true;
}

bool JournalFile::Open() {
  if (folder_.isEmpty()) {
    GiveUp({Text::NotKeptNoFolder, {}, {}});
    return false;
  }
  if (const QString why = platform::MakeFolder(folder_); !why.isEmpty()) {
    GiveUp({Text::NotKeptFolderNotMade, folder_, why});
    return false;
  }
  return TakeLock();
}

// The lock is looked at before Qt's lock file touches it: QLockFile opens a lock it cannot
// create to read it, and a FIFO in its place would keep the start waiting for ever. What is not
// a regular file (a FIFO, a folder, a socket, a device, a link) is no window's lock: the game
// there is read back but not kept, and the player is told what stands in the way. Between the
// look and Qt's open something else may be put there; only a hostile process racing the start
// could do that, and the look is what the system offers short of writing the lock ourselves.
bool JournalFile::TakeLock() {
  const QString path = folder_ + QStringLiteral("/current.lock");
  if (const platform::FileKind kind = platform::KindOf(path);
      kind != platform::FileKind::None && kind != platform::FileKind::Regular) {
    resumable_ = true;
    GiveUp({Text::NotKeptLockNotAFile, path, {}, KindWord(kind)});
    return false;
  }
  lock_ = std::make_unique<QLockFile>(path);
  bool taken = lock_->tryLock(0);
  // Qt keeps a fresh lock it cannot read (empty, garbage) for that of a window still starting;
  // one that no live process holds is stale whatever it says, and is taken over. A live
  // window's lock is never taken, however old its file.
  if (!taken && lock_->error() == QLockFile::LockFailedError && !platform::LockHeld(path)) {
    lock_->removeStaleLockFile();
    taken = lock_->tryLock(0);
  }
  if (!taken) {
    const QLockFile::LockError lockError = lock_->error();
    const bool held = lockError == QLockFile::LockFailedError;
    lock_.reset();
    resumable_ = !held;
    GiveUp(held ? JournalTrouble{Text::NotKeptLockHeld, folder_, {}}
                : JournalTrouble{Text::NotKeptLockFailed, path,
                                 lockError == QLockFile::PermissionError ? QStringLiteral("Permission denied")
                                                                          : QStringLiteral("the system refused")});
    return false;
  }
  usable_ = true;
  resumable_ = true;
  return true;
}

std::optional<std::string> JournalFile::ReadCurrent() {
  // A link that leads nowhere is looked at too: it is set aside with its reason, not passed over.
  const QFileInfo current(CurrentPath());
  if (!resumable_ || (!current.exists() && !current.isSymLink())) return std::nullopt;
  GameFileText read = ReadGameFile(CurrentPath());
  if (!read.error.isEmpty()) {
    SetAside(read.error);
    return std::nullopt;
  }
  return std::move(read.text);
}

std::optional<std::string> JournalFile::ReadPrevious() const {
  if (!resumable_ || platform::KindOf(PreviousPath()) != platform::FileKind::Regular) return std::nullopt;
  GameFileText read = ReadGameFile(PreviousPath());
  if (!read.error.isEmpty()) return std::nullopt;
  return std::move(read.text);
}

bool JournalFile::SetAside(const QString& why) {
  if (!usable_) {
    // Nothing is written this run, so the kept game stays as it is; why was said at Open.
    qWarning("zembaron: the kept game cannot be resumed (%s), nor set aside; a new game starts",
             qPrintable(why));
    return false;
  }
  const QString bad = folder_ + QStringLiteral("/current.bad.zembaron");
  QFile::remove(bad);
  QFile current(CurrentPath());
  if (!current.rename(bad)) {
    // Left where it is, the next write of the new game would replace it unseen; given up, the
    // journal leaves it for the next start and the player hears why.
    GiveUp({Text::NotKeptNotSetAside, CurrentPath(), why + QStringLiteral("; ") + bad + QStringLiteral(": ") +
                                                         current.errorString()});
    return false;
  }
  setAside_ = {Text::KeptGameSetAside, bad, why};
  qWarning("zembaron: the kept game cannot be resumed (%s); it is kept as %s and a new game starts",
           qPrintable(why), qPrintable(bad));
  return true;
}

bool JournalFile::Append(const std::vector<std::string>& lines) {
  if (!usable_) return false;
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  // Appended and flushed before the window takes its next event: a crash or a kill loses at
  // most the action being applied. Replacing the file whole for every action would cost a
  // write of the whole game each time; an append costs one line.
  if (const QString why = platform::AppendDurably(CurrentPath(), text); !why.isEmpty()) {
    return Failed({Text::NotKeptWriteFailed, CurrentPath(), why});
  }
  return true;
}

bool JournalFile::Replace(const std::string& script) {
  if (!usable_) return false;
  // The game before still lies in the file: only a New Game's write, which moves it first, may
  // replace it.
  if (rotationDue_) return Begin(script);
  if (const QString why = WriteWhole(CurrentPath(), script); !why.isEmpty()) {
    return Failed({Text::NotKeptWriteFailed, CurrentPath(), why});
  }
  return Kept();
}

// The game in the file becomes the previous one, which it replaces; when anything but a file
// stands in the previous one's place, or the move fails, the game stays where it is.
bool JournalFile::Rotate() {
  const QString current = CurrentPath();
  if (platform::KindOf(current) == platform::FileKind::None) return true;
  const QString previous = PreviousPath();
  if (const platform::FileKind kind = platform::KindOf(previous);
      kind != platform::FileKind::None && kind != platform::FileKind::Regular && kind != platform::FileKind::Link) {
    return Failed({Text::NotKeptNoPrevious, previous, {}, KindWord(kind)});
  }
  QFile::remove(previous);
  QFile file(current);
  if (!file.rename(previous)) return Failed({Text::NotKeptNoPrevious, previous, file.errorString()});
  return true;
}

bool JournalFile::Begin(const std::string& script) {
  if (!usable_) return false;
  // The new game is written first, beside; only once it is on the disk does the old one become
  // the previous game. A full disk leaves both as they were.
  const QString fresh = folder_ + QStringLiteral("/current.new.zembaron");
  if (const QString why = WriteWhole(fresh, script); !why.isEmpty()) {
    return Failed({Text::NotKeptWriteFailed, fresh, why});
  }
  rotationDue_ = true;
  if (!Rotate()) {
    QFile::remove(fresh);
    return false;
  }
  rotationDue_ = false;
  QFile file(fresh);
  if (!file.rename(CurrentPath())) return Failed({Text::NotKeptWriteFailed, CurrentPath(), file.errorString()});
  return Kept();
}

}  // namespace zi::shell
