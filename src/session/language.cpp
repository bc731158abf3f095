#include "session/language.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

#include "session/setup.h"
#include "texts/texts.h"

namespace zi {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

void SetSquareNames(Game& g, Language language) {
  for (int sq = 2; sq <= kSquareCount; ++sq) {
    if (!HasFlag(sq)) continue;
    g.s.squareName[sq] = SquareName(sq, language);
    g.ui.Zastava[sq].toolTip = g.s.squareName[sq];
  }
}

void ApplyFixedTexts(Game& g, Language lang) {
  Screen& ui = g.ui;
  auto tr = [lang](Text id) { return std::string(Tr(id, lang)); };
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
  ui.Posao_op[1].caption = tr(Text::OpBuyProperty);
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
  ui.Frame2.text = tr(Text::CountryCost);
  ui.Label2[0].text = tr(Text::CostProperty);
  ui.Label2[1].text = tr(Text::CostHouse);
  const std::string crlf = "\r\n";
  ui.lblHelp.text = tr(Text::HelpPiece1) + crlf + tr(Text::HelpPiece2) + crlf +
                    tr(Text::HelpPiece3) + tr(Text::HelpPiece4) + crlf + tr(Text::HelpPiece5);
}

}  // namespace

int ParseStoredLanguage(const std::optional<std::string>& stored) {
  if (!stored) return -1;
  std::string_view text = *stored;
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return 0;
  return (value >= -1 && value <= 1) ? value : 0;
}

void DetectLanguage(Game& g) {
  g.ui.Combo1.items = {"English", "Hrvatski"};
  g.ui.Combo1.listIndex = -1;
  int index = ParseStoredLanguage(g.settings->Read(kAppName, kSettingsSection, kLanguageKey));
  if (index == -1) {
    index = Lower(g.locale.UserLanguage()).find("croatian") != std::string::npos ? 1 : 0;
  }
  SelectLanguage(g, index);
}

void SelectLanguage(Game& g, int index) {
  g.ui.Combo1.listIndex = index;
  g.s.languageIndex = index;
  ApplyLanguage(g);
}

void ApplyLanguage(Game& g) {
  const Language lang = g.s.languageIndex == 1 ? Language::Croatian : Language::English;
  g.s.language = lang;
  if (!g.s.startUpDone && g.s.nameEdit != NameEdit::Typed) {
    for (int p = 1; p <= kMaxPlayers; ++p) {
      SetNameBoxText(g, p, std::string(Tr(Text::DefaultPlayerName, lang)) + std::to_string(p));
    }
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    g.ui.Picture1[p].t1 = Tr(Text::TipPlayersMenu, lang);
    g.ui.Picture1[p].t2 = Tr(Text::TipTotalCapital, lang);
    g.ui.Picture1[p].t3 = Tr(Text::TipInJail, lang);
  }
  SetSquareNames(g, lang);
  g.ui.Label9.text = Tr(Text::CountryHotel, lang);
  g.ui.Label2[2].text = Tr(Text::CostHotel, lang);
  ApplyFixedTexts(g, lang);
  SetMessage(g, std::string(Tr(Text::Greeting, lang)));
  RequestBoardStrips(g);
  g.settings->Write(kAppName, kSettingsSection, kLanguageKey, std::to_string(static_cast<int>(lang)));
}

}  // namespace zi
