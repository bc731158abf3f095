#pragma once
// The two languages: choosing one rewrites every fixed text and renames the squares, and tells
// the front end to remember it for the next start.
#include <string_view>

#include "model/game.h"

namespace zi {

// English and Croatian, the entries of the language list.
constexpr int kLanguageCount = 2;

// The language list's entry a start takes when nothing is stored: the system's language.
constexpr int kSystemLanguage = -1;

// Selects the stored entry of the language list, or the system's language for kSystemLanguage.
void DetectLanguage(Game& g, int stored);
// Combo1 clicked: applies the selected entry.
void ApplyLanguage(Game& g);
// Picks entry `index` of Combo1, as a click on it would.
void SelectLanguage(Game& g, int index);

// The stored value as a language index: -1 (let the system decide) when missing, English for
// anything that is not -1, 0 or 1.
int ParseStoredLanguage(const std::optional<std::string>& stored);

}  // namespace zi
