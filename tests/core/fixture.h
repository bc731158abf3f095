#pragma once
// A game on fake ports, as every core test starts from.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/movement.h"
#include "business/menu.h"
#include "engine/turn.h"
#include "model/game.h"
#include "session/language.h"
#include "session/screen.h"
#include "session/setup.h"

namespace zi::test {

// A counter that answers scripted readings, then keeps advancing by `step`.
class FakeCounter final : public PerformanceCounter {
 public:
  std::int64_t frequency = 10'000'000;
  bool hasCounter = true;
  std::deque<std::int64_t> readings;
  std::int64_t next = 1000;
  std::int64_t step = 2;

  bool Frequency(std::int64_t& countsPerSecond) override {
    countsPerSecond = hasCounter ? frequency : 0;
    return hasCounter;
  }
  std::int64_t Read() override {
    if (!readings.empty()) {
      const std::int64_t r = readings.front();
      readings.pop_front();
      return r;
    }
    next += step;
    return next;
  }
};

struct TestGame {
  MemorySettings settings;
  FixedLocale locale;
  FakeCounter counter;
  Game g{locale, counter};

  explicit TestGame(std::string localeLanguage = "English") : locale(std::move(localeLanguage)) {}

  // Start-up in the language `settings` hold and a shown window, as the player first sees it.
  TestGame& Boot(std::uint64_t seed = 1) {
    StartUp(g, seed, ParseStoredLanguage(settings.Read(kAppName, kSettingsSection, kLanguageKey)));
    ShowMainWindow(g);
    return *this;
  }

  // Booted, with `players` players started under the defaults.
  TestGame& Play(int players = 2, std::uint64_t seed = 1) {
    Boot(seed);
    ChoosePlayerCount(g, players);
    StartGame(g);
    return *this;
  }

  int Beeps() const {
    int n = 0;
    for (const Event& e : g.events) n += e.kind == Event::Kind::Beep;
    return n;
  }

  // The languages the rules asked to be remembered, in order.
  std::vector<Language> LanguagesChosen() const {
    std::vector<Language> out;
    for (const Event& e : g.events) {
      if (e.kind == Event::Kind::LanguageChosen) out.push_back(e.language);
    }
    return out;
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const Event& e : g.events) {
      if (e.kind == Event::Kind::Message) out.push_back(e.text);
    }
    return out;
  }

  // Stands player's token on `square`, as if it had walked there.
  void PutOn(int player, int square) {
    g.s.position[player] = static_cast<std::int16_t>(square);
    g.s.tokenCurX[player] = Board().tokenX[player][square];
    g.s.tokenCurY[player] = Board().tokenY[player][square];
    PlaceToken(g, player, g.s.tokenCurX[player], g.s.tokenCurY[player]);
  }

  // Runs every move that is set up to rest; answers the paced frames of each walk.
  std::vector<int> RunMoves() {
    std::vector<int> walks;
    while (TokenMoving(g)) {
      BeginWalk(g);
      while (!WalkFrame(g)) {
      }
      walks.push_back(g.walkFrames);
      // As the session does once a walk is over: a debtor who paid gets his menu back.
      if (const Landing landing = FinishWalk(g); landing.menuFor != 0 && !TokenMoving(g)) {
        OpenPlayerMenu(g, landing.menuFor);
      }
    }
    return walks;
  }

  // One walk and its landing, as the session's walk is; answers the landing.
  Landing WalkOne() {
    BeginWalk(g);
    while (!WalkFrame(g)) {
    }
    return FinishWalk(g);
  }

  // Roll with these dice, then every move that follows.
  std::vector<int> RollDice(int first, int second) {
    g.forcedDice = {first, second};
    Roll(g);
    return RunMoves();
  }

  // Every entry of the deck is this card, so whatever is drawn is known.
  void DeckOf(int card) {
    for (int i = 1; i <= kCardCount; ++i) g.s.cardDeck[i] = static_cast<std::int16_t>(card);
  }

  // Sets a square's owner, mortgage flag and buildings; owner kOffer puts it on offer.
  static constexpr int kOffer = -1;
  void Own(int square, int owner, int mortgaged = 0, int buildings = 0) {
    if (owner == kOffer) {
      g.s.offerSquare = square;
      owner = kBank;
    }
    g.s.owner[square] = static_cast<PlayerId>(owner);
    g.s.mortgaged[square] = static_cast<std::int16_t>(mortgaged);
    g.s.buildings[square] = static_cast<std::int16_t>(buildings);
  }

  void Classic(bool on) {
    g.s.rules = on ? RuleSet::Classic : RuleSet::Own;
  }

  GameState& s() { return g.s; }
  // The screen as the game stands, written as the session writes it.
  Screen ui() const {
    Screen screen;
    WriteScreen(g.s, screen);
    return screen;
  }
};

}  // namespace zi::test
