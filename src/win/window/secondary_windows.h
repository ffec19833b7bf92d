#pragma once
// The windows the main window opens besides its dialogs: Network
// information, Help, About, Explain answer and the Picture. The main window
// calls only what is declared here; each window lives in its own files
// (netinfo_*, help_*, about_*, explain_*, picture_*).
//
// What the windows share with the main window, in common/:
//   common/wide_text.h     text between the program's Windows-1250 bytes and
//                          UTF-16 (TWideText), UTF-8 fixed texts to UTF-16
//                          (WideFromUtf8), file names (WidePath, PathFromWide,
//                          ShownName)
//   common/dpi.h           a window's DPI (WindowDpi), scaling designed pixels
//                          (ScalePx), the system's message font for a DPI
//                          (TMessageFont, MessageLogFont)
//   common/file_dialogs.h  the open and save dialogs (AskFileNameW)
//   common/msg_dialog.h    the program's own message box (ShowMsgDlg)
//   common/user_settings.h the settings file (TUserSettings)
//   common/help_language.h the help's language as last chosen (ChosenHelpLanguage)
//   common/cp1250_field.h  edit fields that type what Windows-1250 lacks as "?"
//                          (TypeAsCp1250)
//   common/secondary_frame.h the frame of a window beside the main one
//                          (TFrameWindow), its modal loop and its place
//   common/text_window.h   a read-only text above a row of buttons, beside the
//                          main window (TTextWindow: Explain, Help, Questions)
//
// The main window's message loop hands every message for a window other
// than the main one to IsDialogMessageW of that window's top-level window,
// so Tab, Enter (the default button, DM_GETDEFID) and Escape (IDCANCEL) work
// in these windows as in a dialog.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace kovira {
class TConsole;
class TSession;
}  // namespace kovira

namespace kovira::win {

class TUserSettings;

// Control IDs of the main window that the windows placed beside it keep
// clear of (GetDlgItem(owner, ...)): the command line and the OK button.
inline constexpr int kIdHistory = 100;
inline constexpr int kIdCommandLabel = 101;
inline constexpr int kIdCommandBox = 102;
inline constexpr int kIdOkButton = 103;
inline constexpr int kIdStatusBar = 104;

// What every secondary window is given. All references outlive the windows.
struct TWindowContext {
  HWND Owner = nullptr;  // the main window: modal windows disable it
  TSession* Session = nullptr;
  TConsole* Console = nullptr;              // ShowApplicationError for a failed save
  TUserSettings* Settings = nullptr;        // the help's language, the picture's zoom
  std::wstring StartFolder;                 // where file dialogs start
  std::function<void()> OpenPictureBeside;  // network information's "Open beside"
};

// A window that can stay open beside the main window. Showing it never
// takes the keyboard from the command line unless the user clicks it.
class TModelessWindow {
 public:
  virtual ~TModelessWindow() = default;
  // Shows the window (or brings it up when shown) with what it shows now.
  virtual void Show() = 0;
  // After every line sent and every menu item: when shown, shows what the
  // session holds now (the explanation, the picture); otherwise nothing.
  virtual void Refresh() = 0;
  virtual bool IsShown() const = 0;
  virtual void Hide() = 0;
  virtual HWND Window() const = 0;  // nullptr before it is first made
  // The main window's DPI changed or its font did: lay out again.
  virtual void FontChanged() {}
};

// Modal: returns when closed (Close button, Escape, close box). The listing
// has "Save to TXT" (sdNetInfo: "NetInfo", .txt); the picture tab offers
// "Open beside", which calls context.OpenPictureBeside.
void ShowNetInfoWindow(const TWindowContext& context);

// Modal: returns when closed (OK, Enter, Escape, close box).
void ShowAboutWindow(const TWindowContext& context);

// The Help window, made once. ShowHelp(true) is modal (HELP.), false shows
// it modeless beside the main window (F1). The language last chosen is kept
// in context.Settings (section "Help", key "language": "hu" or "en").
class THelpWindow : public TModelessWindow {
 public:
  virtual void ShowHelp(bool modal) = 0;
  void Show() override { ShowHelp(false); }
};
std::unique_ptr<THelpWindow> MakeHelpWindow(const TWindowContext& context);

// Explain answer: the session's Explanation(), modeless; Refresh after
// every line gives it the new one.
std::unique_ptr<TModelessWindow> MakeExplainWindow(const TWindowContext& context);

// The picture (F3): the network drawn, the last search in red, following
// the network through Refresh.
std::unique_ptr<TModelessWindow> MakePictureWindow(const TWindowContext& context);

}  // namespace kovira::win
