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
  if (s.phase == Phase::Over && s.bankrupt[player] == 0) {
    // The one left standing: the end of the game said on the board, where the eye is.
    marks.winner = true;
    marks.badge = Q(std::string(Tr(Text::PanelWinner, language)));
    marks.tagTip = Q(std::string(Tr(Text::PanelWinnerTip, language)));
    lines << marks.tagTip;
  } else if (s.bankrupt[player] != 0) {
    marks.bankrupt = true;
    marks.badge = Q(std::string(Tr(Text::OpBankrupt, language)));
    lines << Q(std::string(Tr(Text::PanelBankrupt, language)));
    marks.tagTip = lines.back();
  } else {
    // Every debt the rules still hold against him, also one to a player who has gone out: the
    // rules take it from his cash as soon as he has enough.
    Money total = 0;
    QStringList debts;
    for (int creditor = 0; creditor <= s.playerCount; ++creditor) {
      const Money owed = s.debt[creditor][player];
      if (owed <= 0) continue;
      total += owed;
      marks.creditors.push_back(creditor);
      const std::string amount = Trimmed(MoneyText(owed));
      debts << Q(creditor == kBank ? Format(Text::PanelOwesBank, language, {{"amount", amount}})
                                   : Format(Text::PanelOwesPlayer, language,
                                            {{"amount", amount}, {"other", Trimmed(s.playerName[creditor])}}));
    }
    lines << debts;
    // The tag is short: the total owed, and the owners' tokens; its tool tip names each debt.
    if (total > 0) {
      marks.badge = QStringLiteral("\u2212") + Q(Trimmed(MoneyText(total)));
      if (debts.size() > 1) debts.prepend(Q(Format(Text::PanelOwesTotal, language, {{"amount", Trimmed(MoneyText(total))}})));
      marks.tagTip = debts.join(QLatin1Char('\n'));
    }
  }
  marks.tip = lines.join(QLatin1Char('\n'));
  return marks;
}

QColor TokenHue(int player) {
  // The token's outline shade: dark enough to draw a panel's mark that reads on its pastel.
  return player >= 1 && player <= 4 ? view::PlayerOutline(player) : view::RingInk();
}

}  // namespace zi::shell
