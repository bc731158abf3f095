/*
 * Copies a game state onto a Screen of controls: what is visible and enabled, captions, pictures
 * and texts. WriteScreen runs the writers in a fixed order on every call. Two caches stored in the
 * Screen spare work. Texts that depend only on the language are rewritten only when ui.textsIn
 * differs from the state's language. The square panel is rewritten only when its five-value key
 * changes. Money figures are written into the strings already held, not built anew.
 */
#include "session/screen.h"

#include <string>

#include "business/menu.h"
#include "model/money.h"
#include "model/square_table.h"
#include "texts/texts.h"

namespace zi {
namespace {

// A value label of the information panels: a blank, then the amount with its own blank.
std::string Value(Money amount) { return ' ' + MoneyText(amount); }

// The texts that change only with the language, the squares' names among them.
void WriteLanguage(const GameState& s, Screen& ui) {
  const Language lang = s.language;
  auto tr = [lang](Text id) { return std::string(Tr(id, lang)); };
  // Each entry names itself in its own language, so the list is the same in both; entry 1 is the
  // one ApplyLanguage reads as Croatian.
  ui.Combo1.items = {"English", "Hrvatski"};
  ui.cmdNewGame.caption = tr(Text::CmdNewGame);
  ui.cmdHelp.caption = tr(Text::CmdHelp);
  ui.cmdRoll.caption = tr(Text::CmdRoll);
  ui.cmdNext.caption = tr(Text::CmdNext);
  ui.Odabir[2].caption = tr(Text::TwoPlayers);
  ui.Odabir[3].caption = tr(Text::ThreePlayers);
  ui.Odabir[4].caption = tr(Text::FourPlayers);
  ui.pravila.caption = tr(Text::ClassicRules);
  ui.Label10.text = tr(Text::MenuCash);
  ui.Label12.text = tr(Text::MenuDebt);
  ui.Frame5.text = tr(Text::MenuChooseBusiness);
  ui.Label13.text = tr(Text::MenuOnProperty);
  ui.Posao_op[2].caption = tr(Text::OpBuyBuilding);
  ui.Posao_op[3].caption = tr(Text::OpSellBuilding);
  ui.Posao_op[4].caption = tr(Text::OpMortgage);
  ui.Posao_op[5].caption = tr(Text::OpBankrupt);
  ui.Posao_op[6].caption = tr(Text::OpExitJail);
  ui.Label11.text = tr(Text::UtilityRentLine);
  ui.Label2[3].text = tr(Text::TransportFacility);
  ui.Frame4.text = tr(Text::TransportRents);
  ui.Label2[5].text = tr(Text::TransportDepend);
  ui.Label2[6].text = tr(Text::TransportFor1);
  ui.Label2[7].text = tr(Text::TransportFor2);
  ui.Label2[8].text = tr(Text::TransportFor3);
  ui.Label2[9].text = tr(Text::TransportFor4);
  ui.Frame3.text = tr(Text::CountryRents);
  ui.Label3.text = tr(Text::CountryProperty);
  ui.Label4.text = tr(Text::CountryGroup);
  ui.Label5.text = tr(Text::CountryHouse1);
  ui.Label6.text = tr(Text::CountryHouses2);
  ui.Label7.text = tr(Text::CountryHouses3);
  ui.Label8.text = tr(Text::CountryHouses4);
  ui.Label9.text = tr(Text::CountryHotel);
  ui.Frame2.text = tr(Text::CountryCost);
  ui.Label2[0].text = tr(Text::CostProperty);
  ui.Label2[1].text = tr(Text::CostHouse);
  ui.Label2[2].text = tr(Text::CostHotel);
  const std::string crlf = "\r\n";
  // Pieces 3 and 4 are joined with no line break between them.
  ui.lblHelp.text = tr(Text::HelpPiece1) + crlf + tr(Text::HelpPiece2) + crlf + tr(Text::HelpPiece3) +
                    tr(Text::HelpPiece4) + crlf + tr(Text::HelpPiece5);
  for (int p = 1; p <= kMaxPlayers; ++p) {
    ui.Picture1[p].t1 = tr(Text::TipPlayersMenu);
    ui.Picture1[p].t2 = tr(Text::TipTotalCapital);
    ui.Picture1[p].t3 = tr(Text::TipInJail);
  }
  // Flag tooltips copy the state's square names, so they are refreshed only when this function
  // runs, that is when the language differs from textsIn.
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (HasFlag(sq)) ui.Zastava[sq].toolTip = s.squareName[sq];
  }
  // Set last, this marks the texts as written for this language. WriteScreen skips this function
  // until the language changes again.
  ui.textsIn = static_cast<int>(lang);
}

// The screen is written after every command a script or random play gives, so its texts are
// written in place: no string is made only to be copied.
void WriteJailCounter(std::string& to, int turns) {
  // Fewer than one turn leaves the counter empty. Otherwise it shows one less than the count: 3
  // turns shows "# 2".
  if (turns < 1) {
    to.clear();
  } else {
    to.assign("# ").append(std::to_string(turns - 1));
  }
}


void WritePlayers(const GameState& s, Screen& ui) {
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // A panel keeps its design-time texts until its player first takes part in a game.
    const bool named = !s.playerName[p].empty();
    PlayerPanel& panel = ui.Picture1[p];
    panel.visible = PanelShown(s, p);
    panel.enabled = PanelEnabled(s, p);
    panel.picture = TokenPic(p);
    if (named) {
      panel.imee = s.playerName[p];
      WriteMoneyText(panel.kapital, s.capital[p]);
      WriteJailCounter(panel.jaile, s.jailTurns[p]);
    } else {
      panel.imee = "Label1";
      panel.kapital = "Label2";
      panel.jaile = "# 3";
    }
    Token& token = ui.Igracx[p - 1];
    // A token shows only while the game controls do, for a player in the game who is not bankrupt.
    token.visible = GameControlsShown(s) && p <= s.playerCount && s.bankrupt[p] == 0;
    token.picture = TokenPic(p);
    // The token is placed so that its anchor point, not its corner, sits on the player's current
    // coordinates.
    token.left = s.tokenCurX[p] - kTokenAnchorX;
    token.top = s.tokenCurY[p] - kTokenAnchorY;
    ui.Slicica[p].picture = TokenPic(p);
    ui.Slicica[p].visible = NameBoxShown(s, p);
    ui.Ime_ID[p].text = s.nameBox[p];
    ui.Ime_ID[p].visible = NameBoxShown(s, p);
  }
}

void WriteBoardControls(const GameState& s, Screen& ui) {
  const bool shown = GameControlsShown(s);
  ui.Shape3.visible = shown;
  // All four buttons take the common visibility first; Roll and Next are then overridden right
  // after the loop, so the order matters.
  for (Button* b : {&ui.cmdNewGame, &ui.cmdHelp, &ui.cmdRoll, &ui.cmdNext}) {
    b->visible = shown;
    b->enabled = MainButtonsEnabled(s);
  }
  ui.cmdRoll.visible = RollShown(s);
  ui.cmdNext.visible = NextShown(s);
  const int cp = s.currentPlayer;
  ui.Slika_tekuceg.visible = shown;
  // An empty name, as for current player 0 before a game, shows no picture.
  ui.Slika_tekuceg.picture = s.playerName[cp].empty() ? Pic::None : TokenPic(cp);
  ui.Ime_tekuceg.visible = shown;
  ui.Ime_tekuceg.text = s.playerName[cp];
  ui.Prva_kocka.visible = shown;
  ui.Druga_kocka.visible = shown;
  // A die value of 0 means nothing thrown, so no picture is shown.
  ui.Prva_kocka.picture = s.diceShown[0] == 0 ? Pic::None : DiePic(s.diceShown[0]);
  ui.Druga_kocka.picture = s.diceShown[1] == 0 ? Pic::None : DiePic(s.diceShown[1]);
  ui.Poruke.visible = shown;
  ui.Tekst_poruke.visible = shown;
  ui.Tekst_poruke.text = s.message;
}

void WriteSetupAndHelp(const GameState& s, Screen& ui) {
  ui.Picture3.visible = OnSetupPanel(s);
  // Only the button equal to playerCount is set; a count outside 2 to kMaxPlayers leaves all of
  // them clear.
  for (int k = 2; k <= kMaxPlayers; ++k) ui.Odabir[k].value = k == s.playerCount;
  ui.Combo1.listIndex = s.languageIndex;
  ui.pravila.value = s.rules == RuleSet::Classic;
  ui.cmdStartGame.visible = true;
  ui.picHelp.visible = s.helpShown;
  ui.zatvok.visible = GameControlsShown(s);
  ui.Objekti_h.visible = false;
  ui.Objekti_v.visible = false;
  for (Control& store : ui.Vlasnik_im) store.visible = false;
  for (Control& store : ui.Hipot_im) store.visible = false;
}

void WriteMenu(const GameState& s, Screen& ui) {
  const int m = s.menuPlayer;
  ui.Posao_podloga.visible = s.menuOpen;
  ui.Vlasnik_p.picture = TokenPic(m);
  ui.Ime_l.text = s.playerName[m];
  // Menu player 0 leaves cash and debt blank, though the picture and name are still written from
  // slot 0.
  if (m == 0) {
    ui.Gotovina_l.text.clear();
    ui.Dug_l.text.clear();
  } else {
    WriteMoneyText(ui.Gotovina_l.text, s.menuCash);
    WriteMoneyText(ui.Dug_l.text, s.menuDebt);
  }
  ui.Odabir_terena.text = s.pickedSquare == 0 ? std::string() : " " + s.squareName[s.pickedSquare];
  for (int o = 1; o <= kOptionCount; ++o) {
    ui.Posao_op[o].enabled = s.offered[o];
    // The chosen option is matched to a button by its integer value.
    ui.Posao_op[o].value = static_cast<int>(s.chosenOption) == o;
  }
  // The first option's caption is rewritten on every call, so it follows buyUnmortgages without
  // waiting for a language change.
  ui.Posao_op[1].caption = Tr(s.buyUnmortgages ? Text::OpUnmortgage : Text::OpBuyProperty, s.language);
  ui.Cifra.visible = s.amountShown;
  ui.Cifra.enabled = s.amountEditable;
  ui.Cifra.text = s.amountText;
}

// "−50" for what an option costs, "+60" for what it pays, written in place as the other
// figures are: the blank before a positive amount makes room for its sign.
void WriteFigure(std::string& to, Money amount) {
  // The magnitude is written first, so the character replaced is the one before its digits. The
  // minus is the three-byte U+2212, so a cost's text is two bytes longer than a payment's.
  WriteMoneyText(to, amount < 0 ? -amount : amount);
  to.replace(0, 1, amount < 0 ? "\u2212" : "+");
}

// What the purchase (or taking out of mortgage) would cost at the amount the menu proposes.
Money PurchaseCost(const GameState& s, int k, int m) {
  const int price = Board().price[k];
  // On a mortgaged square the owner pays UnmortgageAmount and any other player pays
  // MortgagedOfferAmount. An unmortgaged square costs its list price.
  if (s.mortgaged[k] == 1) return s.owner[k] == m ? UnmortgageAmount(price) : MortgagedOfferAmount(price);
  return price;
}

void WriteOptionFigures(const GameState& s, Screen& ui) {
  const int k = s.pickedSquare;
  const int m = s.menuPlayer;
  std::array<Money, kOptionCount + 1> figure{};
  if (k != 0) {
    // Costs are negative and payments positive. Selling returns half the house cost and mortgaging
    // half the price.
    figure[static_cast<int>(Option::Buy)] = -PurchaseCost(s, k, m);
    figure[static_cast<int>(Option::Build)] = -Money{Board().houseCost[k]};
    figure[static_cast<int>(Option::Sell)] = Board().houseCost[k] / 2;
    figure[static_cast<int>(Option::Mortgage)] = Board().price[k] / 2;
  }
  // A player holding a jail card keeps a zero figure here, so no fine is shown.
  if (m != 0 && s.jailCard[m] == 0) figure[static_cast<int>(Option::LeaveJail)] = -kJailFine;
  for (int o = 1; o <= kOptionCount; ++o) {
    // A zero figure stays hidden even for an offered option. With no square picked, Buy through
    // Mortgage are all 0.
    const bool shown = s.menuOpen && s.offered[o] && figure[o] != 0;
    ui.Posao_iznos[o].visible = shown;
    if (!shown) {
      ui.Posao_iznos[o].text.clear();
    } else {
      WriteFigure(ui.Posao_iznos[o].text, figure[o]);
    }
  }
}

// The one-click purchase stands beside the menu only while the menu would make it.
void WriteOneClick(const GameState& s, Screen& ui) {
  const int k = OneClickPurchase(s);
  ui.cmdBuy.visible = k != 0;
  if (k == 0) {
    ui.cmdBuy.caption.clear();
    return;
  }
  // The caption shows the list price, not the mortgage-dependent PurchaseCost the menu figure
  // uses.
  const std::string price = MoneyText(Board().price[k]);
  ui.cmdBuy.caption =
      Format(Text::BuyInOneClick, s.language, {{"square", TrimBlanks(s.squareName[k])}, {"price", TrimBlanks(price)}});
}

void WriteBuildAgain(const GameState& s, Screen& ui) {
  const int k = OneClickBuild(s);
  ui.cmdBuildAgain.visible = k != 0;
  if (k == 0) {
    ui.cmdBuildAgain.caption.clear();
    return;
  }
  const std::string cost = MoneyText(Board().houseCost[k]);
  // The fifth building is the hotel.
  const Text said = s.buildings[k] == kHotel - 1 ? Text::BuildHotelInOneClick : Text::BuildAgainInOneClick;
  ui.cmdBuildAgain.caption = Format(said, s.language,
                                    {{"square", TrimBlanks(s.squareName[k])}, {"price", TrimBlanks(cost)}});
}

// The information panels of the kinds the square is not stand empty.
void ClearOtherPanels(SquareKind kind, Screen& ui) {
  // A panel's controls are reset to their defaults whenever the square is not of that panel's
  // kind, so Go and the other kinds clear all three panels.
  if (kind != SquareKind::Country) {
    for (Label* l : {&ui.Grad_ID, &ui.Teren_v, &ui.Kuca_v, &ui.Hotel_v, &ui.Teren_r, &ui.Grupa_r, &ui.Kuca1_r,
                     &ui.Kuca2_r, &ui.Kuca3_r, &ui.Kuca4_r, &ui.Hotel_r}) {
      *l = {};
    }
    ui.Vlasnik_ID = {};
    ui.Hipoteka_ID = {};
  }
  if (kind != SquareKind::Transport) {
    ui.Sredstvo_SR = {};
    ui.Vlasnik_SR = {};
    ui.Hipoteka_SR = {};
  }
  if (kind != SquareKind::Utility) {
    ui.Naziv_VS = {};
    ui.Vlasnik_VS = {};
    ui.Hipoteka_VS = {};
  }
}

// The information panel of the square last clicked, as it stands now.
void WriteSquareInfo(const GameState& s, Screen& ui) {
  const int sq = s.infoSquare;
  // Written every time the screen is read, it is written anew only when what it shows changed.
  const std::array<int, 5> shows = {sq, sq > 0 ? s.owner[sq] : 0, sq > 0 ? s.mortgaged[sq] : 0,
                                     static_cast<int>(s.language), GameControlsShown(s) ? 1 : 0};
  if (shows == ui.infoShows) return;
  ui.infoShows = shows;
  // Square 0 counts as Go, so all three panels are hidden and cleared before the early return.
  const SquareKind kind = sq > 0 ? Square(sq).kind : SquareKind::Go;
  const bool shown = GameControlsShown(s) && sq > 0;
  ui.Info_terena.visible = shown && kind == SquareKind::Country;
  ui.Info_sredstva.visible = shown && kind == SquareKind::Transport;
  ui.Info_VS.visible = shown && kind == SquareKind::Utility;
  ClearOtherPanels(kind, ui);
  if (sq == 0) return;
  const std::string name = " " + s.squareName[sq];
  const Pic owner = OwnerPic(s.owner[sq]);
  const Pic mortgage = MortgagePic(s.mortgaged[sq]);
  const SquareTable& b = Board();
  switch (kind) {
    case SquareKind::Country:
      ui.Grad_ID.text = name;
      ui.Vlasnik_ID.picture = owner;
      ui.Hipoteka_ID.picture = mortgage;
      ui.Teren_v.text = Value(b.price[sq]);
      ui.Kuca_v.text = Value(b.houseCost[sq]);
      // The hotel's value is kHotel times the house cost.
      ui.Hotel_v.text = Value(kHotel * Money{b.houseCost[sq]});
      ui.Teren_r.text = Value(b.rent[0][sq]);
      // The group rent is twice the bare rent: 10 becomes 20.
      ui.Grupa_r.text = Value(2 * Money{b.rent[0][sq]});
      ui.Kuca1_r.text = Value(b.rent[1][sq]);
      ui.Kuca2_r.text = Value(b.rent[2][sq]);
      ui.Kuca3_r.text = Value(b.rent[3][sq]);
      ui.Kuca4_r.text = Value(b.rent[4][sq]);
      ui.Hotel_r.text = Value(b.rent[5][sq]);
      break;
    case SquareKind::Transport:
      ui.Sredstvo_SR.text = name;
      ui.Vlasnik_SR.picture = owner;
      ui.Hipoteka_SR.picture = mortgage;
      break;
    case SquareKind::Utility:
      ui.Naziv_VS.text = name;
      ui.Vlasnik_VS.picture = owner;
      ui.Hipoteka_VS.picture = mortgage;
      break;
    default: break;
  }
}

}  // namespace

void WriteScreen(const GameState& s, Screen& ui) {
  // Language texts are rewritten only when the language differs from the one last written.
  if (ui.textsIn != static_cast<int>(s.language)) WriteLanguage(s, ui);
  ui.frmZembaron.visible = s.startUpDone;
  // The interval is 0 unless a token is moving.
  ui.Timer1.interval = s.moving ? kMoveDelayMs : 0;
  ui.Timer1.enabled = !s.walkBegun;
  WritePlayers(s, ui);
  WriteBoardControls(s, ui);
  WriteSetupAndHelp(s, ui);
  WriteMenu(s, ui);
  WriteOneClick(s, ui);
  WriteBuildAgain(s, ui);
  WriteOptionFigures(s, ui);
  // Written last, the square panel returns early when its cache key is unchanged, so no writer
  // after it could be skipped.
  WriteSquareInfo(s, ui);
}

}  // namespace zi
