/*
 * Checks the two-language text table and its formatting. Each entry must have an English and a
 * Croatian side that name the same placeholders, and messages must start with exactly one blank.
 * Format must fill placeholders in the chosen language, and FormatMarked must report the byte span
 * where one chosen value landed.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "model/square_table.h"
#include "texts/texts.h"

namespace zi {
namespace {

// Collects each lowercase {key} in a text into a multiset, so a key said twice counts twice: a
// side that says {a} twice does not match one that says it once.
std::multiset<std::string> Placeholders(std::string_view text) {
  std::multiset<std::string> keys;
  const std::string s(text);
  const std::regex key(R"(\{([a-z]+)\})");
  for (auto it = std::sregex_iterator(s.begin(), s.end(), key); it != std::sregex_iterator(); ++it) {
    keys.insert((*it)[1]);
  }
  return keys;
}

TEST(Texts, EveryPairHasBothSidesWithTheSamePlaceholders) {
  // Walks every Text from 0 up to Count, so each entry is reached without naming it.
  for (int i = 0; i < static_cast<int>(Text::Count); ++i) {
    const TextPair& pair = TextEntry(static_cast<Text>(i));
    SCOPED_TRACE("text #" + std::to_string(i) + ": " + std::string(pair.en));
    EXPECT_FALSE(pair.en.empty());
    EXPECT_FALSE(pair.hr.empty());
    EXPECT_EQ(Placeholders(pair.en), Placeholders(pair.hr));
  }
}

TEST(Texts, MessagesBeginWithOneBlank) {
  // Every entry from MsgPayDebts to Card27, both ends included, is taken as a message.
  for (int i = static_cast<int>(Text::MsgPayDebts); i <= static_cast<int>(Text::Card27); ++i) {
    const TextPair& pair = TextEntry(static_cast<Text>(i));
    for (std::string_view side : {pair.en, pair.hr}) {
      SCOPED_TRACE(std::string(side));
      // Asserted first so that the index below never reads past a short side.
      ASSERT_GE(side.size(), 2u);
      EXPECT_EQ(side[0], ' ');
      EXPECT_NE(side[1], ' ');
    }
  }
}

TEST(Texts, FormatFillsEveryPlaceholderInTheChosenLanguage) {
  // Values bring their own leading blank, as " 50", and the text puts them straight after a word,
  // so the pieces join with one space.
  EXPECT_EQ(Format(Text::MsgTransportRent, Language::English,
                   {{"name", "Ana"}, {"rent", " 50"}, {"n", " 2"}}),
            " Player Ana has charged 50 for 2 facilities.");
  EXPECT_EQ(Format(Text::MsgTransportRent, Language::Croatian,
                   {{"name", "Ana"}, {"rent", " 50"}, {"n", " 2"}}),
            " Igrač Ana naplaćuje 50 za 2 sredstva.");
  EXPECT_EQ(Format(Text::MsgPayDebts, Language::English, {{"name", "x"}}), " Pay debts!");
}

TEST(Texts, FormatMarkedTellsWhereTheMarkedValueLanded) {
  // The same digits come earlier in a name: the mark is where the value was put, in bytes, past
  // the Croatian letters before it.
  const MarkedText en = FormatMarked(Text::MsgTransportRent, Language::English,
                                     {{"name", "50"}, {"rent", " 50"}, {"n", " 2"}}, "rent");
  EXPECT_EQ(en.text, " Player 50 has charged 50 for 2 facilities.");
  // The offset counts " Player 50 has charged", 22 bytes, and the span covers " 50"; a search for
  // "50" would find the name at 8 instead.
  EXPECT_EQ(en.marked, (TextSpan{22, 3}));
  const MarkedText hr = FormatMarked(Text::MsgTransportRent, Language::Croatian,
                                     {{"name", "Ćiro"}, {"rent", " 50"}, {"n", " 2"}}, "rent");
  EXPECT_EQ(hr.text, Format(Text::MsgTransportRent, Language::Croatian,
                            {{"name", "Ćiro"}, {"rent", " 50"}, {"n", " 2"}}));
  ASSERT_TRUE(hr.marked.has_value());
  EXPECT_EQ(hr.text.substr(hr.marked->at, hr.marked->length), " 50");
  // Ć and č take two bytes each in UTF-8, so the mark's offset is a count of bytes, not letters.
  EXPECT_EQ(hr.text.substr(0, hr.marked->at), " Igrač Ćiro naplaćuje");
  // A key the text does not say, or one not given, marks nothing; the text is as Format's.
  EXPECT_EQ(FormatMarked(Text::MsgTransportRent, Language::English,
                         {{"name", "Ana"}, {"rent", " 5"}, {"n", " 2"}}, "amount")
                .marked,
            std::nullopt);
  const MarkedText missing =
      FormatMarked(Text::MsgTransportRent, Language::English, {{"name", "Ana"}}, "rent");
  EXPECT_EQ(missing.text, " Player Ana has charged{rent} for{n} facilities.");
  EXPECT_EQ(missing.marked, std::nullopt);
}

TEST(Texts, CroatianLettersAreStoredAsUtf8) {
  EXPECT_EQ(Tr(Text::CmdHelp, Language::Croatian), "Pomoć");
  // "Pomoć" is six bytes, while CharacterCount gives five letters.
  EXPECT_EQ(CharacterCount(Tr(Text::CmdHelp, Language::Croatian)), 5u);
}

}  // namespace
}  // namespace zi
