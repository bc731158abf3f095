#pragma once
// The platform's side of the rules' ports: QSettings for the language setting, QLocale for the
// system's language.
#include <QSettings>
#include <memory>

#include "session/types.h"

namespace zi::shell {

// The native settings store of the user, under the game's name (on Linux
// $XDG_CONFIG_HOME/ZembaronINT.conf). A store that cannot be read or written never stops the
// game: reads then answer nothing and writes are dropped.
class QtSettingsStore final : public SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view app, std::string_view section,
                                  std::string_view key) override;
  void Write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;

 private:
  QSettings& Settings(std::string_view app);
  std::unique_ptr<QSettings> settings_;
};

class QtLocale final : public LocaleInfo {
 public:
  std::string UserLanguage() override;
};

}  // namespace zi::shell
