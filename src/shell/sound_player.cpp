#include "shell/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <utility>

namespace zi::shell {
namespace {

// Beside the program in the build tree, then where the game is installed beside it.
QStringList ModulePlaces() {
  const QDir program(QCoreApplication::applicationDirPath());
  return {program.filePath(QStringLiteral("zembaron-sound")),
          program.filePath(QStringLiteral(ZEMBARON_SOUND_MODULE_DIR "/zembaron-sound"))};
}

}  // namespace

ModuleSoundPort::ModuleSoundPort(QStringList places) : places_(places.isEmpty() ? ModulePlaces() : std::move(places)) {}
ModuleSoundPort::~ModuleSoundPort() = default;

bool ModuleSoundPort::Ready() {
  if (tried_) return player_ != nullptr;
  tried_ = true;
  for (const QString& place : places_) {
    // Never unloaded: Qt Multimedia's threads may outlive the player by a moment.
    QLibrary module(place);
    const auto make = reinterpret_cast<MakeSoundPlayer>(module.resolve(kMakeSoundPlayer));
    if (make == nullptr) continue;
    player_.reset(make());  // the module says itself why it has no player
    return player_ != nullptr;
  }
  // Said once, however many windows the program makes.
  static bool said = false;
  if (!std::exchange(said, true)) qInfo("Zembaron INT: the sound module was not found; the game plays without sound.");
  return false;
}

void ModuleSoundPort::Play(Sound sound) {
  if (Ready()) player_->Play(sound);
}

void ModuleSoundPort::Silence() {
  if (player_) player_->Silence();
}

}  // namespace zi::shell
