// The game's sounds in the window: what the game's moves ask of the sound player, the one switch
// in the game menu that silences them and is remembered, that nothing of the audio libraries is
// loaded to show the window, and the sounds built into the program. The player is a fake that
// writes down what it was asked: the tests hear nothing.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/skin_button.h"
#include "shell/sound_port.h"
#include "instant_walk_clock.h"

using zi::shell::MainWindow;
using zi::shell::Sound;

Q_DECLARE_METATYPE(std::vector<Sound>)

namespace {

// What the window asked of its sound player.
struct Heard {
  std::vector<Sound> asked;
  int silenced = 0;
};

class FakeSoundPort final : public zi::shell::SoundPort {
 public:
  explicit FakeSoundPort(Heard& heard) : heard_(heard) {}
  void Play(Sound sound) override { heard_.asked.push_back(sound); }
  void Silence() override { ++heard_.silenced; }

 private:
  Heard& heard_;
};

// Sounds by name, so that a failure says what was asked.
QStringList Names(const std::vector<Sound>& sounds) {
  static const char* const names[] = {"dice", "step", "coins", "jail door", "card", "building", "bankruptcy", "fanfare"};
  QStringList list;
  for (const Sound s : sounds) list << QString::fromLatin1(names[static_cast<int>(s)]);
  return list;
}

std::vector<std::string> Commands(const QString& script) {
  QFile file(QStringLiteral(GOLDEN_DIR "/") + script);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(script));
  std::vector<std::string> commands;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (!line.trimmed().isEmpty() && !line.startsWith('#')) commands.push_back(line.trimmed().toStdString());
  }
  return commands;
}

struct Table {
  zi::MemorySettings& settings;
  zi::FixedLocale locale{"English"};
  Heard heard;
  std::unique_ptr<MainWindow> w;

  // With `state`, the game is kept there as the game keeps it, and resumed from there.
  explicit Table(zi::MemorySettings& store, const QString& state = {}) : settings(store) {
    w = std::make_unique<MainWindow>(settings, locale, std::make_unique<window_test::InstantWalkClock>(),
                                     std::make_unique<FakeSoundPort>(heard));
    if (!state.isEmpty()) w->KeepJournal(std::make_unique<zi::shell::JournalFile>(state));
    w->StartUp(7);
    if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the window was not exposed");
  }
  zi::Session& s() { return w->session(); }
  void WaitForRest() { QTRY_VERIFY_WITH_TIMEOUT(!s().State().moving && !w->Walking(), 20000); }
  // A roll is the Roll button's click, walked on the window's paced frames; the rest goes
  // through the game as the text driver gives it.
  void Run(const std::string& line) {
    if (line == "roll") {
      auto* roll = w->findChild<zi::shell::SkinButton*>("cmdRoll");
      QVERIFY(roll != nullptr && roll->isVisible() && roll->isEnabled());
      QTest::mouseClick(roll, Qt::LeftButton, {}, QPoint(roll->width() / 2, 12));
    } else {
      std::string error;
      QVERIFY2(s().RunLine(line, error), (line + ": " + error).c_str());
      w->SyncWithRules();
    }
    WaitForRest();
  }
  void Play(const std::vector<std::string>& commands, std::size_t count) {
    for (std::size_t i = 0; i < count && i < commands.size(); ++i) {
      Run(commands[i]);
      if (QTest::currentTestFailed()) return;
    }
  }
  QAction* SoundItem() { return w->GameMenu()->findChild<QAction*>("menuSound"); }
};

// A whole sound file as the program holds it: its format and its samples.
struct Wave {
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<qint16> samples;
};

quint32 Le(const QByteArray& b, qsizetype at, int bytes) {
  quint32 v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
  return v;
}

Wave ReadWave(const QByteArray& b) {
  Wave w;
  if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
  for (qsizetype at = 12; at + 8 <= b.size();) {
    const QByteArray id = b.mid(at, 4);
    const qsizetype size = Le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return w;
    if (id == "fmt " && size >= 16) {
      w.format = static_cast<int>(Le(b, at + 8, 2));
      w.channels = static_cast<int>(Le(b, at + 10, 2));
      w.rate = static_cast<int>(Le(b, at + 12, 4));
      w.bits = static_cast<int>(Le(b, at + 22, 2));
    } else if (id == "data") {
      for (qsizetype i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<qint16>(Le(b, at + 8 + i, 2)));
    }
    at += 8 + size + (size & 1);
  }
  return w;
}

}  // namespace

class SoundTest : public QObject {
  Q_OBJECT

 private slots:
  void Moves_AskForTheirSounds_data();
  void Moves_AskForTheirSounds();
  void SoundOff_AsksForNothing_AndStopsWhatSounds();
  void Switch_IsRememberedAcrossAWindowsLife();
  void UndoAndRedo_AskForNothing();
  void ResumedGame_AsksForNothingOfItsPast_ThenPlaysOn();
  void Window_ShowsWithoutLoadingTheAudioLibraries();
  void Sounds_AreInTheProgram_ShortAndQuiet();
};

void SoundTest::Moves_AskForTheirSounds_data() {
  QTest::addColumn<QString>("script");
  QTest::addColumn<int>("commands");  // the last one's sounds are looked at
  QTest::addColumn<std::vector<Sound>>("expected");
  const Sound S = Sound::Step;
  // Three squares from GO to Brazil, which is for sale: the dice, then a step at each square.
  QTest::newRow("roll") << "menu-build-and-sell.zs" << 5 << std::vector{Sound::Dice, S, S, S};
  QTest::newRow("purchase") << "menu-build-and-sell.zs" << 9 << std::vector{Sound::Coins};
  QTest::newRow("card") << "cards-every-card.zs" << 5 << std::vector{Sound::Dice, S, S, Sound::Card};
  QTest::newRow("third doubles to jail") << "jail-three-doubles.zs" << 9 << std::vector{Sound::Dice, Sound::JailDoor};
  QTest::newRow("building") << "menu-build-and-sell.zs" << 22 << std::vector{Sound::Building};
  QTest::newRow("rent owed, then paid") << "menu-bankruptcy-to-the-end.zs" << 45 << std::vector{Sound::Bankruptcy};
  // The last bankruptcy ends the game: the winner's fanfare, not the bankruptcy under it.
  QTest::newRow("winner") << "menu-bankruptcy-to-the-end.zs" << 53 << std::vector{Sound::Fanfare};
}

void SoundTest::Moves_AskForTheirSounds() {
  QFETCH(QString, script);
  QFETCH(int, commands);
  QFETCH(std::vector<Sound>, expected);
  zi::MemorySettings settings;
  Table t(settings);
  const std::vector<std::string> lines = Commands(script);
  t.Play(lines, static_cast<std::size_t>(commands) - 1);
  t.heard.asked.clear();
  t.Run(lines[static_cast<std::size_t>(commands) - 1]);
  QCOMPARE(Names(t.heard.asked), Names(expected));
}

void SoundTest::SoundOff_AsksForNothing_AndStopsWhatSounds() {
  zi::MemorySettings settings;
  Table t(settings);
  QAction* item = t.SoundItem();
  QVERIFY(item != nullptr && item->isCheckable());
  QVERIFY2(item->isChecked(), "the sounds are on in a game never played before");
  QCOMPARE(item->text(), QStringLiteral("Sound"));
  item->trigger();
  QVERIFY(!item->isChecked());
  QCOMPARE(t.heard.silenced, 1);
  const std::vector<std::string> lines = Commands("menu-bankruptcy-to-the-end.zs");
  t.Play(lines, 53);
  QVERIFY(t.s().Over());
  QVERIFY(t.heard.asked.empty());
}

void SoundTest::Switch_IsRememberedAcrossAWindowsLife() {
  zi::MemorySettings settings;
  {
    Table t(settings);
    t.SoundItem()->trigger();
  }
  QCOMPARE(settings.Read("ZembaronINT", "Settings", "Sound"), std::optional<std::string>("0"));
  {
    Table t(settings);
    QVERIFY(!t.SoundItem()->isChecked());
    t.Play(Commands("menu-build-and-sell.zs"), 5);
    QVERIFY(t.heard.asked.empty());
    t.SoundItem()->trigger();
    t.Run("next");
    t.Run("dice 1 1");
    t.Run("roll");
    QVERIFY(!t.heard.asked.empty());
    QCOMPARE(t.heard.asked.front(), Sound::Dice);
  }
  QCOMPARE(settings.Read("ZembaronINT", "Settings", "Sound"), std::optional<std::string>("1"));
  Table t(settings);
  QVERIFY(t.SoundItem()->isChecked());
  // In the game's language, as the rest of the menu.
  t.Run("players 2");
  t.Run("language hr");
  t.w->GameMenu();
  QCOMPARE(t.SoundItem()->text(), QStringLiteral("Zvuk"));
}

void SoundTest::UndoAndRedo_AskForNothing() {
  zi::MemorySettings settings;
  Table t(settings);
  t.Play(Commands("menu-build-and-sell.zs"), 9);
  t.heard.asked.clear();
  t.w->Undo();
  t.WaitForRest();
  t.w->Redo();
  t.WaitForRest();
  QVERIFY(t.heard.asked.empty());
}

void SoundTest::ResumedGame_AsksForNothingOfItsPast_ThenPlaysOn() {
  QTemporaryDir state;
  zi::MemorySettings settings;
  const std::vector<std::string> lines = Commands("menu-build-and-sell.zs");
  {
    Table t(settings, state.path());
    t.Play(lines, 10);
  }
  Table t(settings, state.path());
  QVERIFY(t.w->Resumed());
  QVERIFY(t.heard.asked.empty());
  t.Run("dice 1 2");
  t.Run("roll");
  QCOMPARE(Names(t.heard.asked), Names({Sound::Dice, Sound::Step, Sound::Step, Sound::Step, Sound::Coins}));
}

// The window as the game makes it, with the sound player of the platform: showing it and
// playing with the sound off load nothing of Qt Multimedia or the audio libraries under it.
void SoundTest::Window_ShowsWithoutLoadingTheAudioLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.exists()) QSKIP("the loaded libraries are read from Linux's /proc");
  zi::MemorySettings settings;
  settings.Write("ZembaronINT", "Settings", "Sound", "0");
  zi::FixedLocale locale{"English"};
  MainWindow w(settings, locale, std::make_unique<window_test::InstantWalkClock>());
  w.StartUp(7);
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  std::string error;
  for (const char* line : {"players 2", "start", "dice 1 2", "roll"}) QVERIFY(w.session().RunLine(line, error));
  w.SyncWithRules();
  QTest::qWait(50);
  QVERIFY(maps.open(QIODevice::ReadOnly));
  const QByteArray loaded = maps.readAll();
  QVERIFY2(!loaded.contains("Multimedia"), "Qt Multimedia was loaded");
  QVERIFY2(!loaded.contains("libpulse"), "the sound server's library was loaded");
}

void SoundTest::Sounds_AreInTheProgram_ShortAndQuiet() {
  for (const std::string_view name : zi::shell::kSoundFiles) {
    const QString path = QStringLiteral(":/assets/sounds/") + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const Wave wave = ReadWave(file.readAll());
    QCOMPARE(wave.format, 1);  // PCM
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.bits, 16);
    QVERIFY2(wave.rate == 44100 || wave.rate == 48000, qPrintable(path));
    const double seconds = static_cast<double>(wave.samples.size()) / wave.rate;
    QVERIFY2(seconds >= 0.02 && seconds < 2.0, qPrintable(QStringLiteral("%1: %2 s").arg(path).arg(seconds)));
    int peak = 0;
    for (const qint16 v : wave.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
    const double peakDb = 20 * std::log10(peak / 32768.0);
    // Heard, but well below full scale: never a surprise.
    QVERIFY2(peakDb <= -12 && peakDb >= -40, qPrintable(QStringLiteral("%1: peak %2 dBFS").arg(path).arg(peakDb)));
    // Faded in and out, so that neither end clicks.
    QVERIFY2(std::abs(wave.samples.front()) < 64 && std::abs(wave.samples.back()) < 64, qPrintable(path));
  }
}

QTEST_MAIN(SoundTest)
#include "sound_test.moc"
