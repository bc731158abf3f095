#include "platform/files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QLockFile>
#include <filesystem>
#include <system_error>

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
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path.toStdU16String(), error);
  switch (status.type()) {
    case std::filesystem::file_type::not_found: return FileKind::None;
    case std::filesystem::file_type::regular: return FileKind::Regular;
    case std::filesystem::file_type::directory: return FileKind::Folder;
    case std::filesystem::file_type::fifo: return FileKind::Fifo;
    case std::filesystem::file_type::socket: return FileKind::Socket;
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return FileKind::Device;
    case std::filesystem::file_type::symlink: return FileKind::Link;
    default: return FileKind::Other;
  }
}

// Without the system's own lock to ask, Qt's word stands (it has passed over a process that
// is gone), except that a lock naming no process, or a program that is not this one, is no
// window's.
bool LockHeld(const QString& path) {
  qint64 pid = 0;
  QString host;
  QString app;
  if (!QLockFile(path).getLockInfo(&pid, &host, &app)) return false;
  return app == QCoreApplication::applicationName();
}

// The standard library's folders give the system's own words where Qt's give none.
QString MakeFolder(const QString& path) {
  std::error_code error;
  const std::filesystem::path folder(path.toStdU16String());
  std::filesystem::create_directories(folder, error);
  if (!error && !std::filesystem::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  return error ? QString::fromStdString(error.message()) : QString();
}

}  // namespace zi::platform
