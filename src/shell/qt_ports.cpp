#include "shell/qt_ports.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QtGlobal>

#include "session/commands.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

bool HoldsNul(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(QtSettingsStore::kMaxFileBytes + 1).contains('\0');
}

}  // namespace

QString UserConfigFolder() {
  const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!config.isEmpty() && QDir::isAbsolutePath(config)) return QDir::cleanPath(config);
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty() && QDir::isAbsolutePath(home)) return QDir::cleanPath(home + "/.config");
  return {};
}

QString QtSettingsStore::Unusable() const {
  // QFileInfo follows links: a link to a regular file is used as the file it points to, and
  // saving replaces that file, so the link stays.
  const QFileInfo file(path_);
  // A link that leads nowhere, or round in a loop, is no regular file either: saving would
  // put a file in the link's place.
  if (!file.exists()) return file.isSymLink() ? Told() + QStringLiteral(" is a link that leads to no file") : QString();
  if (!file.isFile()) return Told() + " is not a regular file";
  if (file.size() > kMaxFileBytes) return Told() + " is larger than 1 MiB";
  return {};
}

// The path as it may be told on standard error: it is the user's, and may hold anything.
QString QtSettingsStore::Told() const {
  const QByteArray path = path_.toUtf8();
  return QString::fromStdString(EscapeForMessage(std::string_view(path.constData(), static_cast<std::size_t>(path.size())), 4096));
}

QSettings* QtSettingsStore::Settings(std::string_view app) {
  if (!opened_) {
    opened_ = true;
    const QString folder = UserConfigFolder();
    if (folder.isEmpty()) {
      unusable_ = QStringLiteral(
          "no folder for settings (neither XDG_CONFIG_HOME nor HOME is an absolute path)");
    } else {
      path_ = folder + '/' + Q(app) + QStringLiteral(".conf");
      // Checked before QSettings opens the file: it reads the whole file at once, and a FIFO
      // would keep it waiting for ever.
      unusable_ = Unusable();
      if (unusable_.isEmpty()) settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
      // A file that cannot be read whole would lose what could not be read when written back:
      // what could be read is used, and the file stays as it is. QSettings parses on the first
      // look, and takes NUL bytes in without a word, though it would not write them back.
      if (settings_) {
        settings_->allKeys();
        if (settings_->status() != QSettings::NoError || HoldsNul(path_)) {
          unusable_ = Told() + QStringLiteral(" cannot be read whole, so the game leaves it as it is");
          KeepForThisRun(unusable_);
        }
      }
    }
  }
  return settings_.get();
}

void QtSettingsStore::KeepForThisRun(const QString& why) {
  if (warned_) return;
  warned_ = true;
  qWarning("zembaron: %s: the settings are kept for this run only", qPrintable(why));
}

std::optional<std::string> QtSettingsStore::Read(std::string_view app, std::string_view section,
                                                 std::string_view key) {
  QSettings* settings = Settings(app);
  const QString path = Q(section) + '/' + Q(key);
  if (const auto kept = forThisRun_.find(path); kept != forThisRun_.end()) return kept->second;
  if (settings == nullptr || !settings->contains(path)) return std::nullopt;
  return settings->value(path).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view value) {
  // Unchanged values are not written: a start that changes nothing leaves the file alone.
  if (Read(app, section, key) == std::optional<std::string>(value)) return;
  QSettings* settings = Settings(app);
  const QString path = Q(section) + '/' + Q(key);
  QString why = unusable_;
  if (settings != nullptr && why.isEmpty() && settings->status() == QSettings::NoError) {
    // The file may have been replaced since it was read.
    why = Unusable();
    if (why.isEmpty()) {
      settings->setValue(path, Q(value));
      settings->sync();
      if (settings->status() == QSettings::NoError) {
        forThisRun_.erase(path);
        return;
      }
      why = QStringLiteral("cannot write ") + Told();
    }
  }
  forThisRun_[path] = std::string(value);
  KeepForThisRun(why);
}

std::string QtLocale::UserLanguage() {
  const QLocale::Language language = QLocale::system().language();
  if (language == QLocale::AnyLanguage || language == QLocale::C) return {};
  return QLocale::languageToString(language).toStdString();
}

}  // namespace zi::shell
