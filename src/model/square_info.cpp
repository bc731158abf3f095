#include "model/square_info.h"

#include <string>

#include "model/money.h"

namespace zi {
namespace {

// A value label: a blank, then the amount text with its own blank.
std::string Value(Money amount) { return ' ' + AmountText(amount); }

}  // namespace

void ShowSquareInfo(Game& g, int square) {
  GameState& s = g.s;
  Screen& ui = g.ui;
  if (s.phase == Phase::Setup) return;
  if (s.infoSquare != square) {
    ui.Info_terena.visible = false;
    ui.Info_sredstva.visible = false;
    ui.Info_VS.visible = false;
  }
  s.infoSquare = static_cast<std::int16_t>(square);
  const int owner = s.owner[square];
  const SquareTable& b = Board();
  const std::string name = " " + s.squareName[square];
  const SquareKind kind = Square(square).kind;
  if (kind == SquareKind::Country) {
    ui.Grad_ID.text = name;
    ui.Vlasnik_ID.picture = OwnerPic(owner);
    ui.Hipoteka_ID.picture = MortgagePic(s.mortgaged[square]);
    ui.Teren_v.text = Value(b.price[square]);
    ui.Kuca_v.text = Value(b.houseCost[square]);
    ui.Hotel_v.text = Value(5 * Money{b.houseCost[square]});
    ui.Teren_r.text = Value(b.rent[0][square]);
    ui.Grupa_r.text = Value(2 * Money{b.rent[0][square]});
    ui.Kuca1_r.text = Value(b.rent[1][square]);
    ui.Kuca2_r.text = Value(b.rent[2][square]);
    ui.Kuca3_r.text = Value(b.rent[3][square]);
    ui.Kuca4_r.text = Value(b.rent[4][square]);
    ui.Hotel_r.text = Value(b.rent[5][square]);
    ui.Info_terena.visible = true;
  }
  if (kind == SquareKind::Transport) {
    ui.Sredstvo_SR.text = name;
    ui.Vlasnik_SR.picture = OwnerPic(owner);
    ui.Hipoteka_SR.picture = MortgagePic(s.mortgaged[square]);
    ui.Info_sredstva.visible = true;
  }
  if (kind == SquareKind::Utility) {
    ui.Naziv_VS.text = name;
    ui.Vlasnik_VS.picture = OwnerPic(owner);
    ui.Hipoteka_VS.picture = MortgagePic(s.mortgaged[square]);
    ui.Info_VS.visible = true;
  }
}

}  // namespace zi
