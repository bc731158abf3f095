#pragma once
// The game's one window, frmZembaron: a frame round the board that holds the game and the parts
// of the window — the controls of play, the set-up panel, the help, the player's menu, what lies
// on the board, the walk's pacing, the kept game, the size and the game menu. Each part owns its
// widgets and what its controls do; the frame carries out what the rules ask for after every
// change and hands the screen model to every part.
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/walk_clock.h"
#include "session/session.h"
#include "shell/window_part.h"

class QMenu;

namespace zi::view {
class BoardSurface;
}  // namespace zi::view

namespace zi::shell {

class BoardPieces;
class GameControls;
class GameMenu;
class HelpPanel;
class JournalFile;
class KeptGame;
class PlayerMenu;
class SetupPanel;
class SizeChoice;
class SoundCues;
class SoundPort;
class StoryViews;
class TitleBar;
class WalkPacer;

class MainWindow : public QWidget, private WindowHost {
  Q_OBJECT

 public:
  // The window over the platform's settings and locale; tests hand in their own. A walk is paced
  // on `clock`, the platform's own unless a test hands in one that needs no real time.
  MainWindow(SettingsStore& settings, LocaleInfo& locale, std::unique_ptr<platform::WalkClock> clock = nullptr);
  ~MainWindow() override;

  // The game's sounds go to `sound`, Qt Multimedia's player unless a test hands in its own.
  MainWindow(SettingsStore& settings, LocaleInfo& locale, std::unique_ptr<platform::WalkClock> clock,
             std::unique_ptr<SoundPort> sound);
  // Start-up: the rules' steps, then the window's place on the screen; shows the window. With a
  // journal kept (KeepJournal before StartUp), an unfinished game kept there comes back.
  void StartUp(std::uint64_t seed);
  void KeepJournal(std::unique_ptr<JournalFile> journal);
  bool Resumed() const;

  // The game menu's work, also reached by keys. Undo and Redo beep when refused.
  void Undo() override;
  void Redo() override;
  // Replaces the running game with the one in `path` once the whole file has loaded; otherwise
  // leaves the game untouched and answers why, as the message the window shows.
  std::optional<QString> OpenGame(const QString& path);
  // Writes the running game's journal to `path`; answers why not on failure.
  std::optional<QString> SaveCopy(const QString& path);
  void ShowGameMenuUnderKnob();
  QMenu* GameMenu();

  // Where the window goes on a screen, in pixels: centred across, 26 pixels above the middle,
  // and kept inside the screen's available area so the title bar can always be reached.
  static QPoint Placement(const QRect& available, const QSize& outerSize);

  // The game behind the window, for scripted play and tests: actions go through it like the
  // window's own clicks.
  Session& session() { return *session_; }
  // Takes up what the rules left after a change made from outside the window's own events
  // (a replayed script): paints, the screen model, a move set up.
  void SyncWithRules() { AfterEvent(); }
  const view::BoardSurface& board() const { return *board_; }

  // From now on, the paced frames of the walks and how long each lasted by the stopwatch, in
  // µs, for tests and benchmarks; nothing is kept unless asked for.
  void RecordFrameLengths();
  const std::vector<double>& FrameLengths() const;
  bool Walking() const;

  // The window's size in per cent, as the game menu and the keys choose it; the choice is
  // stored and the same window drawn at it, or at the largest size below it that fits the
  // screen. Refused during a walk.
  int SizePercent() const;
  void ChooseSize(int percent);
  // The rules of play and the about box, from the game menu.
  void ShowRules();
  void ShowAbout();

 signals:
  // A new size was chosen and stored, and the window drawn at it as far as the screen allows.
  void SizeChosen(int percent);
  // A token sets off, its first frame about to run.
  void WalkStarted();
  // A token has arrived and its landing is done; whoever waits for a walk sleeps until then.
  void WalkEnded();

 public:
  static constexpr int kClient = 682;  // 10230 twips
  static constexpr int kBorder = 2;
  static constexpr int kOuter = kClient + 2 * kBorder;  // the window's side at 100 %

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // What the parts reach of the frame.
  Session& Running() override { return *session_; }
  void Act(const Action& action) override;
  bool Busy() const override;
  QWidget& Window() override { return *this; }
  QWidget& Centre() override { return *centre_; }
  std::unique_ptr<Session> FreshGame() override;
  void ReplaceGame(std::unique_ptr<Session> game) override;
  void Listen(SessionListener& listener) override;
  QSize BesideBoard() const override;

  void BuildFrame();
  void BuildParts();
  void DrawAtNewSize(double percent);
  void DrawPointer();
  void RepaintAll();
  // After every event: carry out what the rules asked for, mirror the screen model, and
  // start a move that has been set up.
  void AfterEvent();
  void DrainEvents();
  void Mirror();
  void KeepKeysLive();
  // A walk's frame: what it can change, shown at once.
  void ShowWalkFrame();
  void SayStep(bool undone);

  SettingsStore& settings_;
  LocaleInfo& locale_;
  std::unique_ptr<platform::WalkClock> clock_;
  std::unique_ptr<Session> session_;
  std::vector<SessionListener*> listeners_;
  std::uint64_t seed_ = 0;
  std::unique_ptr<view::BoardSurface> board_;
  TitleBar* titleBar_ = nullptr;
  QWidget* centre_ = nullptr;

  // The parts, in the order they are made, which is the order their widgets stack in: the
  // panels that open over the board's centre above its controls, the players' panels and
  // tokens above the board.
  std::unique_ptr<GameControls> controls_;
  std::unique_ptr<SetupPanel> setup_;
  std::unique_ptr<HelpPanel> help_;
  std::unique_ptr<PlayerMenu> playerMenu_;
  std::unique_ptr<BoardPieces> pieces_;
  std::unique_ptr<WalkPacer> pacer_;
  std::unique_ptr<KeptGame> kept_;
  std::unique_ptr<SizeChoice> size_;
  // The log panel and the standings card.
  std::unique_ptr<StoryViews> story_;
  std::unique_ptr<shell::GameMenu> menu_;
  std::unique_ptr<SoundPort> soundPort_;
  std::unique_ptr<SoundCues> sound_;
  // Every part that copies the screen model, in the order it is handed the screen.
  std::vector<WindowPart*> mirrored_;
};

}  // namespace zi::shell
