// The Help window: the help text in Hungarian or English beside the main
// window, modeless from F1 and modal for HELP., with the language switch;
// the language last chosen is kept among the user's settings. Closed by
// Close or Escape.

#include <string>

#include "core/language/help_text.h"
#include "win/window/common/dpi.h"
#include "win/window/common/help_language.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/text_window.h"
#include "win/window/common/user_settings.h"
#include "win/window/common/wide_text.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr TTextWindowDesign kDesign{
    L"KoviraHelp", L"Help", 401, 350, /*LeastHeight=*/150, /*TextHeight=*/313, /*ButtonTop=*/320};

enum : int {
  kIdClose = 1201,
  kIdText = 1202,
  kIdHungarian = 1203,
  kIdEnglish = 1204,
};

std::wstring HelpText(THelpLanguage language) {
  std::wstring text;
  for (std::string_view line : HelpTextLines(language)) {
    if (!text.empty()) text += L"\r\n";
    text += WideFromUtf8(line);
  }
  return text;
}

class THelpFrame final : public TModelessTextWindow<THelpWindow> {
 public:
  explicit THelpFrame(const TWindowContext& context)
      : TModelessTextWindow(kDesign, context.Owner), Context(context) {}

  void ShowHelp(bool modal) override {
    if (!Make()) return;
    ShowLanguage(ChosenLanguage());
    if (modal) {
      // HELP. while the window is open beside the main window: it is shown
      // again, modal this time, until it is closed.
      ShowWindow(Frame, SW_HIDE);
      Place();
      Done = false;
      Modal = true;
      RunModal(Frame, Context.Owner, Done, CloseButton);
      Modal = false;
      return;
    }
    if (!IsWindowVisible(Frame)) {
      Place();
      ShowWindow(Frame, SW_SHOW);
      SetFocus(CloseButton);
    }
    SetWindowPos(Frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(Frame);
  }

  void Refresh() override {}
  void Hide() override {
    if (IsShown()) Close();
  }

 private:
  void MakeControls() override {
    CloseButton = CreateControl(Frame, L"BUTTON", L"&Close", WS_TABSTOP | BS_PUSHBUTTON, kIdClose);
    MakeText(kIdText);
    Hungarian =
        CreateControl(Frame, L"BUTTON", L"&Magyar",
                      WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE, kIdHungarian);
    English =
        CreateControl(Frame, L"BUTTON", L"&English", BS_AUTORADIOBUTTON | BS_PUSHLIKE, kIdEnglish);
  }

  THelpLanguage ChosenLanguage() const { return ChosenHelpLanguage(Context.Settings); }

  void ShowLanguage(THelpLanguage language) {
    CheckRadioButton(Frame, kIdHungarian, kIdEnglish,
                     language == THelpLanguage::English ? kIdEnglish : kIdHungarian);
    if (Shown && *Shown == language) return;
    Shown = language;
    SetWindowTextW(Text, HelpText(language).c_str());
  }

  void Choose(THelpLanguage language) {
    ShowLanguage(language);
    KeepHelpLanguage(Context.Settings, language);
  }

  void LayOutButtons(int top, int, UINT dpi) override {
    const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
    MoveWindow(CloseButton, px(320), top, px(75), px(25), TRUE);
    MoveWindow(Hungarian, px(6), top, px(75), px(25), TRUE);
    MoveWindow(English, px(86), top, px(75), px(25), TRUE);
  }

  void Close() override {
    if (Modal) {
      Done = true;
      return;
    }
    ShowWindow(Frame, SW_HIDE);
    FocusCommandLine(Context.Owner);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_COMMAND) return TTextWindow::Handle(message, wParam, lParam);
    switch (LOWORD(wParam)) {
      case kIdClose:
      case IDCANCEL:
        Close();
        return 0;
      case kIdHungarian:
        Choose(THelpLanguage::Hungarian);
        return 0;
      case kIdEnglish:
        Choose(THelpLanguage::English);
        return 0;
      case IDOK: {
        // Enter presses the button that has the focus, and only that:
        // Close is no default button.
        HWND focus = GetFocus();
        if (focus == CloseButton) Close();
        if (focus == Hungarian) Choose(THelpLanguage::Hungarian);
        if (focus == English) Choose(THelpLanguage::English);
        return 0;
      }
    }
    return 0;
  }

  const TWindowContext Context;  // a copy: the caller's may be gone
  HWND CloseButton = nullptr;
  HWND Hungarian = nullptr;
  HWND English = nullptr;
  std::optional<THelpLanguage> Shown;
  bool Modal = false;
  bool Done = false;
};

}  // namespace

std::unique_ptr<THelpWindow> MakeHelpWindow(const TWindowContext& context) {
  return std::make_unique<THelpFrame>(context);
}

}  // namespace kovira::win
