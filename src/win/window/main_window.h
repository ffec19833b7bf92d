#pragma once
// The main window: the console of the program's session. It shows the
// history, the command line with its list of earlier commands, the OK button
// and the status bar under the menu, and asks what the session asks; every
// line sent and every menu item goes to the session. It lays its controls
// out on every resize, at the DPI of the monitor it stands on, in the
// system's message font.
//
// Window class "KoviraMainWindow"; its controls, by ID (secondary_windows.h):
// the history (EDIT), the label "&Command:" (STATIC), the command line
// (COMBOBOX, drop-down), OK (BUTTON) and the status bar (msctls_statusbar32).

#include <windows.h>

#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/console.h"
#include "core/session/session.h"
#include "win/window/command_line.h"
#include "win/window/common/dpi.h"
#include "win/window/common/file_dialogs.h"
#include "win/window/common/user_settings.h"
#include "win/window/common/wide_text.h"
#include "win/window/examples_menu.h"
#include "win/window/history_box.h"
#include "win/window/logic/main_layout.h"
#include "win/window/main_menu.h"
#include "win/window/recent_networks.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

inline constexpr const wchar_t* kMainWindowClass = L"KoviraMainWindow";

class TMainWindow : public TConsole {
 public:
  TMainWindow();
  ~TMainWindow() override;
  TMainWindow(const TMainWindow&) = delete;
  TMainWindow& operator=(const TMainWindow&) = delete;

  // Makes and shows the window and starts the session; file: a network
  // named on the command line, opened once the window is shown.
  bool Create(int showCommand, std::optional<TFilePath> file);
  HWND Handle() const { return Window; }
  // For the message loop: shortcuts and the keys that move between
  // controls. True when the message was taken.
  bool PreTranslate(MSG& message);

  TSession& Session() { return Core; }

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

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  void MakeFonts();
  TMainRowSizes RowSizes() const;
  void PlaceControls();
  void KeepUsableSize(MINMAXINFO& info) const;
  void FirstPlace(int showCommand);
  void KeepPlace();
  void DpiChanged(UINT dpi, const RECT& suggested);

  void Command(int id);
  void MenuOpens(HMENU menu);
  // OK, Enter: the command line's text goes to the session, which gets it
  // as a confirmed line; the command line is emptied first.
  void btOkClick();
  void SetZoom(int percent);
  void EnableUndoItems();
  void FollowLine();  // the windows beside this one follow each line
  void OpenFromOutside(const TFilePath& path);
  void DroppedFiles(HDROP drop);
  // The keyboard is the command line's again (after a dialog).
  void BackToCommandLine();
  TWindowContext Context();
  TFileDialogState& DialogState(TFileDialog dialog);

  HWND Window = nullptr;
  UINT Dpi = kDesignDpi;
  TUserSettings Settings;
  TWideText Text;
  std::wstring StartFolder;                     // the working folder when the window was made
  std::array<TFileDialogState, 4> FileDialogs;  // by TFileDialog
  TRecentNetworks Recent{Settings};
  TExamplesMenu Examples;
  TSession Core;

  TMainMenu Menu;
  HACCEL Accelerators = nullptr;
  TMessageFont Font;        // the controls'
  TMessageFont ZoomedFont;  // the history's and the command line's
  int Zoom = 100;
  HWND Label = nullptr;
  HWND OkButton = nullptr;
  HWND StatusBar = nullptr;
  THistoryBox History;
  TCommandLine CommandLine;
  HWND LastFocus = nullptr;  // the control that had the keyboard when the window lost it

  std::optional<TFilePath> StartFile;
  std::optional<TFilePath> DroppedFile;
  bool CloseQueryDone = false;  // the session has asked already: close without asking
  bool Closed = false;          // the window has gone (pasted lines stop)

  std::unique_ptr<THelpWindow> Help;
  std::unique_ptr<TModelessWindow> Explain;
  std::unique_ptr<TModelessWindow> Picture;
};

}  // namespace kovira::win
