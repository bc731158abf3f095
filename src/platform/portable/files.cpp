#include "platform/files.h"

#include <QFile>
#include <QFileDevice>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace zi::platform {

QString WhyLinkLeadsNowhere(const QString& path) {
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) return {};
  return file.errorString();
}

// Qt has no means to put a file on the disk: what is written reaches the system, which keeps it
// across the end of the program but not necessarily across the end of the system. A QSaveFile's
// commit asks for the disk itself where the system allows.
QString SyncToDisk(QFileDevice& file) {
  if (!file.flush()) return file.errorString();
  return {};
}

QString AppendDurably(const QString& path, std::string_view text) {
  // Anything but a file in its place, a FIFO above all, is refused rather than waited on.
  if (const QFileInfo info(path); info.exists() && !info.isFile()) return QStringLiteral("not a regular file");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return file.errorString();
  for (std::size_t done = 0; done < text.size();) {
    const qint64 n = file.write(text.data() + done, static_cast<qint64>(text.size() - done));
    if (n <= 0) return file.errorString();
    done += static_cast<std::size_t>(n);
  }
  return {};
}

FileKind KindOf(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return FileKind::Link;
  if (!info.exists()) return FileKind::None;
  if (info.isDir()) return FileKind::Folder;
  return info.isFile() ? FileKind::Regular : FileKind::Other;
}

// Qt's own word: a lock whose file names no process is stale; one that names a process is
// taken as held, Qt's stale check having already passed over a process that is gone.
bool LockHeld(const QString& path) {
  qint64 pid = 0;
  QString host;
  QString app;
  return QLockFile(path).getLockInfo(&pid, &host, &app);
}

QString MakeFolder(const QString& path) {
  if (QDir().mkpath(path)) return {};
  return QFileInfo(path).exists() ? QStringLiteral("not a folder") : QStringLiteral("it cannot be made");
}

}  // namespace zi::platform
