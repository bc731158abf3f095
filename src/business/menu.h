#pragma once
// The player's menu: opening it, choosing a square, what it offers and carrying it out.
#include <string_view>

#include "model/game.h"

namespace zi {

// Picture1(player) clicked; also reopens the menu after an operation or a paid debt.
void OpenPlayerMenu(Game& g, int player);
// Zastava(square) clicked.
void ChooseSquare(Game& g, int square);
// Which operations the menu offers for its player and the picked square.
void UpdateOperations(Game& g);
// Posao_op(option) clicked: it alone is chosen, and a purchase offers the amount box.
void ChooseOption(Game& g, Option option);
void ShowAmountBox(Game& g, Option option);
// A key typed into Cifra: answers the key, or 0 to swallow it.
int AmountKeyFilter(int key);
// Cifra selected whole, then `keys` typed through its key filter; kAmountBackspace deletes.
void TypeAmountKeys(Game& g, std::string_view keys);
// Cifra's text replaced, as a paste does: no key filter, but no more than the box holds.
void SetAmountText(Game& g, std::string_view text);
// Pays what the debtor can; one who paid anything sees his menu again, unless a token walks.
void SettleDebtsAndReopen(Game& g, int debtor);
// Prihvati_p clicked.
void ExecuteOperation(Game& g);

// Whether the menu's first option, buying (or taking out of mortgage), is offered to `player`
// for `square`.
bool BuyOffered(const GameState& s, int square, int player);
// The square the player on turn may buy in one click, as the menu would sell it to him: the
// bank's square his token stopped on, pickable in his menu, at its price and within his cash,
// with no walk, no open menu and no debt of his in the way. 0 when there is none.
int OneClickPurchase(const GameState& s);

// The square the menu's player may build on again in one click, as the menu would build it:
// the one he has just built on, with his menu open again and nothing else picked. 0 for none.
int OneClickBuild(const GameState& s);

// Whether `square` may be picked in `player`'s menu now.
bool Pickable(const GameState& s, int square, int player);
// Half the price and ten per cent more, in the game's arithmetic: 192 for a price of 350.
Money UnmortgageAmount(int price);
// What another player's mortgaged square is offered for: 5 % of its price.
Money MortgagedOfferAmount(int price);
// The number at the start of the amount box's text, after any blanks; 0 without digits.
Money ReadAmount(std::string_view text);
inline bool ClassicRules(const Game& g) { return g.s.rules == RuleSet::Classic; }

}  // namespace zi
