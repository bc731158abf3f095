#include "platform/files.h"

#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zi::platform {

QString WhyLinkLeadsNowhere(const QString& path) {
  // Non-blocking, so that a FIFO made there meanwhile cannot keep the window waiting.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int error = fd < 0 ? errno : 0;
  if (fd >= 0) ::close(fd);
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

QString SyncToDisk(QFileDevice& file) {
  if (::fsync(file.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
  return {};
}

QString AppendDurably(const QString& path, std::string_view text) {
  const QByteArray name = QFile::encodeName(path);
  // Non-blocking only so that a FIFO put in its place cannot hang the window.
  const int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK);
  int error = fd < 0 ? errno : 0;
  for (std::size_t done = 0; error == 0 && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fdatasync(fd) != 0) error = errno;
  if (fd >= 0) ::close(fd);
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

FileKind KindOf(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return errno == ENOENT ? FileKind::None : FileKind::Other;
  if (S_ISREG(st.st_mode)) return FileKind::Regular;
  if (S_ISDIR(st.st_mode)) return FileKind::Folder;
  if (S_ISFIFO(st.st_mode)) return FileKind::Fifo;
  if (S_ISSOCK(st.st_mode)) return FileKind::Socket;
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return FileKind::Device;
  if (S_ISLNK(st.st_mode)) return FileKind::Link;
  return FileKind::Other;
}

bool LockHeld(const QString& path) {
  // A running window's lock holds a lock of the system on the file (flock), which the system
  // lets go when the process ends however it ends: that, not what the file says, tells a live
  // lock from a stale one. Non-blocking and not through a link, so that nothing put in the
  // lock's place can keep the window waiting.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;
  struct stat st {};
  bool held = ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode);
  if (!held && ::flock(fd, LOCK_SH | LOCK_NB) != 0) held = true;
  ::close(fd);  // lets the probe's own lock go
  return held;
}

QString MakeFolder(const QString& path) {
  // Folder by folder from the top, so that the one that fails says why in the system's words.
  const QByteArray name = QFile::encodeName(path);
  for (qsizetype end = name.indexOf('/', 1);; end = name.indexOf('/', end + 1)) {
    const QByteArray part = end < 0 ? name : name.left(end);
    if (::mkdir(part.constData(), 0777) != 0) {
      int error = errno;
      struct stat st {};
      if (error == EEXIST) error = ::stat(part.constData(), &st) != 0 ? errno : (S_ISDIR(st.st_mode) ? 0 : ENOTDIR);
      if (error != 0) return QString::fromLocal8Bit(std::strerror(error));
    }
    if (end < 0) return {};
  }
}

}  // namespace zi::platform
