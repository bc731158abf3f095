#pragma once
// The game's one window, frmZembaron: every control in its place, the one game, and the handlers
// that turn clicks and keys into calls of the rules, then show what the rules left on screen.
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "session/session.h"
#include "platform/frame_wait.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QRadioButton;
class QGroupBox;
class QShortcut;

namespace zi::view {
class BoardSurface;
class PlayerPanel;
class TokenWidget;
class InfoPanels;
}  // namespace zi::view

namespace zi::shell {

class JournalFile;
class SkinButton;
class StoryViews;
class TitleBar;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // The window over the platform's settings and locale; tests hand in their own.
  MainWindow(SettingsStore& settings, LocaleInfo& locale, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Start-up: the rules' steps, then the window's place on the screen; shows the window. With a
  // journal kept (KeepJournal before StartUp), an unfinished game kept there comes back.
  void StartUp(std::uint64_t seed);
  void KeepJournal(std::unique_ptr<JournalFile> journal);
  bool Resumed() const { return resumed_; }
  // The kept game comes back also when it was being set up or had ended (before StartUp).
  void ResumeInAnyPhase() { resumeInAnyPhase_ = true; }

  // The game menu's work, also reached by keys. Undo and Redo beep when refused.
  void Undo();
  void Redo();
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

  // The paced frames of the walks so far and how long each lasted by the stopwatch, in µs.
  const std::vector<double>& FrameLengths() const { return frameLengths_; }
  bool Walking() const { return walking_; }

  // The window's size in per cent, as the game menu and the keys choose it; the choice is
  // stored and SizeChosen asks for the window to be built again at it. Refused during a walk.
  int SizePercent() const { return sizePercent_; }
  void ChooseSize(int percent);
  // The rules of play and the about box, from the game menu.
  void ShowRules();
  void ShowAbout();

 signals:
  // A new size was chosen and stored: the game must be built again at it.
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
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildGameMenu();
  void BuildSizeMenu();
  void RefreshSizeMenu(Language language);
  // Maximised or resized from outside: the largest size that fits the new room.
  void FitSizeToRoom();
  void ToggleLargestSize();
  int LargestOnScreen() const;
  void RefreshGameMenu();
  // The keys of play — Space, 1 to 4, Escape — and the game menu's list of them.
  void BuildKeys();
  void RefreshKeyItems(Language language, bool busy);
  void PressRollOrNext();
  void CloseMenuOrHelp();
  void OpenDialog();
  void SaveDialog();
  QString GamesFolder();
  void RememberGamesFolder(const QString& file);
  bool Busy() const;
  std::unique_ptr<Session> FreshSession();
  void SwapIn(std::unique_ptr<Session> loaded);
  void ResumeKeptGame();
  // After an action or an undo: the journal on the disk follows the game.
  enum class Change { Action, Undo, Redo };
  void KeepUp(Change change);
  // Keeps the journal file as the session's journal changes, told by the session.
  struct JournalKeeper final : SessionListener {
    explicit JournalKeeper(MainWindow& w) : window(w) {}
    void SessionChanged(const SessionNews& news) override;
    MainWindow& window;
  };
  // The game is not kept: for now (a write failed) or for this run (the folder cannot be written).
  void TellNotKept(const QString& why, bool forGood = false);
  void BuildControls();
  void BuildSetupPanel(QWidget* board);
  void BuildHelpPanel(QWidget* board);
  void BuildMenu(QWidget* board);
  void BuildFlags();
  void BuildPlayers();
  void BuildBindings();
  // A player's action from one of the window's controls, then what the rules left.
  void Act(const Action& action);

  // After every event: carry out what the rules asked for, mirror the screen model, and
  // start a move that has been set up.
  void AfterEvent();
  void DrainEvents();
  void Mirror();
  void KeepKeysLive();
  void MirrorPlayer(int player, const Screen& ui);
  void MirrorFrame();
  void ScheduleMove();
  void FirstTick();
  void RunFrame();
  void FrameWait();

  void OnHomePageLink();

  SettingsStore& settings_;
  LocaleInfo& locale_;
  SteadyCounter counter_;
  std::unique_ptr<Session> session_;
  JournalKeeper journalKeeper_{*this};
  std::uint64_t seed_ = 0;
  std::unique_ptr<JournalFile> journal_;
  bool resumed_ = false;
  bool resumeInAnyPhase_ = false;
  bool toldNotKept_ = false;
  bool journalWritten_ = false;   // the file holds this game's journal and may be appended to
  bool keepPreviousFirst_ = false;  // the file holds a finished game, kept as the previous one
  QMenu* menu_ = nullptr;
  QAction *newGameItem_ = nullptr, *undoItem_ = nullptr, *redoItem_ = nullptr, *saveItem_ = nullptr;
  QAction *openItem_ = nullptr, *helpItem_ = nullptr, *quitItem_ = nullptr;
  QShortcut* spaceKey_ = nullptr;
  QLabel* keysTitle_ = nullptr;
  QAction *rollOrNextItem_ = nullptr, *playerMenuItem_ = nullptr, *closeItem_ = nullptr;
  QAction* logItem_ = nullptr;
  QMenu* sizeMenu_ = nullptr;
  std::vector<QAction*> sizeItems_;
  QAction *rulesItem_ = nullptr, *aboutItem_ = nullptr;
  int sizePercent_ = 100;
  QTimer resizeSettle_;
  // What an undo or a redo did, said for a moment under the message line, whose own texts stay.
  QLabel* stepNote_ = nullptr;
  QTimer stepNoteTimer_;
  void SayStep(bool undone);  // a window manager resizes in many steps; the size is chosen once they end
  QWidget* rules_ = nullptr;

  TitleBar* titleBar_ = nullptr;
  QWidget* podloga_ = nullptr;
  std::unique_ptr<view::BoardSurface> board_;
  std::array<view::PlayerPanel*, 5> panels_{};
  std::array<view::TokenWidget*, 4> tokens_{};
  std::array<QWidget*, 41> flags_{};
  SkinButton *cmdNewGame_ = nullptr, *cmdHelp_ = nullptr, *cmdRoll_ = nullptr, *cmdNext_ = nullptr;
  SkinButton *cmdStartGame_ = nullptr, *zatvok_ = nullptr, *prihvati_ = nullptr;
  QWidget* shape3_ = nullptr;
  QLabel *slikaTekuceg_ = nullptr, *imeTekuceg_ = nullptr, *prvaKocka_ = nullptr, *drugaKocka_ = nullptr;
  QWidget* poruke_ = nullptr;
  QLabel* tekstPoruke_ = nullptr;
  QWidget* picture3_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  std::array<QRadioButton*, 5> odabir_{};
  QComboBox* combo1_ = nullptr;
  QCheckBox* pravila_ = nullptr;
  QLabel* homeLink_ = nullptr;
  std::array<QLabel*, 5> slicica_{};
  std::array<QLineEdit*, 5> imeId_{};
  QWidget* picHelp_ = nullptr;
  QLabel* lblHelp_ = nullptr;
  QWidget* posao_ = nullptr;
  QLabel *vlasnikP_ = nullptr, *imeL_ = nullptr, *label10_ = nullptr, *gotovina_ = nullptr;
  QLabel *label12_ = nullptr, *dug_ = nullptr, *odabirTerena_ = nullptr, *label13_ = nullptr;
  QGroupBox* frame5_ = nullptr;
  std::array<QRadioButton*, 7> posaoOp_{};
  QLineEdit* cifra_ = nullptr;
  std::unique_ptr<view::InfoPanels> info_;

  bool mirroring_ = false;
  // The screen model's controls, each bound to the widget that shows it.
  std::vector<std::function<void(const Screen&)>> bindings_;
  bool walking_ = false;
  QTimer moveTimer_;   // the 50 ms from setting a move up to its first frame
  platform::WindowWalkWait frameWait_;  // the rest of a frame's 25 ms
  std::vector<double> frameLengths_;
  // The log window and the standings card; last, so that it goes before the widgets it uses.
  std::unique_ptr<StoryViews> story_;
};

}  // namespace zi::shell
