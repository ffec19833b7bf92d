#pragma once
// The main window: the console of the program's session. It shows the
// history, the command line with its list of earlier commands, the OK button
// and the status bar under a menu, and asks what the session asks; every
// line sent and every menu item goes to the session. It lays its controls
// out on every resize.

#include <QClipboard>
#include <QMainWindow>
#include <array>
#include <memory>

#include "core/console.h"
#include "core/session/command_recall.h"
#include "core/session/session.h"
#include "gui/common/text_bridge.h"
#include "gui/common/ui_scale.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/dialogs/file_dialog.h"

class QAction;
class QComboBox;
class QContextMenuEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace kovira {

class TfmAbout;
class TfmExplainForm;
class TfmHelpForm;
class TfmNetInfoForm;
class TfmPictureForm;
class THistoryView;
class TRecentNetworksMenu;

// The controls and menu items carry object names by which tests and style
// sheets find them: "mmHistory", "cbCommand", "lbCommand", "btOk",
// "sbStatusBar" and "StatusPanel" in the client area; the menus "mnFile",
// "mnEdit", "mnHelp" and "mnRecent"; the items "mnClose", "mnTitle",
// "mnAuthor", "mnTrim", "mnSearchMessages", "mnNetInfo", "mnPicture", "mnUndo",
// "mnRedo", "mnExplain", "mnContents" and "mnAbout".
class TfmMainForm : public QMainWindow, public TConsole {
  Q_OBJECT
 public:
  // Creates the main window and starts its session.
  explicit TfmMainForm(QWidget* parent = nullptr);
  ~TfmMainForm() override;

  TSession& Session() { return Core; }

  // Prepared answers for the dialogs (empty in normal use).
  TDialogSeam Seam;

  // The four file dialogs; each keeps its folder, the name and the file type
  // chosen last.
  const TFileDialogComponent& FileDialog(TFileDialog dialog) const;

  // The secondary windows, each made once, when first needed, and kept
  // hidden between showings; making them only then keeps the start quick.
  // They are destroyed before the session they read.
  TfmAbout* fmAbout();
  TfmNetInfoForm* fmNetInfoForm();
  TfmHelpForm* fmHelpForm();
  TfmExplainForm* fmExplainForm();
  TfmPictureForm* fmPictureForm();

  // The console.
  void AddHistoryLine(std::string_view text) override;
  void ClearHistory() override;
  void AddCommandEntry(std::string_view text) override;
  void ClearCommandList() override;
  void SetStatusText(std::string_view text) override;
  void SetWindowCaption(std::string_view text) override;
  void ShowError(const TMessageLines& lines) override;
  TMsgResult Ask(const TMessageLines& lines, TQuestionButtons buttons) override;
  void ShowApplicationError(std::string_view text) override;
  std::optional<TChosenFile> AskFileName(const TFileRequest& request) override;
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                 std::size_t limit) override;
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2, std::size_t limit1,
                     std::size_t limit2) override;
  void ShowNetInfoWindow() override;
  void ShowHelpWindow(bool modal) override;
  void ShowAboutWindow() override;
  void CloseMainWindow() override;
  void NetworkFileUsed(const TFilePath& path) override;

 protected:
  // The close box and every other way of closing but the session's own:
  // the session's close query decides.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  QAction* AddItem(QMenu* menu, const char* text, const char* name, std::string_view sessionItem,
                   const QKeySequence& shortcut = {});
  void CreateControls();
  void PlaceControls();
  void KeepControlsUsable();
  // OK, Enter: the command line's text goes to the session.
  void btOkClick();
  // Text pasted into the command line, from the clipboard (Ctrl+V,
  // Shift+Insert, the context menu) or the selection (the middle button):
  // several lines are sent one by one, each as if typed and confirmed, the
  // first after what is typed; a line a paste ends without a line end stays
  // in the command line. A single line loses its line end and is not sent.
  void PasteIntoCommandLine(QClipboard::Mode mode);
  // The edit field's own context menu, its Paste going through the above.
  void ShowCommandLineMenu(const QContextMenuEvent* event);
  // Shows how the last question was answered, in a window that stays open
  // beside this one and follows each new line; changes nothing.
  void mnExplainClick();
  // The picture window beside this one (F3), the keyboard left where it is.
  void mnPictureClick();
  // The picture window, when shown, draws what a line or item changed.
  void FollowInPicture();
  void EnableUndoItems();
  bool CommandLineTakesShortcut(QKeyEvent* key) const;
  bool CommandLineKey(const QKeyEvent* key);
  // A network file named by a drop or the recent networks, asking first.
  TSession::TOpenOutcome OpenFromOutside(const QString& path);

  TTextBridge Bridge;
  TUiScale Scale;       // of the designed pixels, from the desktop's font
  QString StartFolder;  // the working folder when the window was made
  std::array<TFileDialogComponent, 4> FileDialogs;  // by TFileDialog
  TSession Core;
  bool CloseQueryDone = false;  // the session has asked already: close without asking
  bool Closed = false;          // the window closed while pasted lines were being sent

  TRecentNetworksMenu* RecentNetworks = nullptr;
  QAction* UndoItem = nullptr;
  QAction* RedoItem = nullptr;
  QWidget* Client = nullptr;
  THistoryView* History = nullptr;
  QLabel* CommandLabel = nullptr;
  QComboBox* CommandBox = nullptr;
  QObject* CommandLine = nullptr;  // the command box's edit field
  QPushButton* OkButton = nullptr;
  QStatusBar* StatusBar = nullptr;
  QLabel* StatusPanel = nullptr;
  TCommandRecall Recall;   // the lines sent, for Up and Down
  int CommandRowHint = 0;  // the command box's height hint at the normal text size

  // The secondary windows hold references to the session, the console (this
  // window) and the seam. Qt would delete them as children only after every
  // member above is gone, so they are owned here, after that state, and are
  // destroyed before it, shown or not.
  std::unique_ptr<TfmAbout> About;
  std::unique_ptr<TfmNetInfoForm> NetInfo;
  std::unique_ptr<TfmHelpForm> Help;
  std::unique_ptr<TfmExplainForm> Explain;
  std::unique_ptr<TfmPictureForm> Picture;
};

}  // namespace kovira
