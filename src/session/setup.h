#pragma once
// From nothing to the first roll: start-up, New Game, the set-up panel and Start Game.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"

namespace zi {

// The rules' part of start-up, up to and including the first New Game, in the stored language
// or, with none stored, the system's. The front end then places the window and calls
// ShowMainWindow.
void StartUp(Game& g, std::uint64_t seed, std::optional<Language> storedLanguage = std::nullopt);
void ShowMainWindow(Game& g);

void NewGame(Game& g);                              // cmdNewGame
void ChoosePlayerCount(Game& g, int count);         // Odabir(count) clicked
void NameBoxFocus(Game& g, int player);             // Ime_ID(player) got the focus
void SetNameBoxText(Game& g, int player, std::string_view text);  // its text is replaced
bool NameBoxHolds(const Game& g, int player, std::string_view text);  // as the box would fit it
// What a name box keeps of a text typed or pasted into it: no control characters, no marks that
// turn the direction of text, no line separators, and as many letters as it holds. The window
// and the text driver type through it alike, and a journal records what it kept.
std::string NameBoxText(std::string_view typed);
void StartGame(Game& g);                            // cmdStartGame

// cmdHelp shows the help panel, its OK hides it; nothing else changes.
void ShowHelp(Game& g, bool visible);

constexpr Money StartingMoney(int playerCount) { return 4500 - 500 * playerCount; }

}  // namespace zi
