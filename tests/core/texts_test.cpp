#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "model/square_table.h"
#include "texts/texts.h"

namespace zi {
namespace {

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
  for (int i = 0; i < static_cast<int>(Text::Count); ++i) {
    const TextPair& pair = TextEntry(static_cast<Text>(i));
    SCOPED_TRACE("text #" + std::to_string(i) + ": " + std::string(pair.en));
    EXPECT_FALSE(pair.en.empty());
    EXPECT_FALSE(pair.hr.empty());
    EXPECT_EQ(Placeholders(pair.en), Placeholders(pair.hr));
  }
}

TEST(Texts, MessagesBeginWithOneBlank) {
  for (int i = static_cast<int>(Text::MsgPayDebts); i <= static_cast<int>(Text::Card27); ++i) {
    const TextPair& pair = TextEntry(static_cast<Text>(i));
    for (std::string_view side : {pair.en, pair.hr}) {
      SCOPED_TRACE(std::string(side));
      ASSERT_GE(side.size(), 2u);
      EXPECT_EQ(side[0], ' ');
      EXPECT_NE(side[1], ' ');
    }
  }
}

TEST(Texts, FormatFillsEveryPlaceholderInTheChosenLanguage) {
  EXPECT_EQ(Format(Text::MsgTransportRent, 0, {{"name", "Ana"}, {"rent", " 50"}, {"n", " 2"}}),
            " Player Ana has charged 50 for 2 facilities.");
  EXPECT_EQ(Format(Text::MsgTransportRent, 1, {{"name", "Ana"}, {"rent", " 50"}, {"n", " 2"}}),
            " Igrač Ana naplaćuje 50 za 2 sredstva.");
  EXPECT_EQ(Format(Text::MsgPayDebts, 0, {{"name", "x"}}), " Pay debts!");
}

TEST(Texts, CroatianLettersAreStoredAsUtf8) {
  EXPECT_EQ(Tr(Text::CmdHelp, 1), "Pomoć");
  EXPECT_EQ(CharacterCount(Tr(Text::CmdHelp, 1)), 5u);
}

}  // namespace
}  // namespace zi
