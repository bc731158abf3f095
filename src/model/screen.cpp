#include "model/screen.h"

#include "texts/texts.h"

namespace zi {

// The controls as the window is designed, before start-up has run.
Screen::Screen() {
  Timer1.enabled = false;
  for (int i = 0; i < kMaxPlayers; ++i) Igracx[i].picture = TokenPic(i + 1);
  Odabir[2].value = true;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    Ime_ID[p].text = "Player " + std::to_string(p);
    Ime_ID[p].maxLength = kNameBoxLength;
  }
  cmdStartGame.caption = "OK";
  zatvok.caption = "OK";
  Prihvati_p.caption = "OK";
  lblvisitHomePage.text = Tr(Text::HomePageLink, Language::English);
  Cifra.maxLength = kAmountBoxLength;
  Odabir_terena.text = "";
  // Figures of the info panels that are fixed by the rules rather than computed.
  Label2[4].text = "  200";
  Label2[10].text = "  25";
  Label2[12].text = "  50";
  Label2[13].text = "  100";
  Label2[14].text = "  200";
  Label2[15].text = "  150";
}

}  // namespace zi
