#pragma once
// The screen model: the state of every control the rules read or write, named after the
// control it mirrors. The core writes it; front ends copy it onto their widgets or print it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/game_state.h"

namespace zi {

// A token's control stands up and to the left of the point the token stands on, in twips.
inline constexpr int kTokenAnchorX = 150;
inline constexpr int kTokenAnchorY = 165;

// What the move timer waits before a walk's first frame, in ms.
inline constexpr int kMoveDelayMs = 50;

// Which built-in picture a control shows.
enum class Pic : std::int16_t {
  None = 0,
  Token1 = 1,  // .. Token4 = 4
  Die1 = 11,   // .. Die6 = 16
  Owner0 = 20, // blank owner cell; Owner1..Owner4 = 21..24
  Mortgage0 = 30,
  Mortgage1 = 31,
};

constexpr Pic TokenPic(int player) { return static_cast<Pic>(player); }
constexpr Pic DiePic(int face) { return static_cast<Pic>(10 + face); }
constexpr Pic OwnerPic(int owner) { return static_cast<Pic>(20 + owner); }
constexpr Pic MortgagePic(int flag) { return static_cast<Pic>(30 + flag); }
// The face a die picture shows, 0 when it shows none.
constexpr int DieFace(Pic p) {
  const int v = static_cast<int>(p);
  return v >= 11 && v <= 16 ? v - 10 : 0;
}

struct Control {
  bool visible = true;
  bool enabled = true;
  bool operator==(const Control&) const = default;
};

struct Label : Control {
  std::string text;
  std::string toolTip;
  bool operator==(const Label&) const = default;
};

struct Image : Control {
  Pic picture = Pic::None;
  std::string toolTip;
  bool operator==(const Image&) const = default;
};

// The skinned push button; it starts with the caption "Caption" until a language is applied.
struct Button : Control {
  std::string caption = "Caption";
  bool operator==(const Button&) const = default;
};

struct OptionButton : Control {
  std::string caption;
  bool value = false;
  bool operator==(const OptionButton&) const = default;
};

struct CheckBox : Control {
  std::string caption;
  bool value = false;
  bool operator==(const CheckBox&) const = default;
};

struct TextBox : Control {
  std::string text;
  int maxLength = 0;  // characters; 0 means no limit
  bool operator==(const TextBox&) const = default;
};

struct ComboBox : Control {
  std::vector<std::string> items;
  int listIndex = -1;
  bool operator==(const ComboBox&) const = default;
};

struct Timer {
  int interval = 0;  // ms until a move that has been set up takes its first step; 0 for none
  bool enabled = false;
  bool operator==(const Timer&) const = default;
};

// A player's panel: picture button, name, capital and jail counter.
struct PlayerPanel : Control {
  Pic picture = Pic::None;
  std::string imee = "Label1";
  std::string kapital = "Label2";
  std::string jaile = "# 3";
  std::string t1, t2, t3;  // tool tips of the picture, the capital and the jail counter
  PlayerPanel() { enabled = false; }
  bool operator==(const PlayerPanel&) const = default;
};

struct Token : Control {
  Pic picture = Pic::None;
  int left = -1000;  // twips, window client coordinates; kept off the board until placed
  int top = -1000;
  bool operator==(const Token&) const = default;
};

struct MainWindow : Control {
  MainWindow() { visible = false; }
  bool operator==(const MainWindow&) const = default;
};

struct Screen {
  MainWindow frmZembaron;
  Timer Timer1;

  // Window level.
  std::array<PlayerPanel, 5> Picture1;  // players 1..4
  std::array<Token, 4> Igracx;          // player p is element p - 1
  std::array<Image, 41> Zastava;        // flags' click areas; only properties have one

  // Game controls on the board.
  Control Shape3;
  Button cmdNewGame, cmdHelp, cmdRoll, cmdNext;
  Image Slika_tekuceg;
  Label Ime_tekuceg;
  Image Prva_kocka, Druga_kocka;
  Control Poruke;
  Label Tekst_poruke;
  // Beside the menu: the purchase the menu would make, in one click ("Buy Egypt — 100").
  Button cmdBuy;
  // Beside the open menu, the house just built once more ("Build another house on Egypt — 50").
  Button cmdBuildAgain;

  // The new-game panel.
  Control Picture3;
  std::array<OptionButton, 5> Odabir;  // indices 2..4
  ComboBox Combo1;
  CheckBox pravila;
  Label lblvisitHomePage;
  std::array<Image, 5> Slicica;  // players 1..4
  std::array<TextBox, 5> Ime_ID; // players 1..4
  Button cmdStartGame;

  // The help panel.
  Control picHelp;
  Label lblHelp;
  Button zatvok;

  // Picture stores, only ever sources for painting.
  Control Objekti_h, Objekti_v;
  std::array<Control, 5> Vlasnik_im;
  std::array<Control, 2> Hipot_im;

  // The player's menu.
  Control Posao_podloga;
  Image Vlasnik_p;
  Label Ime_l, Label10, Gotovina_l, Label12, Dug_l, Odabir_terena, Label13;
  Label Frame5;                          // the frame's caption
  std::array<OptionButton, 7> Posao_op;  // indices 1..6
  // Beside each option, what it costs ("−50") or pays ("+60") for the picked square; empty
  // where the option is not offered or moves no money.
  std::array<Label, 7> Posao_iznos;  // indices 1..6
  TextBox Cifra;
  Button Prihvati_p;

  // The square info panels and their fixed captions.
  Control Info_terena, Info_sredstva, Info_VS;
  Label Grad_ID, Teren_v, Kuca_v, Hotel_v, Teren_r, Grupa_r, Kuca1_r, Kuca2_r, Kuca3_r, Kuca4_r,
      Hotel_r;
  Image Vlasnik_ID, Hipoteka_ID;
  Label Sredstvo_SR;
  Image Vlasnik_SR, Hipoteka_SR;
  Label Naziv_VS;
  Image Vlasnik_VS, Hipoteka_VS;
  Label Frame2, Frame3, Frame4;  // frame captions
  Label Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label11;
  std::array<Label, 16> Label2;

  // What the texts and the information panel were last written for, so that a screen read
  // again and again is written anew only where the game changed: the language, -1 before any;
  // the information panel's square, owner, mortgage, language and whether it could show.
  int textsIn = -1;
  std::array<int, 5> infoShows{-1, -1, -1, -1, -1};

  Screen();
  bool operator==(const Screen&) const = default;
};

}  // namespace zi
