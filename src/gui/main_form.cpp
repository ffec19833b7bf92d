#include "gui/main_form.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>

#include "core/reasoning/answer_explanation.h"
#include "core/reasoning/search_highlight.h"
#include "core/storage/outside_file.h"
#include "core/storage/text_file.h"
#include "gui/common/charset_validator.h"
#include "gui/common/ui_font.h"
#include "gui/common/window_frame.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/explain_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/msgdlg.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/network_file_drop.h"
#include "gui/recent_networks_menu.h"
#include "gui/search_messages_item.h"

namespace kovira {

namespace {

constexpr int kClientWidth = 535;
constexpr int kClientHeight = 307;

QString QtText(std::string_view utf8) {
  return Utf8Text(utf8);
}

// The windows that can stay open are placed beside the main window, clear of
// its command line and OK button.
TPlacementAnchor BesideCommandLine(TfmMainForm* form) {
  return {form, {form->cbCommand, form->btOk}};
}

}  // namespace

TfmMainForm::TfmMainForm(QWidget* parent)
    : QMainWindow(parent),
      sdSaveHistory(FileDialogInfo(TFileDialog::sdSaveHistory)),
      sdSaveCommands(FileDialogInfo(TFileDialog::sdSaveCommands)),
      odOpen(FileDialogInfo(TFileDialog::odOpen)),
      sdSave(FileDialogInfo(TFileDialog::sdSave)),
      Kb(*this),
      Interpreter(Kb) {
  setObjectName("fmMainForm");
  setWindowTitle("Kovira");
  setFont(WindowFont());
  CreateMenu();
  CreateControls();
  // A network file dropped anywhere on the window opens, the history and the
  // command line included.
  setAcceptDrops(true);
  auto* drops =
      new TNetworkFileDrop(this, [this](const QString& path) { OpenNetworkFrom(path, true); });
  for (QObject* target :
       {static_cast<QObject*>(this), static_cast<QObject*>(mmHistory->viewport()), CommandLine})
    target->installEventFilter(drops);
  resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
  FormCreate();
  CentreOnScreen(this);
}

TfmAbout* TfmMainForm::fmAbout() {
  if (About == nullptr) About = std::make_unique<TfmAbout>(this);
  return About.get();
}

TfmNetInfoForm* TfmMainForm::fmNetInfoForm() {
  if (NetInfo == nullptr) {
    NetInfo = std::make_unique<TfmNetInfoForm>(Kb, *this, Seam, this);
    NetInfo->sdNetInfo.SetInitialDir(StartFolder);
  }
  return NetInfo.get();
}

TfmHelpForm* TfmMainForm::fmHelpForm() {
  if (Help == nullptr) Help = std::make_unique<TfmHelpForm>(BesideCommandLine(this));
  return Help.get();
}

TfmExplainForm* TfmMainForm::fmExplainForm() {
  if (Explain == nullptr) Explain = std::make_unique<TfmExplainForm>(BesideCommandLine(this));
  return Explain.get();
}

TfmMainForm::~TfmMainForm() = default;

void TfmMainForm::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");

  mnFile = MainMenu1->addMenu("&File");
  mnFile->setObjectName("mnFile");
  Close1 = mnFile->addAction("&Close", this, &TfmMainForm::Close1Click);
  Close1->setObjectName("Close1");
  mnFile->addSeparator();
  mnRecent = new TRecentNetworksMenu(
      mnFile, [this](const QString& path) { return OpenNetworkFrom(path, true); });

  mnEdit = MainMenu1->addMenu("&Edit");
  mnEdit->setObjectName("mnEdit");
  mnTitle = mnEdit->addAction("Set &title", this, &TfmMainForm::mnTitleClick);
  mnTitle->setObjectName("mnTitle");
  mnAuthor = mnEdit->addAction("Set &author", this, &TfmMainForm::mnAuthorClick);
  mnAuthor->setObjectName("mnAuthor");
  N3 = mnEdit->addSeparator();
  mnTrim = mnEdit->addAction("Show trim &comment");
  mnTrim->setObjectName("mnTrim");
  mnTrim->setCheckable(true);
  mnTrim->setChecked(false);
  // Choosing the item turns its mark over before this runs.
  connect(mnTrim, &QAction::triggered, this, [this] { Kb.SetTraceOn(mnTrim->isChecked()); });
  mnSearchMessages = AddSearchMessagesItem(mnEdit);
  N2 = mnEdit->addSeparator();
  mnNetInfo = mnEdit->addAction("&Network information", this, &TfmMainForm::mnNetInfoClick);
  mnNetInfo->setObjectName("mnNetInfo");
  mnNetInfo->setShortcut(QKeySequence(Qt::Key_F2));
  N4 = mnEdit->addSeparator();
  mnUndo = mnEdit->addAction("&Undo", this, &TfmMainForm::mnUndoClick);
  mnUndo->setObjectName("mnUndo");
  mnUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  mnRedo = mnEdit->addAction("&Redo", this, &TfmMainForm::mnRedoClick);
  mnRedo->setObjectName("mnRedo");
  mnRedo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  Interpreter.UndoHistory().OnChange = [this] { EnableUndoItems(); };
  EnableUndoItems();
  N5 = mnEdit->addSeparator();
  mnExplain = mnEdit->addAction("&Explain answer", this, &TfmMainForm::mnExplainClick);
  mnExplain->setObjectName("mnExplain");

  mnHelp = MainMenu1->addMenu("&Help");
  mnHelp->setObjectName("mnHelp");
  mnContents = mnHelp->addAction("&Help", this, &TfmMainForm::mnContentsClick);
  mnContents->setObjectName("mnContents");
  mnContents->setShortcut(QKeySequence(Qt::Key_F1));
  N1 = mnHelp->addSeparator();
  mnAbout = mnHelp->addAction("&About", this, &TfmMainForm::mnAboutClick);
  mnAbout->setObjectName("mnAbout");
}

void TfmMainForm::CreateControls() {
  // The client area below the menu; the status bar is one of its controls,
  // placed by FormResize like the others.
  Client = new QWidget(this);
  Client->setObjectName("ClientArea");
  setCentralWidget(Client);
  Client->installEventFilter(this);

  mmHistory = new QPlainTextEdit(Client);
  mmHistory->setObjectName("mmHistory");
  mmHistory->setGeometry(0, 0, 393, 193);
  mmHistory->setReadOnly(true);
  mmHistory->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mmHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mmHistory->setUndoRedoEnabled(false);
  mmHistory->setAccessibleName("History");

  btOk = new QPushButton("OK", Client);
  btOk->setObjectName("btOk");
  btOk->setGeometry(424, 208, 30, 21);
  btOk->setDefault(true);
  connect(btOk, &QPushButton::clicked, this, &TfmMainForm::btOkClick);

  cbCommand = new QComboBox(Client);
  cbCommand->setObjectName("cbCommand");
  cbCommand->setEditable(true);
  cbCommand->setCompleter(nullptr);  // no automatic completion
  cbCommand->setInsertPolicy(QComboBox::NoInsert);
  cbCommand->setMaxVisibleItems(8);
  cbCommand->setGeometry(0, 256, 145, 21);
  cbCommand->setValidator(new TCharsetValidator(cbCommand));
  // Enter in the command line confirms it, like the default button.
  // The keys reach the combo box, which hands them to its edit field
  // directly; a key sent to the field itself does not pass the combo box.
  CommandLine = cbCommand->lineEdit();
  CommandLine->installEventFilter(this);
  cbCommand->installEventFilter(this);

  lbCommand = new QLabel("&Command:", Client);
  lbCommand->setObjectName("lbCommand");
  lbCommand->setBuddy(cbCommand);
  lbCommand->setGeometry(0, 240, 50, 13);
  lbCommand->resize(std::max(50, lbCommand->sizeHint().width()), 13);  // the caption in full

  sbStatusBar = new QStatusBar(Client);
  sbStatusBar->setObjectName("sbStatusBar");
  sbStatusBar->setGeometry(0, 288, 535, 19);
  StatusPanel = new QLabel(sbStatusBar);
  StatusPanel->setObjectName("StatusPanel");
  StatusPanel->setMinimumWidth(50);
  sbStatusBar->addWidget(StatusPanel, 1);

  setTabOrder(cbCommand, btOk);
  setTabOrder(btOk, mmHistory);
  cbCommand->setFocus();
}

void TfmMainForm::FormCreate() {
  Interpreter.FormCreate();
  StartFolder = QDir::currentPath();
  for (TFileDialogComponent* dialog : {&sdSaveHistory, &sdSaveCommands, &sdSave, &odOpen})
    dialog->SetInitialDir(StartFolder);
}

bool TfmMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Client && event->type() == QEvent::Resize) FormResize();
  if (event->type() == QEvent::ShortcutOverride &&
      (watched == CommandLine || watched == cbCommand)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (!CommandLineTakesShortcut(key)) {
      event->ignore();  // the menu's shortcut runs
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress && (watched == CommandLine || watched == cbCommand)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      btOkClick();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TfmMainForm::FormResize() {
  const int w = Client->width();
  const int h = Client->height();
  mmHistory->resize(w, h - 60);
  cbCommand->move(cbCommand->x(), h - 40);
  cbCommand->resize(w - 30, cbCommand->height());
  lbCommand->move(lbCommand->x(), h - 55);
  btOk->move(w - 30, h - 40);
  sbStatusBar->move(sbStatusBar->x(), h - 19);
  sbStatusBar->resize(w, sbStatusBar->height());
}

void TfmMainForm::closeEvent(QCloseEvent* event) {
  if (!Interpreter.FormCloseQuery()) {
    event->ignore();
    return;
  }
  // The program ends with its main window, also when windows of their own
  // are open beside it.
  if (Help != nullptr) Help->hide();
  if (Explain != nullptr) Explain->hide();
  event->accept();
}

void TfmMainForm::btOkClick() {
  Interpreter.btOkClick();
  if (Explain != nullptr && Explain->isVisible()) Explain->SetExplanation(ExplainAnswer(Kb));
}
void TfmMainForm::Close1Click() {
  CloseMainWindow();
}
void TfmMainForm::mnTitleClick() {
  Interpreter.mnTitleClick();
}
void TfmMainForm::mnAuthorClick() {
  Interpreter.mnAuthorClick();
}
void TfmMainForm::mnTrimClick() {
  mnTrim->trigger();
}
void TfmMainForm::mnNetInfoClick() {
  ShowNetInfoWindow();
}
void TfmMainForm::mnContentsClick() {
  ShowHelpWindow(false);
}
void TfmMainForm::mnAboutClick() {
  ShowAboutWindow();
}
void TfmMainForm::mnUndoClick() {
  Interpreter.mnUndoClick();
}
void TfmMainForm::mnRedoClick() {
  Interpreter.mnRedoClick();
}

void TfmMainForm::EnableUndoItems() {
  mnUndo->setEnabled(Interpreter.UndoHistory().CanUndo());
  mnRedo->setEnabled(Interpreter.UndoHistory().CanRedo());
}

// Ctrl+Z and Ctrl+Shift+Z take back typing in the command line while it has
// typing to take back, and only then a step of the network: a line sent
// leaves the field with nothing to undo, so the next Ctrl+Z undoes that line.
bool TfmMainForm::CommandLineTakesShortcut(QKeyEvent* key) const {
  const QKeySequence pressed(key->keyCombination());
  const QLineEdit* field = cbCommand->lineEdit();
  if (pressed == mnUndo->shortcut()) return field->isUndoAvailable();
  if (pressed == mnRedo->shortcut()) return field->isRedoAvailable();
  return true;
}

void TfmMainForm::mnExplainClick() {
  fmExplainForm()->ShowExplanation(ExplainAnswer(Kb));
}

QString TfmMainForm::StatusText() const {
  return StatusPanel->text();
}

void TfmMainForm::AddHistoryLine(std::string_view text) {
  const QString line = Bridge.ToQt(text);
  if (HistoryCount > 0 && mmHistory->document()->isEmpty()) {
    // The only line so far is empty: appending would write into it.
    QTextCursor cursor(mmHistory->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(line);
  } else {
    mmHistory->appendPlainText(line);
  }
  ++HistoryCount;
  QScrollBar* bar = mmHistory->verticalScrollBar();
  bar->setValue(bar->maximum());
}

void TfmMainForm::ClearHistory() {
  mmHistory->clear();
  HistoryCount = 0;
}

void TfmMainForm::SaveHistoryToFile(const TFilePath& path) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(HistoryCount));
  if (HistoryCount > 0)
    for (QTextBlock block = mmHistory->document()->firstBlock(); block.isValid();
         block = block.next())
      lines.push_back(Bridge.FromQt(block.text()));
  WriteTextFile(path, lines);
}

std::string TfmMainForm::GetCommandText() {
  return Bridge.FromQt(cbCommand->currentText());
}

void TfmMainForm::SetCommandText(std::string_view text) {
  cbCommand->setEditText(Bridge.ToQt(text));
}

void TfmMainForm::AddCommandEntry(std::string_view text) {
  // A list that gets its first entry would also put it into the command line.
  const QString typed = cbCommand->currentText();
  cbCommand->addItem(Bridge.ToQt(text));
  if (cbCommand->currentText() != typed) cbCommand->setEditText(typed);
}

void TfmMainForm::ClearCommandBox() {
  cbCommand->clear();
  cbCommand->clearEditText();
}

void TfmMainForm::SaveCommandListToFile(const TFilePath& path) {
  std::vector<std::string> lines;
  for (int i = 0; i < cbCommand->count(); ++i)
    lines.push_back(Bridge.FromQt(cbCommand->itemText(i)));
  WriteTextFile(path, lines);
}

void TfmMainForm::SetStatusText(std::string_view text) {
  StatusPanel->setText(Bridge.ToQt(text));
}

void TfmMainForm::SetWindowCaption(std::string_view text) {
  setWindowTitle(Bridge.ToQt(text));
}

TFileDialogComponent& TfmMainForm::DialogOf(TFileDialog dialog) {
  switch (dialog) {
    case TFileDialog::odOpen:
      return odOpen;
    case TFileDialog::sdSave:
      return sdSave;
    case TFileDialog::sdSaveHistory:
      return sdSaveHistory;
    case TFileDialog::sdSaveCommands:
      break;
  }
  return sdSaveCommands;
}

bool TfmMainForm::AskFileName(TFileDialog dialog, TFilePath& path) {
  TFileDialogComponent& component = DialogOf(dialog);
  if (!component.Execute(&Seam, this)) return false;
  path = TFilePath(QFile::encodeName(component.FileName()).toStdString());
  return true;
}

TMsgResult TfmMainForm::ShowMsgDlg(std::string_view text, TMsgKind kind, TMsgButtons buttons,
                                   std::int32_t helpContext) {
  if (HidesSearchMessage(mnSearchMessages, text, kind)) return drOK;
  return kovira::ShowMsgDlg(Bridge.ToQt(text), kind, buttons, helpContext, &Seam, this);
}

bool TfmMainForm::InputLine(std::string_view caption, std::string_view prompt, std::string& value) {
  QString field = Bridge.ToQt(value);
  if (!kovira::InputLine(Bridge.ToQt(caption), Bridge.ToQt(prompt), field, &Seam, this))
    return false;
  value = Bridge.FromQt(field);
  return true;
}

bool TfmMainForm::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1,
                                std::string& value2) {
  QString field1 = Bridge.ToQt(value1);
  QString field2 = Bridge.ToQt(value2);
  if (!kovira::InputTwoLines(Bridge.ToQt(caption), Bridge.ToQt(prompt1), Bridge.ToQt(prompt2),
                             field1, field2, &Seam, this))
    return false;
  value1 = Bridge.FromQt(field1);
  value2 = Bridge.FromQt(field2);
  return true;
}

void TfmMainForm::ShowNetInfoWindow() {
  fmNetInfoForm()->SetHighlight(LastSearchHighlight(Kb));
  fmNetInfoForm()->mmNetInfo->setFocus();
  fmNetInfoForm()->exec();
}

void TfmMainForm::ShowHelpWindow(bool modal) {
  fmHelpForm()->ShowHelp(modal);
}

void TfmMainForm::ShowAboutWindow() {
  fmAbout()->btOk->setFocus();
  fmAbout()->exec();
}

// The close query runs at once; when it allows, the window closes and the
// program ends after the running handler has returned to the event loop.
void TfmMainForm::CloseMainWindow() {
  close();
}

void TfmMainForm::ShowApplicationError(std::string_view text) {
  const QString message = Bridge.ToQt(text);
  const QString caption = QtText("Kovira");
  AnswerOrShow<TMsgResult>(
      &Seam, caption + ": " + message, [](TMsgResult) {},
      [&] {
        QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok, this);
        box.exec();
      });
}

TInterpreter::TOpenOutcome TfmMainForm::OpenNetworkFrom(const QString& path, bool askFirst) {
  return OpenNetworkFrom(QFile::encodeName(path).toStdString(), askFirst);
}

TInterpreter::TOpenOutcome TfmMainForm::OpenNetworkFrom(const std::string& systemName,
                                                        bool askFirst) {
  // The history shows the opening as it shows OPEN.: after an empty line,
  // only without the echo of a line that was never typed.
  AddHistoryLine("");
  return OpenOutsideFile(Interpreter, systemName, askFirst);
}

void TfmMainForm::NetworkFileUsed(const TFilePath& path) {
  mnRecent->Add(QFile::decodeName(QByteArray::fromStdString(path.System())));
}

}  // namespace kovira
