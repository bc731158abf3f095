/*
 * Turns a stored setting or the system's user language into one of two languages, then applies the
 * choice to the game state. DetectLanguage goes through SelectLanguage, which sets the list index
 * and calls ApplyLanguage, so every path ends in the same writes: default player names, flagged
 * square names, the greeting, a board repaint request and a LanguageChosen event for the front
 * end.
 */
#include "session/language.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "session/setup.h"
#include "texts/texts.h"

namespace zi {
namespace {

// Each byte goes through unsigned char first, so bytes above 127 never reach tolower as negative
// values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void SetSquareNames(Game& g, Language language) {
  // Square 1 is skipped, and only squares with a flag get a name.
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (HasFlag(sq)) g.s.squareName[sq] = SquareName(sq, language);
  }
}

}  // namespace

std::optional<Language> ParseStoredLanguage(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  std::string_view text = *stored;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A blank value or one with trailing text, such as "1x", gives English, not the system's choice.
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return Language::English;
  // -1, as a start once stored it, lets the system decide again.
  if (value == -1) return std::nullopt;
  // Any other number, 0 or 2 or 7, is English.
  return value == 1 ? Language::Croatian : Language::English;
}

void DetectLanguage(Game& g, std::optional<Language> stored) {
  if (!stored) {
    // The search ignores case, so a system language such as "Croatian (Croatia)" gives Croatian.
    stored = Lower(g.locale.UserLanguage()).find("croatian") != std::string::npos ? Language::Croatian : Language::English;
  }
  SelectLanguage(g, static_cast<int>(*stored));
}

void SelectLanguage(Game& g, int index) {
  g.s.languageIndex = index;
  ApplyLanguage(g);
}

void ApplyLanguage(Game& g) {
  // Any index but 1 is English.
  const Language lang = g.s.languageIndex == 1 ? Language::Croatian : Language::English;
  g.s.language = lang;
  // Names the user typed, and all names once start-up is done, are left as they are.
  if (!g.s.startUpDone && g.s.nameEdit != NameEdit::Typed) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      SetNameBoxText(g, p, std::string(Tr(Text::DefaultPlayerName, lang)) + std::to_string(p));
    }
  }
  SetSquareNames(g, lang);
  // The menu's first option is written anew in the language: as the purchase it first offers.
  g.s.buyUnmortgages = false;
  SetMessage(g, std::string(Tr(Text::Greeting, lang)));
  RequestBoardStrips(g);
  Event chosen{Event::Kind::LanguageChosen};
  chosen.language = lang;
  g.events.push_back(std::move(chosen));
}

}  // namespace zi
