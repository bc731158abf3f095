#pragma once
// The window's sound player: the sounds, decoded once, mixed into one stream of Qt Multimedia's
// audio output, so each starts within the stream's 60 ms (sound_effects.cpp says why not
// QSoundEffect). Qt Multimedia and the audio libraries under it are
// many and slow to load, so they live in a module of the game's own that is loaded only when
// the first sound is asked for: a start-up, and a game played with the sound off, never load
// them. Without the module, an audio output or a sound server the game plays on in silence,
// saying why in one line on standard error.
#include <QStringList>
#include <memory>

#include "shell/sound_port.h"

namespace zi::shell {

// The module's one entry point: a player of the game's sounds, or none without an audio output.
using MakeSoundPlayer = SoundPort* (*)();
inline constexpr const char* kMakeSoundPlayer = "zembaron_make_sound_player";

class ModuleSoundPort final : public SoundPort {
 public:
  // The module is looked for at `places` (file names, with or without their suffix); by
  // default beside the program, then where the game installs it, beside the program's folder.
  explicit ModuleSoundPort(QStringList places = {});
  ~ModuleSoundPort() override;
  void Play(Sound sound) override;
  void Silence() override;

 private:
  // The module's player, loaded at the first call; answers false when there is none.
  bool Ready();

  QStringList places_;
  bool tried_ = false;
  std::unique_ptr<SoundPort> player_;
};

}  // namespace zi::shell
