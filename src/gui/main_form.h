#pragma once
// The main window: the program's console. It holds the history, the command
// line with its list of earlier commands, the OK button and the status bar
// under a menu, carries out the console operations for the command
// interpreter, lays its controls out on every resize and asks to save a
// changed network before it closes, however it is closed.

#include <QMainWindow>
#include <array>
#include <memory>

#include "core/console.h"
#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "gui/common/text_bridge.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/dialogs/file_dialog.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

namespace kovira {

class TfmAbout;
class TfmExplainForm;
class TfmHelpForm;
class TfmNetInfoForm;
class TRecentNetworksMenu;

class TfmMainForm : public QMainWindow, public TConsole {
  Q_OBJECT
 public:
  // Creates the main window, running FormCreate.
  explicit TfmMainForm(QWidget* parent = nullptr);
  ~TfmMainForm() override;

  // The controls and menu items, each with its member's name as its object
  // name, so that tests and style sheets find it.
  QMenuBar* MainMenu1;
  QMenu* mnFile;
  QAction* Close1;
  QMenu* mnHelp;
  QAction* mnContents;
  QAction* N1;
  QAction* mnAbout;
  QPlainTextEdit* mmHistory;
  QPushButton* btOk;
  QComboBox* cbCommand;
  QLabel* lbCommand;
  QStatusBar* sbStatusBar;
  TFileDialogComponent sdSaveHistory;
  TFileDialogComponent sdSaveCommands;
  TFileDialogComponent odOpen;
  TFileDialogComponent sdSave;
  QMenu* mnEdit;
  QAction* mnTitle;
  QAction* mnAuthor;
  QAction* N3;
  QAction* mnNetInfo;
  QAction* mnTrim;
  QAction* N2;
  // File > Recent networks, after the items above.
  TRecentNetworksMenu* mnRecent;
  QAction* N4;
  QAction* mnUndo;
  QAction* mnRedo;
  QAction* N5;
  QAction* mnExplain;
  // Edit > Show search messages, after Show trim comment.
  QAction* mnSearchMessages;

  // The secondary windows, each made once, when first needed, and kept
  // hidden between showings; making them only then keeps the start quick.
  // They are destroyed before the state they refer to (below).
  TfmAbout* fmAbout();
  TfmNetInfoForm* fmNetInfoForm();
  TfmHelpForm* fmHelpForm();
  TfmExplainForm* fmExplainForm();

  // Prepared answers for the dialogs (empty in normal use).
  TDialogSeam Seam;

  TKnowledgeBase& Network() { return Kb; }
  QWidget* ClientArea() const { return Client; }
  QString StatusText() const;
  int HistoryLineCount() const { return HistoryCount; }

  // Opens a network file named from outside (dropped, chosen among the recent
  // networks, named on the command line) as OPEN. opens a chosen file; with
  // askFirst, after the question about a changed network. The history shows
  // it as it shows OPEN., but for the echo of a typed line. A name is the
  // system's bytes: the QString one is turned back into them.
  TInterpreter::TOpenOutcome OpenNetworkFrom(const QString& path, bool askFirst);
  TInterpreter::TOpenOutcome OpenNetworkFrom(const std::string& systemName, bool askFirst);

  // Event handlers.
  void FormCreate();
  void FormResize();
  void btOkClick();
  void Close1Click();
  void mnTitleClick();
  void mnAuthorClick();
  void mnTrimClick();
  void mnNetInfoClick();
  void mnContentsClick();
  void mnAboutClick();
  void mnUndoClick();
  void mnRedoClick();
  // Shows how the last question was answered, in a window that stays open
  // beside this one and follows each new line; changes nothing.
  void mnExplainClick();

  // The console operations.
  void AddHistoryLine(std::string_view text) override;
  void ClearHistory() override;
  void SaveHistoryToFile(const TFilePath& path) override;
  std::string GetCommandText() override;
  void SetCommandText(std::string_view text) override;
  void AddCommandEntry(std::string_view text) override;
  void ClearCommandBox() override;
  void SaveCommandListToFile(const TFilePath& path) override;
  void SetStatusText(std::string_view text) override;
  void SetWindowCaption(std::string_view text) override;
  bool AskFileName(TFileDialog dialog, TFilePath& path) override;
  TMsgResult ShowMsgDlg(std::string_view text, TMsgKind kind, TMsgButtons buttons,
                        std::int32_t helpContext) override;
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value) override;
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2) override;
  void ShowNetInfoWindow() override;
  void ShowHelpWindow(bool modal) override;
  void ShowAboutWindow() override;
  void CloseMainWindow() override;
  void ShowApplicationError(std::string_view text) override;
  void NetworkFileUsed(const TFilePath& path) override;

 protected:
  // FormCloseQuery, for every way of closing.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  void CreateControls();
  TFileDialogComponent& DialogOf(TFileDialog dialog);
  void EnableUndoItems();
  bool CommandLineTakesShortcut(QKeyEvent* key) const;

  TTextBridge Bridge;
  QString StartFolder;  // the working folder when the window was made
  TKnowledgeBase Kb;
  TInterpreter Interpreter;
  QWidget* Client = nullptr;
  QObject* CommandLine = nullptr;  // the command line's edit field
  QLabel* StatusPanel = nullptr;
  int HistoryCount = 0;  // an empty document cannot tell no line from one empty line

  // The secondary windows hold references to the network, the console (this
  // window) and the seam. Qt would delete them as children only after every
  // member above is gone, so they are owned here, after that state, and are
  // destroyed before it, shown or not.
  std::unique_ptr<TfmAbout> About;
  std::unique_ptr<TfmNetInfoForm> NetInfo;
  std::unique_ptr<TfmHelpForm> Help;
  std::unique_ptr<TfmExplainForm> Explain;
};

}  // namespace kovira
