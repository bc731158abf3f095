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

GameFileText ReadGameFile(const QString& path) {
  // Checked before opening: a FIFO would keep the window waiting for ever, and an enormous
  // file is no game.
  const QFileInfo info(path);
  if (!info.exists()) {
    // A link that leads nowhere, or round in a loop: the system's own words say which.
    if (info.isSymLink()) {
      if (const QString why = platform::WhyLinkLeadsNowhere(path); !why.isEmpty()) return {{}, path + QStringLiteral(": ") + why};
    }
    return {{}, path + QStringLiteral(": no such file")};
  }
  if (!info.isFile()) return {{}, path + QStringLiteral(": not a regular file")};
  if (info.size() > kMaxGameFileBytes) return {{}, path + QStringLiteral(": larger than 8 MiB, no saved game")};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{}, path + QStringLiteral(": ") + file.errorString()};
  // Read with the cap again: the file may have grown since it was looked at.
  const QByteArray bytes = file.read(kMaxGameFileBytes + 1);
  if (bytes.size() > kMaxGameFileBytes) return {{}, path + QStringLiteral(": larger than 8 MiB, no saved game")};
  return {bytes.toStdString(), {}};
}

bool WriteGameFile(const QString& path, const std::string& text, QString& error) {
  // Unbuffered, so that a full disk answers the write itself, not a flush nobody checks; then
  // synced, so that what replaces the old file is on the disk and not only promised.
  QSaveFile file(path);
  const auto fail = [&](const QString& why) {
    error = path + QStringLiteral(": ") + why;
    file.cancelWriting();
    return false;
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
  return true;
}

JournalFile::JournalFile(QString folder) : folder_(std::move(folder)) {}

JournalFile::~JournalFile() = default;

void JournalFile::GiveUp(const QString& why) {
  usable_ = false;
  trouble_ = why;
  if (warned_) return;
  warned_ = true;
  qWarning("zembaron: %s: the game goes on without being kept for the next start", qPrintable(why));
}

// A write that did not reach the disk: the file keeps what it held, the game goes on unkept,
// and the next write tries the whole game again.
bool JournalFile::Failed(const QString& why) {
  if (whole_) qWarning("zembaron: %s: the game goes on without being kept until the disk takes it", qPrintable(why));
  whole_ = false;
  trouble_ = why;
  return false;
}

// The file holds the whole game again.
bool JournalFile::Kept() {
  whole_ = true;
  trouble_.clear();
  return true;
}

bool JournalFile::Open() {
  if (folder_.isEmpty()) {
    GiveUp(QStringLiteral("no state folder (neither XDG_STATE_HOME nor HOME is an absolute path)"));
    return false;
  }
  if (!QDir().mkpath(folder_)) {
    GiveUp(QStringLiteral("cannot make the folder ") + folder_);
    return false;
  }
  lock_ = std::make_unique<QLockFile>(folder_ + QStringLiteral("/current.lock"));
  // A lock left by a killed window is taken over, its process being gone; a live window's
  // lock is never taken, however old its file (QLockFile holds a lock on it as well).
  if (!lock_->tryLock(0)) {
    const bool held = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    resumable_ = !held;
    GiveUp(held ? QStringLiteral("another window of the game is keeping its game in ") + folder_
                : QStringLiteral("cannot lock ") + folder_ + QStringLiteral("/current.lock"));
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
    GiveUp(QStringLiteral("the kept game in ") + CurrentPath() + QStringLiteral(" could not be resumed (") + why +
           QStringLiteral(") nor moved to ") + bad + QStringLiteral(": ") + current.errorString());
    return false;
  }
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
    return Failed(QStringLiteral("cannot write ") + CurrentPath() + QStringLiteral(": ") + why);
  }
  return true;
}

bool JournalFile::Replace(const std::string& script) {
  if (!usable_) return false;
  QString error;
  if (!WriteGameFile(CurrentPath(), script, error)) return Failed(QStringLiteral("cannot write ") + error);
  return Kept();
}

bool JournalFile::Begin(const std::string& script) {
  if (!usable_) return false;
  const QString previous = folder_ + QStringLiteral("/previous.zembaron");
  // The new game is written first, beside; only once it is on the disk does the old one become
  // the previous game. A full disk leaves both as they were.
  const QString fresh = folder_ + QStringLiteral("/current.new.zembaron");
  QString error;
  if (!WriteGameFile(fresh, script, error)) return Failed(QStringLiteral("cannot write ") + error);
  if (QFileInfo::exists(CurrentPath())) {
    QFile::remove(previous);
    QFile::rename(CurrentPath(), previous);
  }
  if (!QFile::rename(fresh, CurrentPath())) return Failed(QStringLiteral("cannot rename ") + fresh);
  return Kept();
}

}  // namespace zi::shell
