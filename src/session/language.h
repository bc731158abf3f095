#pragma once
// The two languages: choosing one rewrites every fixed text and renames the squares, and tells
// the front end to remember it for the next start.
#include <string_view>

#include "model/game.h"

namespace zi {

// English and Croatian, the entries of the language list.
constexpr int kLanguageCount = 2;

// Selects the stored language in the language list, or the system's when none is stored.
void DetectLanguage(Game& g, std::optional<Language> stored);
// Combo1 clicked: applies the selected entry.
void ApplyLanguage(Game& g);
// Picks entry `index` of Combo1, as a click on it would.
void SelectLanguage(Game& g, int index);

// The stored value as a language: none (let the system decide) when missing or -1, English for
// anything that is not -1, 0 or 1.
std::optional<Language> ParseStoredLanguage(const std::optional<std::string>& stored);

}  // namespace zi
