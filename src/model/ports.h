#pragma once
// What the platform provides to the rules: the settings store and the system's language.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zi {

// Where the game's settings are kept.
inline constexpr std::string_view kAppName = "ZembaronINT";
inline constexpr std::string_view kSettingsSection = "Settings";
inline constexpr std::string_view kLanguageKey = "LangM";

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // nullopt when the key is missing or cannot be read.
  virtual std::optional<std::string> Read(std::string_view app, std::string_view section,
                                          std::string_view key) = 0;
  // A write that fails is dropped: the game goes on with its choice for this run.
  virtual void Write(std::string_view app, std::string_view section, std::string_view key,
                     std::string_view value) = 0;
};

class LocaleInfo {
 public:
  virtual ~LocaleInfo() = default;
  // The English name of the user's language, such as "Croatian"; empty when unknown.
  virtual std::string UserLanguage() = 0;
};

// Settings held in memory for one run: the text driver and the tests keep nothing on disk.
class MemorySettings final : public SettingsStore {
 public:
  std::optional<std::string> Read(std::string_view app, std::string_view section,
                                   std::string_view key) override;
  void Write(std::string_view app, std::string_view section, std::string_view key,
             std::string_view value) override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

class FixedLocale final : public LocaleInfo {
 public:
  explicit FixedLocale(std::string language = {}) : language_(std::move(language)) {}
  std::string UserLanguage() override { return language_; }

 private:
  std::string language_;
};

}  // namespace zi
