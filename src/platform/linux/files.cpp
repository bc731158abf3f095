#include "platform/files.h"

#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

}  // namespace zi::platform
