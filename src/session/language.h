#pragma once
// The two languages: choosing one rewrites every fixed text, renames the squares and is
// remembered for the next start.
#include <string_view>

#include "model/game.h"

namespace zi {

// English and Croatian, the entries of the language list.
constexpr int kLanguageCount = 2;

// Fills the language list and selects the stored language, or the system's when none is.
void DetectLanguage(Game& g);
// Combo1 clicked: applies the selected entry.
void ApplyLanguage(Game& g);
// Picks entry `index` of Combo1, as a click on it would.
void SelectLanguage(Game& g, int index);

// The stored value as a language index: -1 (let the system decide) when missing, English for
// anything that is not -1, 0 or 1.
int ParseStoredLanguage(const std::optional<std::string>& stored);

}  // namespace zi
