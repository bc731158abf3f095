#include "model/game.h"

#include <utility>

namespace zi {

void Beep(Game& g) { g.events.push_back({Event::Kind::Beep, 0, {}}); }

void SetMessage(Game& g, std::string text) {
  if (g.ui.Tekst_poruke.text == text) return;
  g.ui.Tekst_poruke.text = std::move(text);
  g.events.push_back({Event::Kind::Message, 0, g.ui.Tekst_poruke.text});
}

void Request(Game& g, Event::Kind kind, int square) { g.events.push_back({kind, square, {}}); }

std::optional<std::string> MemorySettings::Read(std::string_view app, std::string_view section,
                                                std::string_view key) {
  const auto it = values_.find(std::string(app) + '/' + std::string(section) + '/' + std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemorySettings::Write(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
  values_[std::string(app) + '/' + std::string(section) + '/' + std::string(key)] = std::string(value);
}

}  // namespace zi
