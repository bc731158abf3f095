#pragma once
// What the window asks of a sound player: the game's sounds by name, and silence. The window
// plays them through the platform's audio; the tests hand in a player that only writes down
// what it was asked, so they hear nothing.
#include <array>
#include <string_view>

namespace zi::shell {

enum class Sound { Dice, Step, Coins, JailDoor, Card, Building, Bankruptcy, Fanfare };

// The sounds' files, under ":/assets/sounds/" in the program, in the order of Sound.
inline constexpr std::array<std::string_view, 8> kSoundFiles{"dice.wav",     "step.wav",     "coins.wav",
                                                             "jail_door.wav", "card.wav",     "building.wav",
                                                             "bankruptcy.wav", "fanfare.wav"};

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Starts `sound` now, over any others still sounding; it never waits for the sound to end.
  virtual void Play(Sound sound) = 0;
  // Stops every sound at once.
  virtual void Silence() = 0;
};

}  // namespace zi::shell
