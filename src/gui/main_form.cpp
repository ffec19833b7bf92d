#include "gui/main_form.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>

#include "core/storage/outside_file.h"
#include "gui/common/charset_validator.h"
#include "gui/common/focus_outline.h"
#include "gui/common/text_zoom.h"
#include "gui/common/window_frame.h"
#include "gui/common/window_memory.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/explain_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/msgdlg.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/dialogs/picture_form.h"
#include "gui/examples_menu.h"
#include "gui/history_view.h"
#include "gui/network_file_drop.h"
#include "gui/recent_networks_menu.h"
#include "gui/search_messages_item.h"

namespace kovira {

namespace {

constexpr int kClientWidth = 535;
constexpr int kClientHeight = 307;
constexpr const char* kPlaceKey = "MainWindow";  // the window's place between runs
constexpr const char* kCommandHint = "Type a sentence, e.g. TOM IS A CAT.";

TFileDialogComponent DialogFor(TFileDialog dialog) {
  return TFileDialogComponent(FileDialogInfo(dialog));
}

// A box's lines as the message dialog takes them: a carriage return breaks
// them.
QString BoxText(TTextBridge& bridge, const TMessageLines& lines) {
  QStringList text;
  for (const std::string& line : lines) text << bridge.ToQt(line);
  return text.join('\r');
}

}  // namespace

TfmMainForm::TfmMainForm(QWidget* parent)
    : QMainWindow(parent),
      Scale(WindowScale()),
      StartFolder(QDir::currentPath()),
      FileDialogs{DialogFor(TFileDialog::odOpen), DialogFor(TFileDialog::sdSave),
                  DialogFor(TFileDialog::sdSaveHistory), DialogFor(TFileDialog::sdSaveCommands)},
      Core(*this) {
  setObjectName("fmMainForm");
  setWindowTitle(Utf8Text(kProgramName));
  setFont(Scale.Font());
  for (TFileDialogComponent& dialog : FileDialogs) dialog.SetInitialDir(StartFolder);
  CreateMenu();
  CreateControls();
  // A network file dropped anywhere on the window opens, the history and the
  // command line included.
  setAcceptDrops(true);
  auto* drops = new TNetworkFileDrop(this, [this](const QString& path) { OpenFromOutside(path); });
  for (QObject* target :
       {static_cast<QObject*>(this), static_cast<QObject*>(History->viewport()), CommandLine})
    target->installEventFilter(drops);
  resize(Scale.Px(kClientWidth), Scale.Px(kClientHeight) + menuBar()->sizeHint().height());
  Core.UndoHistory().OnChange = [this] { EnableUndoItems(); };
  Core.Start();
  EnableUndoItems();
  if (!RestoreWindowPlace(this, kPlaceKey)) CentreOnScreen(this);
  KeepOnScreenOnceFramed(this);  // its frame is only guessed before it is shown
}

TfmMainForm::~TfmMainForm() = default;

const TFileDialogComponent& TfmMainForm::FileDialog(TFileDialog dialog) const {
  return FileDialogs.at(static_cast<std::size_t>(dialog));
}

TfmAbout* TfmMainForm::fmAbout() {
  if (About == nullptr) About = std::make_unique<TfmAbout>(this);
  return About.get();
}

TfmNetInfoForm* TfmMainForm::fmNetInfoForm() {
  if (NetInfo == nullptr) {
    NetInfo = std::make_unique<TfmNetInfoForm>(Core, *this, Seam, this);
    NetInfo->sdNetInfo.SetInitialDir(StartFolder);
    connect(NetInfo.get(), &TfmNetInfoForm::PictureWindowWanted, this,
            &TfmMainForm::mnPictureClick);
  }
  return NetInfo.get();
}

// The windows that can stay open are placed beside the main window, clear of
// its command line and OK button.
TfmHelpForm* TfmMainForm::fmHelpForm() {
  if (Help == nullptr)
    Help = std::make_unique<TfmHelpForm>(TPlacementAnchor{this, {CommandBox, OkButton}});
  return Help.get();
}

TfmExplainForm* TfmMainForm::fmExplainForm() {
  if (Explain == nullptr)
    Explain = std::make_unique<TfmExplainForm>(TPlacementAnchor{this, {CommandBox, OkButton}});
  return Explain.get();
}

TfmPictureForm* TfmMainForm::fmPictureForm() {
  if (Picture == nullptr)
    Picture = std::make_unique<TfmPictureForm>(
        *this, Seam, TPlacementAnchor{this, {CommandBox, OkButton}}, History);
  return Picture.get();
}

QAction* TfmMainForm::AddItem(QMenu* menu, const char* text, const char* name,
                              std::string_view sessionItem, const QKeySequence& shortcut) {
  QAction* item = menu->addAction(text, this, [this, sessionItem] {
    Core.MenuItem(sessionItem);
    FollowInPicture();
  });
  item->setObjectName(name);
  item->setShortcut(shortcut);
  return item;
}

void TfmMainForm::CreateMenu() {
  menuBar()->setObjectName("mnMain");

  QMenu* file = menuBar()->addMenu("&File");
  file->setObjectName("mnFile");
  AddItem(file, "&Close", "mnClose", "close");
  file->addSeparator();
  RecentNetworks =
      new TRecentNetworksMenu(file, [this](const QString& path) { return OpenFromOutside(path); });
  new TExamplesMenu(
      file, [this](const QString& path) { return OpenFromOutside(path); }, FindExampleLessons(),
      [this] {
        return TPlacementAnchor{this, {CommandBox, OkButton}};
      });

  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->setObjectName("mnEdit");
  AddItem(edit, "Set &title", "mnTitle", "title");
  AddItem(edit, "Set &author", "mnAuthor", "author");
  edit->addSeparator();
  QAction* trace = edit->addAction("Show trim &comment");
  trace->setObjectName("mnTrim");
  trace->setCheckable(true);
  trace->setChecked(Core.Tracing());
  connect(trace, &QAction::toggled, this, [this](bool on) { Core.SetTracing(on); });
  AddSearchMessagesItem(edit, Core);
  edit->addSeparator();
  AddItem(edit, "&Network information", "mnNetInfo", "netinfo", QKeySequence(Qt::Key_F2));
  QAction* picture = edit->addAction("&Picture", this, &TfmMainForm::mnPictureClick);
  picture->setObjectName("mnPicture");
  picture->setShortcut(QKeySequence(Qt::Key_F3));
  edit->addSeparator();
  UndoItem = AddItem(edit, "&Undo", "mnUndo", "undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
  RedoItem =
      AddItem(edit, "&Redo", "mnRedo", "redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  edit->addSeparator();
  edit->addAction("&Explain answer", this, &TfmMainForm::mnExplainClick)
      ->setObjectName("mnExplain");

  QMenu* help = menuBar()->addMenu("&Help");
  help->setObjectName("mnHelp");
  AddItem(help, "&Help", "mnContents", "help", QKeySequence(Qt::Key_F1));
  help->addSeparator();
  AddItem(help, "&About", "mnAbout", "about");
}

void TfmMainForm::CreateControls() {
  // The client area below the menu; the status bar is one of its controls,
  // placed by PlaceControls like the others.
  Client = new QWidget(this);
  Client->setObjectName("ClientArea");
  setCentralWidget(Client);
  Client->installEventFilter(this);

  History = new THistoryView(Client);
  History->setObjectName("mmHistory");
  History->setGeometry(Scale.Rect(0, 0, 393, 193));
  History->setReadOnly(true);
  History->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  History->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  History->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  History->setUndoRedoEnabled(false);
  History->setAccessibleName("History");
  auto* zoom = new TTextZoom(History, "Zoom/history");

  OkButton = new QPushButton("OK", Client);
  OkButton->setObjectName("btOk");
  OkButton->setGeometry(Scale.Rect(424, 208, 30, 21));
  OkButton->setDefault(true);
  // A click leaves the keyboard in the command line, as Enter there does,
  // before the line sent may open a window of its own.
  connect(OkButton, &QPushButton::clicked, this, [this] {
    CommandBox->setFocus();
    btOkClick();
  });

  CommandBox = new QComboBox(Client);
  CommandBox->setObjectName("cbCommand");
  CommandBox->setEditable(true);
  CommandBox->setCompleter(nullptr);  // no automatic completion
  CommandBox->setInsertPolicy(QComboBox::NoInsert);
  CommandBox->setMaxVisibleItems(8);
  CommandBox->setGeometry(Scale.Rect(0, 256, 145, 21));
  CommandBox->setValidator(new TCharsetValidator(CommandBox));
  // Enter in the command line confirms it, like the default button.
  // The keys reach the combo box, which hands them to its edit field
  // directly; a key sent to the field itself does not pass the combo box.
  CommandLine = CommandBox->lineEdit();
  CommandLine->installEventFilter(this);
  CommandBox->installEventFilter(this);
  History->SetTypingTarget(CommandBox);
  // Shown until the first line is sent; never part of the line's text.
  CommandBox->lineEdit()->setPlaceholderText(kCommandHint);
  // The command line grows and shrinks with the history, its list too.
  CommandRowHint = CommandBox->sizeHint().height();
  zoom->Follow({CommandBox, CommandBox->view()});
  connect(zoom, &TTextZoom::Zoomed, this, [this] {
    PlaceControls();
    KeepControlsUsable();
  });

  CommandLabel = new QLabel("&Command:", Client);
  CommandLabel->setObjectName("lbCommand");
  CommandLabel->setBuddy(CommandBox);
  // The caption in full, as high as the font needs (13 at the designed size).
  CommandLabel->setGeometry(Scale.Rect(0, 240, 50, 13));
  CommandLabel->resize(std::max(CommandLabel->width(), CommandLabel->sizeHint().width()),
                       std::max(CommandLabel->height(), CommandLabel->fontMetrics().height()));

  StatusBar = new QStatusBar(Client);
  StatusBar->setObjectName("sbStatusBar");
  StatusBar->setGeometry(Scale.Rect(0, 288, 535, 19));
  StatusPanel = new QLabel(StatusBar);
  StatusPanel->setObjectName("StatusPanel");
  StatusPanel->setMinimumWidth(Scale.Px(50));
  StatusBar->addWidget(StatusPanel, 1);

  setTabOrder(CommandBox, OkButton);
  setTabOrder(OkButton, History);
  // The command line shows its focus by its caret; these two by a frame.
  TFocusOutline::Attach(History, 0);
  TFocusOutline::Attach(OkButton, 2);
  CommandBox->setFocus();
}

bool TfmMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Client && event->type() == QEvent::Resize) {
    PlaceControls();
    KeepControlsUsable();
  }
  if (event->type() == QEvent::ShortcutOverride &&
      (watched == CommandLine || watched == CommandBox)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!CommandLineTakesShortcut(key)) {
      event->ignore();  // the menu's shortcut runs
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == CommandLine || watched == CommandBox)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btOkClick();
      return true;
    }
    if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
      PasteIntoCommandLine(QClipboard::Clipboard);
      return true;
    }
    if (CommandLineKey(static_cast<QKeyEvent*>(event))) return true;
  }
  if (watched == CommandLine && event->type() == QEvent::ContextMenu) {
    ShowCommandLineMenu(static_cast<QContextMenuEvent*>(event));
    return true;
  }
  // The middle button pastes the selection where the desktop has one (X11),
  // at the caret its press has placed.
  if (watched == CommandLine && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection() &&
      CommandBox->lineEdit()->rect().contains(
          static_cast<QMouseEvent*>(event)->position().toPoint())) {
    CommandBox->lineEdit()->deselect();
    PasteIntoCommandLine(QClipboard::Selection);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfmMainForm::ShowCommandLineMenu(const QContextMenuEvent* event) {
  QLineEdit* field = CommandBox->lineEdit();
  QMenu* menu = field->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // The item whose connection to the field's paste is there to be undone
  // (made by name or by member, as Qt's versions differ).
  for (QAction* item : menu->actions())
    if (QObject::disconnect(item, SIGNAL(triggered()), field, SLOT(paste())) ||
        QObject::disconnect(item, &QAction::triggered, field, &QLineEdit::paste))
      connect(item, &QAction::triggered, this,
              [this] { PasteIntoCommandLine(QClipboard::Clipboard); });
  menu->popup(event->globalPos());
}

// The lines are sent in turn, each waiting for the dialogs of the one before
// (they are modal); should a line close the window, the rest are not sent.
void TfmMainForm::PasteIntoCommandLine(QClipboard::Mode mode) {
  static const QRegularExpression kLineEnd("\\r\\n|\\n|\\r");
  QLineEdit* field = CommandBox->lineEdit();
  const QString text = QGuiApplication::clipboard()->text(mode);
  QStringList parts = text.split(kLineEnd);
  const bool endsLine = parts.size() > 1 && parts.back().isEmpty();
  while (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
  if (parts.size() == 1) {
    field->insert(parts.front());
    return;
  }
  const QString left = endsLine ? QString() : parts.takeLast();
  Closed = false;
  for (const QString& line : parts) {
    field->insert(line);
    btOkClick();
    if (Closed) return;
  }
  field->insert(left);
}

// Up and Down walk the lines sent before, never the list's entries; PageUp
// and PageDown scroll the history. With Alt, Up and Down stay the drop-down
// list's.
bool TfmMainForm::CommandLineKey(const QKeyEvent* key) {
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  std::optional<std::string> line;  // the recall keeps UTF-8
  switch (key->key()) {
    case Qt::Key_Up:
      line = Recall.Older(CommandBox->currentText().toStdString());
      break;
    case Qt::Key_Down:
      line = Recall.Newer();
      break;
    case Qt::Key_PageUp:
      History->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
      return true;
    case Qt::Key_PageDown:
      History->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      return true;
    default:
      return false;
  }
  if (line) CommandBox->setEditText(QString::fromStdString(*line));
  return true;
}

// The least client area in which every control stays usable: the band under
// the history as PlaceControls lays it out, three lines of history (and room
// for its scroll bar's arrows), and beside the OK button a command line that
// shows the longest start entry.
void TfmMainForm::KeepControlsUsable() {
  if (History->height() <= 0 || CommandBox->width() <= 0) return;  // not laid out yet
  const QFontMetrics metrics(Client->font());
  const int frames = 2 * History->frameWidth();
  const int lines = 3 * metrics.lineSpacing() + frames +
                    static_cast<int>(2 * std::ceil(History->document()->documentMargin()));
  const int history =
      std::max(lines, History->verticalScrollBar()->minimumSizeHint().height() + frames);
  int entry = 0;
  for (std::string_view start : TSession::StartCommands())
    entry = std::max(entry, metrics.horizontalAdvance(Utf8Text(start)));
  const int command = entry + CommandBox->height() + metrics.averageCharWidth();  // text, arrow
  Client->setMinimumSize(Client->width() - CommandBox->width() + command,
                         Client->height() - History->height() + history);
}

// At the designed size: the status bar takes the bottom 19 pixels, the row of
// the command line and OK the 21 above it, the label stands 2 above that row
// and the history ends 5 above the label (H - 60). At a larger scale each of
// these grows; the positions are summed from them so that rounding never
// makes two controls overlap.
void TfmMainForm::PlaceControls() {
  const int w = Client->width();
  const int h = Client->height();
  // The command line's row grows with its zoomed letters as much as the box
  // would ask for more than at the normal size (the row of the designed size
  // is the normal one).
  const int rowHeight =
      Scale.Px(21) + std::max(0, CommandBox->sizeHint().height() - CommandRowHint);
  CommandBox->resize(CommandBox->width(), rowHeight);
  OkButton->resize(OkButton->width(), rowHeight);
  const int rowTop = h - StatusBar->height() - CommandBox->height();
  const int labelTop = rowTop - Scale.Px(2) - CommandLabel->height();
  History->resize(w, labelTop - Scale.Px(5));
  CommandBox->move(CommandBox->x(), rowTop);
  CommandBox->resize(w - OkButton->width(), CommandBox->height());
  CommandLabel->move(CommandLabel->x(), labelTop);
  OkButton->move(w - OkButton->width(), rowTop);
  StatusBar->move(StatusBar->x(), h - StatusBar->height());
  StatusBar->resize(w, StatusBar->height());
}

void TfmMainForm::closeEvent(QCloseEvent* event) {
  if (!CloseQueryDone && !Core.MayClose()) {
    event->ignore();
    return;
  }
  // The program ends with its main window, also when windows of their own
  // are open beside it.
  if (Help != nullptr) Help->hide();
  if (Explain != nullptr) Explain->hide();
  if (Picture != nullptr) Picture->hide();
  Closed = true;
  KeepWindowPlace(this, kPlaceKey);
  event->accept();
}

// The window sends its line as a confirmed line: emptied first, so that
// Ctrl+Z next finds no typing to take back and undoes the line.
void TfmMainForm::btOkClick() {
  const QString line = CommandBox->currentText();
  Recall.Add(line.toStdString());
  CommandBox->setEditText(QString());
  CommandBox->lineEdit()->setPlaceholderText(QString());
  Core.LineSent(Bridge.FromQt(line));
  if (Explain != nullptr && Explain->isVisible()) Explain->SetExplanation(Core.Explanation());
  FollowInPicture();
}

void TfmMainForm::mnExplainClick() {
  fmExplainForm()->ShowExplanation(Core.Explanation());
}

void TfmMainForm::mnPictureClick() {
  fmPictureForm()->ShowPicture(Core);
}

void TfmMainForm::FollowInPicture() {
  if (Picture != nullptr) Picture->Follow(Core);
}

void TfmMainForm::EnableUndoItems() {
  UndoItem->setEnabled(Core.UndoHistory().CanUndo());
  RedoItem->setEnabled(Core.UndoHistory().CanRedo());
}

// Ctrl+Z and Ctrl+Shift+Z take back typing in the command line while it has
// typing to take back, and only then a step of the network: a line sent
// leaves the field with nothing to undo, so the next Ctrl+Z undoes that line.
bool TfmMainForm::CommandLineTakesShortcut(QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  const QLineEdit* field = CommandBox->lineEdit();
  if (pressed == UndoItem->shortcut()) return field->isUndoAvailable();
  if (pressed == RedoItem->shortcut()) return field->isRedoAvailable();
  return true;
}

TSession::TOpenOutcome TfmMainForm::OpenFromOutside(const QString& path) {
  const TSession::TOpenOutcome outcome =
      Core.OpenFromOutside(OutsideFilePath(QFile::encodeName(path).toStdString()), true);
  FollowInPicture();
  return outcome;
}

// --- the console ---

void TfmMainForm::AddHistoryLine(std::string_view text) {
  History->AddLine(Bridge.ToQt(text));
}

void TfmMainForm::ClearHistory() {
  History->Clear();
}

void TfmMainForm::AddCommandEntry(std::string_view text) {
  // A list that gets its first entry would also put it into the command line.
  const QString typed = CommandBox->currentText();
  CommandBox->addItem(Bridge.ToQt(text));
  if (CommandBox->currentText() != typed) CommandBox->setEditText(typed);
}

void TfmMainForm::ClearCommandList() {
  CommandBox->clear();
  CommandBox->clearEditText();
  Recall.Clear();  // the lines sent are forgotten with the list that showed them
}

void TfmMainForm::SetStatusText(std::string_view text) {
  StatusPanel->setText(Bridge.ToQt(text));
}

void TfmMainForm::SetWindowCaption(std::string_view text) {
  setWindowTitle(Bridge.ToQt(text));
}

void TfmMainForm::ShowError(const TMessageLines& lines) {
  ShowMsgDlg(BoxText(Bridge, lines), mkError, {dbOK}, 0, &Seam, this);
}

TMsgResult TfmMainForm::Ask(const TMessageLines& lines, TQuestionButtons buttons) {
  const TMsgButtons shown = buttons == TQuestionButtons::YesNo ? TMsgButtons{dbYes, dbNo}
                                                               : TMsgButtons{dbYes, dbNo, dbCancel};
  return ShowMsgDlg(BoxText(Bridge, lines), mkConfirmation, shown, 0, &Seam, this);
}

void TfmMainForm::ShowApplicationError(std::string_view text) {
  const QString message = Bridge.ToQt(text);
  const QString caption = Utf8Text(kProgramName);
  AnswerOrShow<TMsgResult>(
      &Seam, caption + ": " + message, [](TMsgResult) {},
      [&] {
        QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, this);
        box.exec();
      });
}

// The dialog offers the name and type chosen last in it itself, and has
// added the extension of the type to a name typed without one.
std::optional<TChosenFile> TfmMainForm::AskFileName(const TFileRequest& request) {
  TFileDialogComponent& dialog = FileDialogs.at(static_cast<std::size_t>(request.Dialog));
  if (!dialog.Execute(&Seam, this)) return std::nullopt;
  return TChosenFile{TFilePath(QFile::encodeName(dialog.FileName()).toStdString()), false};
}

bool TfmMainForm::InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                            std::size_t limit) {
  QString field = Bridge.ToQt(value);
  if (!kovira::InputLine(Bridge.ToQt(caption), Bridge.ToQt(prompt), field, &Seam, this,
                         static_cast<int>(limit)))
    return false;
  value = Bridge.FromQt(field);
  return true;
}

bool TfmMainForm::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1, std::string& value2,
                                std::size_t limit1, std::size_t limit2) {
  QString field1 = Bridge.ToQt(value1);
  QString field2 = Bridge.ToQt(value2);
  if (!kovira::InputTwoLines(Bridge.ToQt(caption), Bridge.ToQt(prompt1), Bridge.ToQt(prompt2),
                             field1, field2, &Seam, this, static_cast<int>(limit1),
                             static_cast<int>(limit2)))
    return false;
  value1 = Bridge.FromQt(field1);
  value2 = Bridge.FromQt(field2);
  return true;
}

void TfmMainForm::ShowNetInfoWindow() {
  fmNetInfoForm()->mmNetInfo->setFocus();
  fmNetInfoForm()->exec();
  // With the picture window open beside, the keyboard comes back here, not
  // to that window.
  if (Picture != nullptr && Picture->isVisible()) activateWindow();
}

void TfmMainForm::ShowHelpWindow(bool modal) {
  fmHelpForm()->ShowHelp(modal);
}

void TfmMainForm::ShowAboutWindow() {
  fmAbout()->btOk->setFocus();
  fmAbout()->exec();
}

// The session's close query has allowed it: the window closes without
// asking again, and the program ends after the running handler has returned
// to the event loop.
void TfmMainForm::CloseMainWindow() {
  CloseQueryDone = true;
  close();
  CloseQueryDone = false;
}

void TfmMainForm::NetworkFileUsed(const TFilePath& path) {
  RecentNetworks->Add(QFile::decodeName(QByteArray::fromStdString(path.System())));
}

}  // namespace kovira
