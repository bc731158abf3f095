// The sound module: the game's sounds mixed into one stream of Qt Multimedia's QAudioSink, which
// the window loads only when it first needs a sound (see sound_player.h).
//
// Qt's QSoundEffect would be the shorter way, but its version here starts a stream of the
// sound server afresh for every play and loses plays that come close together: of a token's
// steps, 125 ms apart, it dropped half when alone and all during a walk. One stream that mixes
// every sound as it is asked for plays each on time, with the latency of its small buffer.
#include <QAudioDevice>
#include <QAudioSink>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "shell/sound_player.h"

namespace zi::shell {
namespace {

constexpr int kRate = 44100;
// How much sound the stream holds ahead: how late a sound can start.
constexpr int kBufferMs = 60;
// A stream with nothing to play is stopped after this, so that a game left alone costs nothing;
// while the players play it stays, since a stream set up afresh is heard only ~150 ms later.
constexpr int kIdleMs = 10000;
// How often the stream is fed.
constexpr int kFeedMs = 20;

quint32 LittleEndian(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}

// The samples of one of the game's own sound files (16-bit mono PCM at kRate); none when the
// file is not of that kind.
std::vector<qint16> Samples(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = file.readAll();
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return {};
  bool fitting = false;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = LittleEndian(b, at + 4, 4);
    if (size > b.size() - at - 8) return {};
    if (id == "fmt " && size >= 16) {
      fitting = LittleEndian(b, at + 8, 2) == 1 && LittleEndian(b, at + 10, 2) == 1 &&
                LittleEndian(b, at + 12, 4) == kRate && LittleEndian(b, at + 22, 2) == 16;
    } else if (id == "data" && fitting) {
      std::vector<qint16> samples(static_cast<std::size_t>(size / 2));
      for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<qint16>(LittleEndian(b, at + 8 + static_cast<qsizetype>(2 * i), 2));
      }
      return samples;
    }
    at += 8 + size + (size & 1);
  }
  return {};
}

// The sounds now playing, summed into the stream.
class Mixer {
 public:
  // A sound asked for again before the stream has taken any of it starts once: while the sound
  // server sets a stream up, a token's steps would otherwise pile up into one loud tick.
  void Start(const std::vector<qint16>& sound) {
    const bool waiting = std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == &sound && v.at == 0; });
    if (!waiting) voices_.push_back({&sound, 0});
  }
  void Clear() { voices_.clear(); }
  bool Idle() const { return voices_.empty(); }

  // The next `frames` samples of the sum, as little-endian 16-bit samples.
  QByteArray Next(std::size_t frames) {
    QByteArray data(static_cast<qsizetype>(frames * 2), '\0');
    std::vector<int> sum(frames, 0);
    for (Voice& voice : voices_) {
      const std::size_t n = std::min(frames, voice.sound->size() - voice.at);
      for (std::size_t i = 0; i < n; ++i) sum[i] += (*voice.sound)[voice.at + i];
      voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.sound->size(); });
    for (std::size_t i = 0; i < frames; ++i) {
      const auto sample = static_cast<qint16>(std::clamp(sum[i], -32767, 32767));
      data[2 * i] = static_cast<char>(sample & 0xFF);
      data[2 * i + 1] = static_cast<char>((sample >> 8) & 0xFF);
    }
    return data;
  }

 private:
  struct Voice {
    const std::vector<qint16>* sound;
    std::size_t at;
  };
  std::vector<Voice> voices_;
};

class MixedSounds final : public SoundPort {
 public:
  explicit MixedSounds(const QAudioDevice& output) {
    for (std::size_t i = 0; i < kSoundFiles.size(); ++i) {
      sounds_[i] = Samples(QStringLiteral(":/assets/sounds/") + QString::fromLatin1(kSoundFiles[i].data()));
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(output, format);
    sink_->setBufferSize(kRate * 2 * kBufferMs / 1000);
    // The stream is fed from here, a little at a time, while there is something to play and a
    // moment after, then stopped; the sink's own pulling did not keep up in the game's window.
    feed_.setTimerType(Qt::PreciseTimer);
    feed_.setInterval(kFeedMs);
    QObject::connect(&feed_, &QTimer::timeout, [this] { Feed(); });
  }

  void Play(Sound sound) override {
    mixer_.Start(sounds_[static_cast<std::size_t>(sound)]);
    quietFor_ = 0;
    if (stream_ == nullptr) stream_ = sink_->start();
    if (stream_ == nullptr) return;  // the sound server refused: the sound is let go
    Feed();
    if (!feed_.isActive()) feed_.start();
  }

  void Silence() override {
    mixer_.Clear();
    Stop();
  }

 private:
  void Stop() {
    feed_.stop();
    sink_->stop();
    stream_ = nullptr;
  }

  void Feed() {
    if (stream_ == nullptr) return;
    quietFor_ = mixer_.Idle() ? quietFor_ + kFeedMs : 0;
    if (quietFor_ > kIdleMs) return Stop();
    const qsizetype room = sink_->bytesFree() / 2;
    if (room > 0) stream_->write(mixer_.Next(static_cast<std::size_t>(room)));
  }

  std::array<std::vector<qint16>, kSoundFiles.size()> sounds_;
  Mixer mixer_;
  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;  // the sink's, while it plays
  QTimer feed_;
  int quietFor_ = 0;  // ms with nothing to play
};

}  // namespace
}  // namespace zi::shell

namespace {

void Unsaid(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

extern "C" Q_DECL_EXPORT zi::shell::SoundPort* zembaron_make_sound_player() {
  // Without a sound server Qt says so in words of its own; the game's one line says it instead.
  const QtMessageHandler said = qInstallMessageHandler(Unsaid);
  const QAudioDevice output = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(said);
  if (output.isNull()) {
    qInfo("Zembaron INT: no audio output; the game plays without sound.");
    return nullptr;
  }
  return new zi::shell::MixedSounds(output);
}
