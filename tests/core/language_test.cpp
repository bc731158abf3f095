/*
 * Tests how the game picks its language at boot and what a switch rewrites. Each Detect case may
 * seed a stored setting, and it gives the system locale; it then boots a TestGame and checks the
 * chosen language, the list's index, the one recorded choice and the stored value afterwards. The
 * ApplyLanguage tests call SelectLanguage (0 is English, 1 is Croatian) and read the Screen back:
 * the fixed captions, the square names, the help paragraphs, the default player names and the
 * greeting that StartGame shows.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "session/language.h"

namespace zi {
namespace {

using test::TestGame;

// One detection case: the settings value written before boot (nullopt writes no key at all), the
// locale the fixture reports, and the language expected.
struct DetectCase {
  std::optional<std::string> stored;
  std::string locale;
  Language language;
};

class Detect : public testing::TestWithParam<DetectCase> {};

TEST_P(Detect, PicksTheStoredLanguageOrTheSystemsAndAsksForItToBeStored) {
  const DetectCase c = GetParam();
  TestGame t(c.locale);
  // Only a present value is written, so the nullopt cases differ from the empty-string case, which
  // stores "".
  if (c.stored) t.settings.Write(kAppName, kSettingsSection, kLanguageKey, *c.stored);
  t.Boot();
  EXPECT_EQ(t.s().language, c.language);
  // The list holds the languages in their order.
  EXPECT_EQ(t.ui().Combo1.listIndex, static_cast<int>(c.language));
  // A boot records exactly one choice, whether the stored value or the locale decided it.
  EXPECT_EQ(t.LanguagesChosen(), std::vector<Language>{c.language});
  EXPECT_EQ(t.settings.Read(kAppName, kSettingsSection, kLanguageKey), c.stored) << "the rules write no settings";
}

// Without a stored value, every locale that holds "croatian" in any case gives Croatian ("CROATIAN
// (Bosnia)", "Serbo-croatian"), and the rest, the empty one included, give English. A stored "1"
// or "-1" gives Croatian and "0" gives English; " 1 " with blanks still reads as 1, while "1x",
// "2", "x" and "" do not.
INSTANTIATE_TEST_SUITE_P(
    Language, Detect,
    testing::Values(DetectCase{std::nullopt, "Croatian", Language::Croatian},
                    DetectCase{std::nullopt, "English", Language::English},
                    DetectCase{std::nullopt, "", Language::English},  // the locale could not be had
                    DetectCase{std::nullopt, "CROATIAN (Bosnia)", Language::Croatian},
                    DetectCase{std::nullopt, "Serbo-croatian", Language::Croatian},
                    DetectCase{std::string("1"), "English", Language::Croatian},
                    DetectCase{std::string("0"), "Croatian", Language::English},
                    DetectCase{std::string("-1"), "Croatian", Language::Croatian},
                    // Anything else falls back to English and is written over.
                    DetectCase{std::string("2"), "Croatian", Language::English},
                    DetectCase{std::string("x"), "Croatian", Language::English},
                    DetectCase{std::string(""), "Croatian", Language::English},
                    DetectCase{std::string("1x"), "Croatian", Language::English},
                    DetectCase{std::string(" 1 "), "English", Language::Croatian}));

// Boots in English, switches to Croatian and samples texts across the screen, then switches back
// to check that the English texts and the recorded choice return.
TEST(ApplyLanguage, RewritesEveryFixedTextAndTheSquareNames) {
  TestGame t;
  t.Boot();
  SelectLanguage(t.g, 1);
  const Screen& ui = t.ui();
  EXPECT_EQ(ui.cmdNewGame.caption, "Nova igra");
  EXPECT_EQ(ui.cmdNext.caption, "Dalje");
  EXPECT_EQ(ui.Odabir[3].caption, "3 igrača");
  EXPECT_EQ(ui.pravila.caption, "Klasična pravila");
  EXPECT_EQ(ui.Posao_op[5].caption, "Bankrot");
  EXPECT_EQ(ui.Label9.text, " Hotel");
  EXPECT_EQ(ui.Picture1[4].t3, "U zatvoru");
  EXPECT_EQ(ui.Tekst_poruke.text, " Bacite kockice za početak igranja!");
  // Square names and flag tooltips are padded with blanks to twelve characters: "Auto put" is 8
  // plus 4, and "Haiti" is 5 plus 7.
  EXPECT_EQ(ui.Zastava[6].toolTip, "Auto put    ");
  EXPECT_EQ(ui.Zastava[2].toolTip, "Haiti       ");
  EXPECT_EQ(ui.Zastava[3].toolTip, "");  // no flag on a card square
  EXPECT_EQ(t.s().squareName[40], "Hrvatska    ");
  SelectLanguage(t.g, 0);
  EXPECT_EQ(t.ui().cmdNewGame.caption, "New Game");
  EXPECT_EQ(t.ui().Zastava[6].toolTip, "Highway     ");
  EXPECT_EQ(t.LanguagesChosen().back(), Language::English);
}

// Splits the help text on CRLF: each match pushes the text before it, and start moves two
// characters past it, so three separators give four paragraphs.
TEST(ApplyLanguage, HelpTextHasFourParagraphs) {
  TestGame t;
  t.Boot();
  const std::string help = t.ui().lblHelp.text;
  std::vector<std::string> paragraphs;
  std::size_t start = 0;
  for (std::size_t at; (at = help.find("\r\n", start)) != std::string::npos; start = at + 2) {
    paragraphs.push_back(help.substr(start, at - start));
  }
  // The text after the last separator is the final paragraph; it is pushed even when empty.
  paragraphs.push_back(help.substr(start));
  ASSERT_EQ(paragraphs.size(), 4u);
  EXPECT_EQ(paragraphs[0].rfind("   Zembaron INT is a freeware", 0), 0u);
  EXPECT_NE(paragraphs[2].find("buy property. If you want"), std::string::npos);
  EXPECT_EQ(paragraphs[3], "You can't play Zembaron INT against the computer or over the network.");
}

// A Croatian boot fills the four name boxes with "Igrač n".
TEST(ApplyLanguage, WritesDefaultNamesOnlyBeforeTheWindowShows) {
  TestGame t("Croatian");
  t.Boot();
  EXPECT_EQ(t.ui().Ime_ID[1].text, "Igrač 1");
  EXPECT_EQ(t.ui().Ime_ID[4].text, "Igrač 4");
  // Once the window shows, a switch leaves the boxes alone, edited or not.
  NameBoxFocus(t.g, 2);
  SetNameBoxText(t.g, 2, "Mara");
  SelectLanguage(t.g, 0);
  EXPECT_EQ(t.ui().Ime_ID[1].text, "Igrač 1");
  EXPECT_EQ(t.ui().Ime_ID[2].text, "Mara");
}

// StartUp without Boot leaves the window unshown. A focus on box 1 followed by a default name
// written there sets nameEdit to Typed, so the later English switch keeps "Igrač 1".
TEST(ApplyLanguage, ADefaultNameWrittenAfterAFocusCountsAsAnEdit) {
  TestGame t;
  StartUp(t.g, 1);  // the window is not shown yet
  NameBoxFocus(t.g, 1);
  SelectLanguage(t.g, 1);
  EXPECT_EQ(t.s().nameEdit, NameEdit::Typed);
  // Edited names are not overwritten by a later switch.
  SelectLanguage(t.g, 0);
  EXPECT_EQ(t.ui().Ime_ID[1].text, "Igrač 1");
}

// A fresh boot shows no greeting. After a setup switch, StartGame shows the greeting in the
// language in force, English after the switch back. NewGame drops it, so a second start with no
// switch in between shows nothing.
TEST(ApplyLanguage, TheGreetingOfASetupSwitchIsWhatTheGameStartsWith) {
  TestGame t;
  t.Boot();
  EXPECT_EQ(t.ui().Tekst_poruke.text, "");
  SelectLanguage(t.g, 1);
  SelectLanguage(t.g, 0);
  StartGame(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, " Roll the dices to start a game!");
  EXPECT_TRUE(t.ui().Tekst_poruke.visible);
  NewGame(t.g);
  StartGame(t.g);
  EXPECT_EQ(t.ui().Tekst_poruke.text, "");
}

}  // namespace
}  // namespace zi
