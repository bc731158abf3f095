#include "shell/panel_marks.h"

#include "view/palette.h"

#include <QStringList>
#include <string>

namespace zi::shell {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Names and amounts as the game keeps them carry a leading blank; inside a sentence it goes.
std::string Trimmed(const std::string& text) { return Q(text).trimmed().toStdString(); }

}  // namespace

view::PanelMarks MarksOf(const Session& session, int player) {
  const GameState& s = session.State();
  view::PanelMarks marks;
  // A finished game's panels still show who went out and what was left owing; only the turn
  // ends with the game.
  if (s.phase == Phase::Setup || player < 1 || player > s.playerCount) return marks;
  const Language language = s.language;
  QStringList lines;
  marks.onTurn = s.phase == Phase::Playing && s.currentPlayer == player && s.bankrupt[player] == 0;
  if (marks.onTurn) lines << Q(std::string(Tr(Text::PanelOnTurn, language)));
  if (s.bankrupt[player] != 0) {
    marks.bankrupt = true;
    marks.badge = Q(std::string(Tr(Text::OpBankrupt, language)));
    lines << Q(std::string(Tr(Text::PanelBankrupt, language)));
  } else {
    // Every debt the rules still hold against him, also one to a player who has gone out: the
    // rules take it from his cash as soon as he has enough.
    Money total = 0;
    for (int creditor = 0; creditor <= s.playerCount; ++creditor) {
      const Money owed = s.debt[creditor][player];
      if (owed <= 0) continue;
      total += owed;
      marks.creditors.push_back(creditor);
      const std::string amount = Trimmed(MoneyText(owed));
      lines << Q(creditor == kBank ? Format(Text::PanelOwesBank, language, {{"amount", amount}})
                                   : Format(Text::PanelOwesPlayer, language,
                                            {{"amount", amount}, {"other", Trimmed(s.playerName[creditor])}}));
    }
    // The tag is short enough for the capital's line: the total owed, and the owners' tokens.
    if (total > 0) marks.badge = QStringLiteral("\u2212") + Q(Trimmed(MoneyText(total)));
  }
  marks.tip = lines.join(QLatin1Char('\n'));
  return marks;
}

QColor TokenHue(int player) {
  // The token's outline shade: dark enough to draw a panel's mark that reads on its pastel.
  return player >= 1 && player <= 4 ? view::PlayerOutline(player) : view::RingInk();
}

}  // namespace zi::shell
