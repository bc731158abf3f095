// The window's side of a game that outlives the program: the journal kept on the disk and the
// game brought back from it, undo and redo, the game menu, and saving and opening games.
#include <QApplication>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>
#include <QStandardPaths>

#include "shell/key_menu.h"
#include "shell/journal_file.h"
#include "shell/main_window.h"
#include "shell/story_views.h"
#include "shell/title_bar.h"
#include "view/geometry.h"
#include "view/palette.h"
#include "view/screen_reader_text.h"

namespace zi::shell {
namespace {

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

const QString kExtension = QStringLiteral(".zembaron");

constexpr std::string_view kFolderKey = "GamesFolder";

// A name of the game's own for a copy saved today; the dialog lets the player change it.
QString SuggestedName() {
  return QStringLiteral("Zembaron %1").arg(QDate::currentDate().toString(Qt::ISODate)) + kExtension;
}

}  // namespace

// Where the file dialogs begin: the folder last used, else the user's documents, else home —
// never wherever the game was started from, nor a folder that is not there.
QString MainWindow::GamesFolder() {
  if (const auto kept = settings_.Read(kAppName, kSettingsSection, kFolderKey)) {
    const QString folder = QString::fromStdString(*kept);
    if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir()) return folder;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void MainWindow::RememberGamesFolder(const QString& file) {
  // The store writes only a value that changed.
  settings_.Write(kAppName, kSettingsSection, kFolderKey, QFileInfo(file).absolutePath().toStdString());
}

void MainWindow::KeepJournal(std::unique_ptr<JournalFile> journal) { journal_ = std::move(journal); }

std::unique_ptr<Session> MainWindow::FreshSession() {
  auto fresh = std::make_unique<Session>(settings_, locale_, counter_);
  fresh->StartUp(seed_);
  fresh->ShowWindow();
  // What its start-up asked for is the running game's business; the load paints it all anew.
  fresh->TakeEvents();
  return fresh;
}

void MainWindow::SwapIn(std::unique_ptr<Session> loaded) {
  moveTimer_.stop();
  frameWait_.Stop();
  walking_ = false;
  story_->Replace(*loaded);  // while the session it leaves still exists
  session_->RemoveListener(journalKeeper_);
  loaded->AddListener(journalKeeper_);
  session_ = std::move(loaded);
  AfterEvent();
}

void MainWindow::ResumeKeptGame() {
  if (!journal_) return;
  // A folder that cannot be written still gives back the game kept there, unkept from now on.
  if (!journal_->Open() && journal_->Resumable()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
  // A kept game that can be neither resumed nor set aside gives the journal up, so that the new
  // game is not written over it unseen: the player is told.
  const bool usable = journal_->Usable();
  const std::optional<std::string> text = journal_->ReadCurrent();
  if (!text) {
    if (usable && !journal_->Usable()) TellNotKept(journal_->Trouble(), /*forGood=*/true);
    return;
  }
  std::unique_ptr<Session> fresh = FreshSession();
  if (const auto error = fresh->LoadJournal(*text)) {
    if (!journal_->SetAside(QStringLiteral("line %1: %2").arg(error->line).arg(Q(error->reason)))) {
      TellNotKept(journal_->Trouble(), /*forGood=*/true);  // said once, if Open has not said it
    }
    return;
  }
  const Phase phase = fresh->State().phase;
  // A finished game stays as the previous one once this run records its first action; one
  // still being set up is no game to come back to.
  keepPreviousFirst_ = phase == Phase::Over && !resumeInAnyPhase_;
  if (phase != Phase::Playing && !resumeInAnyPhase_) return;
  SwapIn(std::move(fresh));
  resumed_ = true;
}

void MainWindow::JournalKeeper::SessionChanged(const SessionNews& news) {
  if (news.actionRecorded) {
    window.KeepUp(Change::Action);
  } else if (news.undone) {
    window.KeepUp(Change::Undo);
  } else if (news.redone) {
    window.KeepUp(Change::Redo);
  }
}

void MainWindow::KeepUp(Change change) {
  if (!journal_ || !journal_->Usable()) return;
  const bool began = session_->LastEntryBeganJournal() && change != Change::Undo;
  bool written = false;
  if (began || (!journalWritten_ && keepPreviousFirst_)) {
    written = journal_->Begin(session_->Script());
  } else if (change != Change::Action || !journalWritten_ || !journal_->Whole()) {
    // After an undo the journal is shorter; a resumed one may end in a line cut short; after a
    // write that failed the file holds an older game.
    written = journal_->Replace(session_->Script());
  } else {
    written = journal_->Append(session_->LastEntryLines());
  }
  journalWritten_ = true;
  if (written) {
    toldNotKept_ = false;
  } else {
    TellNotKept(journal_->Trouble());
  }
}

// Said in the window, once for each time the disk stops taking the game; the game goes on.
void MainWindow::TellNotKept(const QString& why, bool forGood) {
  if (toldNotKept_) return;
  toldNotKept_ = true;
  const Language language = session_->State().language;
  const Text text = forGood ? Text::JournalNotKeptHere : Text::JournalNotKept;
  auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Zembaron INT"),
                              Q(Format(text, language, {{"reason", why.toStdString()}})), QMessageBox::Ok, this);
  box->setObjectName("notKept");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);  // play goes on
  box->show();
}

void MainWindow::Undo() {
  if (session_->Undo()) {
    SayStep(true);
  } else if (!session_->ReplayFault().empty()) {
    qWarning("Zembaron INT: %s", session_->ReplayFault().c_str());
  }
  AfterEvent();
}

void MainWindow::Redo() {
  if (session_->Redo()) {
    SayStep(false);
  } else if (!session_->ReplayFault().empty()) {
    qWarning("Zembaron INT: %s", session_->ReplayFault().c_str());
  }
  AfterEvent();
}

void MainWindow::SayStep(bool undone) {
  const QString said = Q(session_->StepSaid(undone)).trimmed();
  if (stepNote_ == nullptr) {
    stepNote_ = new QLabel(podloga_);
    stepNote_->setObjectName("stepNote");
    stepNote_->setAttribute(Qt::WA_TransparentForMouseEvents);
    stepNote_->setFont(view::GameFont(view::FontKind::Tahoma));
    stepNote_->setStyleSheet(
        QStringLiteral("QLabel { background: #FFF8D8; color: %1; border: 1px solid #8A7A40; border-radius: 4px;"
                       " padding: 4px 9px 3px 9px; }")
            .arg(view::PanelInk().name()));
    stepNoteTimer_.setSingleShot(true);
    stepNoteTimer_.setInterval(3000);
    connect(&stepNoteTimer_, &QTimer::timeout, stepNote_, &QWidget::hide);
  }
  if (said.isEmpty()) {
    stepNote_->hide();
    return;
  }
  // Centred under the message line, in the free band above the panels below it; never wider
  // than the line itself, a long step cut short with an ellipsis.
  const QRect line = poruke_->geometry();
  const QFontMetrics metrics(stepNote_->font());
  const int most = line.width() - 40;
  const QString shown = metrics.elidedText(said, Qt::ElideRight, most - 18);
  stepNote_->setText(shown);
  stepNote_->setToolTip(said);
  const QSize size = stepNote_->sizeHint();
  stepNote_->setGeometry(line.left() + (line.width() - size.width()) / 2, line.bottom() + 8, size.width(), size.height());
  stepNote_->raise();
  stepNote_->show();
  view::SetAccessibleName(stepNote_, said);
  stepNoteTimer_.start();
}

bool MainWindow::Busy() const { return walking_ || moveTimer_.isActive() || session_->State().moving; }

std::optional<QString> MainWindow::OpenGame(const QString& path) {
  const Language language = session_->State().language;
  const GameFileText read = ReadGameFile(path);
  if (!read.error.isEmpty()) return Q(Format(Text::OpenFailed, language, {{"reason", read.error.toStdString()}}));
  std::unique_ptr<Session> fresh = FreshSession();
  if (const auto error = fresh->LoadJournal(read.text)) {
    const std::string file = QFileInfo(path).fileName().toStdString();
    if (error->line == 0) return Q(Format(Text::OpenFailed, language, {{"reason", file + ": " + error->reason}}));
    const std::string reason =
        error->ask ? Format(Text::LoadRefused, language, {{"what", std::string(Tr(*error->ask, language))}}) : error->reason;
    return Q(Format(Text::OpenFailedAt, language,
                    {{"file", file}, {"line", std::to_string(error->line)}, {"reason", reason}}));
  }
  SwapIn(std::move(fresh));
  // The opened game is a new journal; the one before it is kept as the previous game.
  if (journal_ && journal_->Usable()) {
    journal_->Begin(session_->Script());
    journalWritten_ = true;
  }
  return std::nullopt;
}

std::optional<QString> MainWindow::SaveCopy(const QString& path) {
  QString error;
  if (WriteGameFile(path, session_->Script(), error)) return std::nullopt;
  return Q(Format(Text::SaveFailed, session_->State().language, {{"reason", error.toStdString()}}));
}

void MainWindow::OpenDialog() {
  if (Busy()) {
    QApplication::beep();
    return;
  }
  const Language language = session_->State().language;
  QFileDialog dialog(this, Q(Tr(Text::OpenTitle, language)), GamesFolder(), Q(Tr(Text::FileFilter, language)));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  RememberGamesFolder(dialog.selectedFiles().constFirst());
  if (const auto error = OpenGame(dialog.selectedFiles().constFirst())) {
    QMessageBox::warning(this, Q(Tr(Text::OpenTitle, language)), *error);
  }
}

void MainWindow::SaveDialog() {
  if (Busy()) {
    QApplication::beep();
    return;
  }
  const Language language = session_->State().language;
  QFileDialog dialog(this, Q(Tr(Text::SaveTitle, language)), GamesFolder(), Q(Tr(Text::FileFilter, language)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(kExtension.mid(1));
  dialog.selectFile(SuggestedName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  RememberGamesFolder(dialog.selectedFiles().constFirst());
  if (const auto error = SaveCopy(dialog.selectedFiles().constFirst())) {
    QMessageBox::warning(this, Q(Tr(Text::SaveTitle, language)), *error);
  }
}

void MainWindow::BuildGameMenu() {
  menu_ = new KeyMenu(this);
  menu_->setObjectName("gameMenu");
  menu_->setFont(view::GameFont(view::FontKind::Tahoma));
  // In the window's own colours: the grey of its panels, their darker outline, and the title
  // bar's blue for the entry under the pointer; disabled entries stay legible.
  menu_->setStyleSheet(
      QStringLiteral(
          "QMenu#gameMenu { background: %1; border: 1px solid %2; padding: 4px 0px; }"
          "QMenu#gameMenu::item { padding: 4px 26px 4px 12px; color: %3; }"
          "QMenu#gameMenu::item:selected { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
          " stop:0 #4F74B8, stop:1 #2C4F92); }"
          "QMenu#gameMenu::item:disabled { color: #767676; }"
          "QMenu#gameMenu::separator { height: 1px; background: #A8A8A8; margin: 3px 8px; }")
          .arg(view::LightGrey().name(), view::OutlineGrey().name(), view::PanelInk().name()));
  const auto item = [this](const char* name, auto slot, QKeySequence keys = {}) {
    QAction* action = menu_->addAction(QString(), this, slot);
    action->setObjectName(name);
    // Shown in the menu; the keys themselves are the window's shortcuts below, which stay live
    // when the entry is greyed so that a refused undo still beeps.
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
  };
  newGameItem_ = item("menuNewGame", [this] { Act(act::PressNewGame{}); }, QKeySequence(Qt::CTRL | Qt::Key_N));
  menu_->addSeparator();
  undoItem_ = item("menuUndo", [this] { Undo(); }, QKeySequence(Qt::CTRL | Qt::Key_Z));
  redoItem_ = item("menuRedo", [this] { Redo(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  menu_->addSeparator();
  saveItem_ = item("menuSave", [this] { SaveDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  openItem_ = item("menuOpen", [this] { OpenDialog(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
  menu_->addSeparator();
  logItem_ = item("menuGameLog", [this] { story_->ToggleLog(); }, QKeySequence(Qt::CTRL | Qt::Key_L));
  logItem_->setCheckable(true);
  helpItem_ = item("menuHelp", [this] { Act(act::PressHelp{}); }, QKeySequence(Qt::Key_F1));
  rulesItem_ = item("menuRules", [this] { ShowRules(); });
  aboutItem_ = item("menuAbout", [this] { ShowAbout(); });
  BuildSizeMenu();
  menu_->addSeparator();
  quitItem_ = item("menuQuit", [] { QApplication::exit(0); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
  BuildKeys();
  connect(menu_, &QMenu::aboutToShow, this, &MainWindow::RefreshGameMenu);
  const std::pair<QKeySequence, void (MainWindow::*)()> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::Undo},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MainWindow::Redo},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), &MainWindow::Redo},
      {QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::SaveDialog},
      {QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::OpenDialog},
  };
  for (const auto& [sequence, slot] : keys) connect(new QShortcut(sequence, this), &QShortcut::activated, this, slot);
  // New Game and Help by key are the buttons' own clicks: the rules refuse them while dark.
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this), &QShortcut::activated, this,
          [this] { Act(act::PressNewGame{}); });
  connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { Act(act::PressHelp{}); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this,
          [] { QApplication::exit(0); });
  connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this,
          [this] { story_->ToggleLog(); });
}

void MainWindow::RefreshGameMenu() {
  const Language language = session_->State().language;
  const Screen& ui = session_->Ui();
  const bool busy = Busy();
  const std::pair<QAction*, Text> texts[] = {
      {newGameItem_, Text::CmdNewGame}, {undoItem_, Text::MenuUndo}, {redoItem_, Text::MenuRedo},
      {saveItem_, Text::MenuSaveCopy},  {openItem_, Text::MenuOpen}, {helpItem_, Text::CmdHelp},
      {quitItem_, Text::MenuQuit},      {logItem_, Text::MenuGameLog}, {rulesItem_, Text::MenuRules},
      {aboutItem_, Text::MenuAbout},
  };
  for (const auto& [action, text] : texts) {
    const QString shown = Q(Tr(text, language));
    if (action->text() != shown) action->setText(shown);
  }
  newGameItem_->setEnabled(!busy && ui.cmdNewGame.visible && ui.cmdNewGame.enabled);
  helpItem_->setEnabled(!busy && ui.cmdHelp.visible && ui.cmdHelp.enabled);
  undoItem_->setEnabled(!busy && session_->CanUndo());
  redoItem_->setEnabled(!busy && session_->CanRedo());
  saveItem_->setEnabled(!busy);
  openItem_->setEnabled(!busy);
  RefreshKeyItems(language, busy);
  RefreshSizeMenu(language);
  logItem_->setChecked(story_->LogOpen());
  view::SetAccessibleName(titleBar_->MenuButton(), Q(Tr(Text::MenuGame, language)));
  view::SetAccessibleName(menu_, Q(Tr(Text::MenuGame, language)));
}

QMenu* MainWindow::GameMenu() {
  RefreshGameMenu();
  return menu_;
}

void MainWindow::ShowGameMenuUnderKnob() {
  RefreshGameMenu();
  // Hanging from the knob, its right edge on the knob's, so that it stays over the window.
  const QWidget* knob = titleBar_->MenuButton();
  const int width = menu_->sizeHint().width();
  menu_->popup(knob->mapToGlobal(QPoint(knob->width() - width, knob->height())));
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  menu_->popup(event->globalPos());
  event->accept();
}

}  // namespace zi::shell
