#include "shell/sound_cues.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "texts/texts.h"

namespace zi::shell {
namespace {

// Money that changes hands, worth a sound only when it is more than nothing (two players swap
// squares by buying each other's for 0).
bool MoneyMoved(const StoryEvent& e) {
  switch (e.kind) {
    case StoryKind::PassedGo:
    case StoryKind::RentPaid:
    case StoryKind::TaxPaid:
    case StoryKind::CardPaid:
    case StoryKind::CardCollected:
    case StoryKind::JailLeft:
    case StoryKind::Bought:
    case StoryKind::Unmortgaged:
    case StoryKind::SoldBuilding:
    case StoryKind::Mortgaged:
    case StoryKind::DebtPaid:
    case StoryKind::CreditorPaid: return e.amount > 0;
    default: return false;
  }
}

// The sound of one thing told, and how much it weighs against others told in the same call.
std::optional<std::pair<int, Sound>> Weighed(const StoryEvent& e) {
  switch (e.kind) {
    case StoryKind::GameOver: return std::pair{6, Sound::Fanfare};
    case StoryKind::Bankrupt: return std::pair{5, Sound::Bankruptcy};
    case StoryKind::JailEntered: return std::pair{4, Sound::JailDoor};
    case StoryKind::CardDrawn: return std::pair{3, Sound::Card};
    case StoryKind::Built: return std::pair{2, Sound::Building};
    default: break;
  }
  if (MoneyMoved(e)) return std::pair{1, Sound::Coins};
  return std::nullopt;
}

}  // namespace

bool StoredSound(SettingsStore& settings) {
  return settings.Read(kAppName, kSettingsSection, kSoundKey) != std::optional<std::string>("0");
}

void StoreSound(SettingsStore& settings, bool on) {
  const std::string value = on ? "1" : "0";
  // The settings file is written only when what it holds changes.
  if (settings.Read(kAppName, kSettingsSection, kSoundKey) != value) {
    settings.Write(kAppName, kSettingsSection, kSoundKey, value);
  }
}

CallSounds SoundsOf(std::span<const StoryEvent> told) {
  CallSounds sounds;
  int weight = 0;
  for (const StoryEvent& e : told) {
    if (e.kind == StoryKind::Rolled) sounds.dice = true;
    const auto weighed = Weighed(e);
    if (weighed && weighed->first > weight) {
      weight = weighed->first;
      sounds.weightiest = weighed->second;
    }
  }
  return sounds;
}

SoundCues::SoundCues(WindowHost& host, SettingsStore& settings, SoundPort& port)
    : host_(host), settings_(settings), port_(port), on_(StoredSound(settings)) {
  host.Listen(*this);
}

void SoundCues::SetOn(bool on) {
  on_ = on;
  StoreSound(settings_, on);
  if (!on) port_.Silence();
  RefreshItem();
}

void SoundCues::AddToMenu(QMenu& menu) {
  item_ = new QAction(&menu);
  item_->setObjectName("menuSound");
  item_->setCheckable(true);
  connect(item_, &QAction::triggered, this, [this](bool checked) { SetOn(checked); });
  // Beside the game log's switch: before the help, or last when the menu has none.
  const QList<QAction*> items = menu.actions();
  const auto help = std::find_if(items.begin(), items.end(), [](const QAction* a) { return a->objectName() == "menuHelp"; });
  menu.insertAction(help != items.end() ? *help : nullptr, item_);
  RefreshItem();
}

void SoundCues::RefreshItem() {
  if (item_ == nullptr) return;
  const std::string_view text = Tr(Text::MenuSound, host_.Running().State().language);
  item_->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  item_->setChecked(on_);
}

void SoundCues::WalkStarted() {
  const GameState& s = host_.Running().State();
  const int player = s.currentPlayer;
  stepSquare_ = s.stepSquare[player];
  // The squares still to go, counting the one the token heads for first.
  const int ahead = s.moveDirection >= 0 ? s.position[player] - stepSquare_ : stepSquare_ - s.position[player];
  const int squares = (ahead + kSquareCount) % kSquareCount + 1;
  // A walk longer than any throw of the dice is a card's or the jail's, which has its own
  // sound: ticking all round the board would tire.
  stepping_ = squares <= kLongestThrow;
}

void SoundCues::WalkFrame() {
  if (!stepping_) return;
  const GameState& s = host_.Running().State();
  const int heading = s.stepSquare[s.currentPlayer];
  if (heading == stepSquare_) return;
  // The token has reached a square and heads for the next.
  stepSquare_ = heading;
  Play(Sound::Step);
}

void SoundCues::SessionChanged(const SessionNews& news) {
  if (news.languageChanged || news.gameReplaced) RefreshItem();
  // An undo, a redo or a game opened tells again what was heard already.
  if (!news.storyChanged || news.undone || news.redone || news.gameReplaced || !on_) return;
  const Session& game = host_.Running();
  const std::span<const StoryEvent> story = game.GameStory();
  const std::size_t gameBegan = game.StorySize() - story.size();
  const std::size_t from = std::max(news.storyKept, gameBegan) - gameBegan;
  if (from >= story.size()) return;
  const CallSounds sounds = SoundsOf(story.subspan(from));
  if (sounds.dice) Play(Sound::Dice);
  if (sounds.weightiest) Play(*sounds.weightiest);
}

void SoundCues::Play(Sound sound) {
  if (on_) port_.Play(sound);
}

}  // namespace zi::shell
