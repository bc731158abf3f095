#pragma once
// The platform's side of the rules' ports: QSettings for the language setting, QLocale for the
// system's language.
#include <QSettings>
#include <map>
#include <memory>

#include "session/types.h"

namespace zi::shell {

// The user's settings file, $XDG_CONFIG_HOME/ZembaronINT.conf or ~/.config/ZembaronINT.conf
// (a relative XDG_CONFIG_HOME is ignored, as the XDG rules say). A store that cannot be read or
// written never stops the game: what cannot be saved is kept for the run, and said once.
// Only a regular file (or a link to one) is ever read or written: a FIFO, a device, a folder or
// a file larger than kMaxFileBytes counts as missing and is left untouched. A file that cannot be
// read whole (a line that is no setting, an unfinished section, garbage) gives what could be read
// of it and is never written: writing it back would drop the rest. A value is written only when
// it differs from the stored one.
class QtSettingsStore final : public SettingsStore {
 public:
  static constexpr qint64 kMaxFileBytes = 1024 * 1024;

  std::optional<std::string> Read(std::string_view app, std::string_view section,
                                  std::string_view key) override;
  void Write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;

 private:
  // The open store, or nullptr when the file must not be used.
  QSettings* Settings(std::string_view app);
  // Why the file at path_ must not be read or written now; empty when it may.
  QString Unusable() const;
  // The file's path escaped for standard error.
  QString Told() const;
  void KeepForThisRun(const QString& why);

  bool opened_ = false;
  bool warned_ = false;
  QString path_;
  QString unusable_;
  std::unique_ptr<QSettings> settings_;
  std::map<QString, std::string> forThisRun_;
};

// The folder of the user's settings by the XDG rules; empty when there is no usable one.
QString UserConfigFolder();

class QtLocale final : public LocaleInfo {
 public:
  std::string UserLanguage() override;
};

}  // namespace zi::shell
