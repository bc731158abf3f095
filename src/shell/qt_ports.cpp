#include "shell/qt_ports.h"

#include <QLocale>

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

}  // namespace

QSettings& QtSettingsStore::Settings(std::string_view app) {
  if (!settings_) {
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Q(app));
  }
  return *settings_;
}

std::optional<std::string> QtSettingsStore::Read(std::string_view app, std::string_view section,
                                                 std::string_view key) {
  QSettings& settings = Settings(app);
  if (settings.status() != QSettings::NoError) return std::nullopt;
  const QString path = Q(section) + '/' + Q(key);
  if (!settings.contains(path)) return std::nullopt;
  return settings.value(path).toString().toStdString();
}

void QtSettingsStore::Write(std::string_view app, std::string_view section, std::string_view key,
                            std::string_view value) {
  QSettings& settings = Settings(app);
  settings.setValue(Q(section) + '/' + Q(key), Q(value));
  settings.sync();
}

std::string QtLocale::UserLanguage() {
  const QLocale::Language language = QLocale::system().language();
  if (language == QLocale::AnyLanguage || language == QLocale::C) return {};
  return QLocale::languageToString(language).toStdString();
}

}  // namespace zi::shell
