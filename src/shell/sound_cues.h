#pragma once
// The game's sounds, cued by what the rules tell: the dice at a roll, a soft step each time a
// token walking a throw of the dice reaches a square, on the walk's paced frames, coins when money changes hands,
// the jail door, a card, a building, a bankruptcy and the winner's fanfare. One switch in the
// game menu turns them all on or off, and is remembered. The refusals' beep is not among them:
// the window plays it whatever this switch says.
#include <QObject>
#include <optional>
#include <span>
#include <string_view>

#include "session/session.h"
#include "shell/sound_port.h"
#include "shell/window_part.h"

class QAction;
class QMenu;

namespace zi::shell {

inline constexpr std::string_view kSoundKey = "Sound";
// Whether the sounds are on: on unless "0" is stored.
bool StoredSound(SettingsStore& settings);
void StoreSound(SettingsStore& settings, bool on);

// The sound for what one call into the game told, the weightiest when it told several things
// (the winner's fanfare over the bankruptcy that made him, the jail door over the card that
// sent the token there); none when nothing told has a sound. The dice are the roll's own and
// come on top, in `dice`.
struct CallSounds {
  bool dice = false;
  std::optional<Sound> weightiest;
};
CallSounds SoundsOf(std::span<const StoryEvent> told);

class SoundCues final : public QObject, private SessionListener {
 public:
  SoundCues(WindowHost& host, SettingsStore& settings, SoundPort& port);

  bool On() const { return on_; }
  // Stored at once; turned off, what is sounding stops.
  void SetOn(bool on);
  // The game menu's switch, put after the game log's entry.
  void AddToMenu(QMenu& menu);

  // A token sets off, and a frame of its walk has been shown.
  void WalkStarted();
  void WalkFrame();

 private:
  void SessionChanged(const SessionNews& news) override;
  void Play(Sound sound);
  // The menu's entry in the game's language, checked when the sounds are on.
  void RefreshItem();

  WindowHost& host_;
  SettingsStore& settings_;
  SoundPort& port_;
  bool on_ = true;
  QAction* item_ = nullptr;
  static constexpr int kLongestThrow = 12;
  int stepSquare_ = 0;  // the square the walking token heads for next
  bool stepping_ = false;  // the walk's steps are heard
};

}  // namespace zi::shell
