// The Help window: the help text in Hungarian or English beside the main
// window, modeless from F1 and modal for HELP., with the language switch;
// the language last chosen is kept among the user's settings. Closed by
// Close or Escape.

#include <string>

#include "core/language/help_text.h"
#include "win/window/common/dpi.h"
#include "win/window/common/help_language.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/user_settings.h"
#include "win/window/common/wide_text.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraHelp";
constexpr int kWidth = 401;
constexpr int kHeight = 350;       // designed
constexpr int kLeastHeight = 150;  // the lowest a low screen makes it
constexpr int kTextHeight = 313;
constexpr int kButtonTop = 320;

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

class THelpFrame final : public THelpWindow, private TFrameWindow {
 public:
  explicit THelpFrame(const TWindowContext& context) : Context(context) {}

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
  bool IsShown() const override { return Frame != nullptr && IsWindowVisible(Frame); }
  void Hide() override {
    if (IsShown()) Close();
  }
  HWND Window() const override { return TFrameWindow::Hwnd(); }
  void FontChanged() override {
    if (Frame != nullptr) LayOut();
  }

 private:
  bool Make() {
    if (Frame != nullptr) return true;
    if (!CreateFrame(kClassName, L"Help", WS_OVERLAPPED | WS_CAPTION, 0, Context.Owner))
      return false;
    HWND w = Frame;
    CloseButton = CreateControl(w, L"BUTTON", L"&Close", WS_TABSTOP | BS_PUSHBUTTON, kIdClose);
    Text = CreateControl(w, L"EDIT", L"",
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                         kIdText, WS_EX_CLIENTEDGE);
    Hungarian =
        CreateControl(w, L"BUTTON", L"&Magyar",
                      WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON | BS_PUSHLIKE, kIdHungarian);
    English =
        CreateControl(w, L"BUTTON", L"&English", BS_AUTORADIOBUTTON | BS_PUSHLIKE, kIdEnglish);
    SetClientSize(w, kWidth, kHeight);
    LayOut();
    return true;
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

  void Place() {
    SetClientSize(Frame, kWidth, kHeight);
    const UINT dpi = WindowDpi(Frame);
    RECT frame{}, client{};
    GetWindowRect(Frame, &frame);
    GetClientRect(Frame, &client);
    const int borders = (frame.bottom - frame.top) - (client.bottom - client.top);
    PlaceBeside(Frame, Context.Owner, ScalePx(kLeastHeight, dpi) + borders);
    LayOut();
  }

  // As designed at the designed height; lower, the text is lower and the
  // buttons keep their distance from the foot.
  void LayOut() {
    HWND w = Frame;
    const UINT dpi = WindowDpi(w);
    Font.Make(dpi);
    SetFontOnChildren(w, Font.Handle());
    RECT client{};
    GetClientRect(w, &client);
    const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
    const int shortBy = px(kHeight) - client.bottom;
    MoveWindow(Text, 0, 0, client.right, px(kTextHeight) - shortBy, TRUE);
    const int top = px(kButtonTop) - shortBy;
    MoveWindow(CloseButton, px(320), top, px(75), px(25), TRUE);
    MoveWindow(Hungarian, px(6), top, px(75), px(25), TRUE);
    MoveWindow(English, px(86), top, px(75), px(25), TRUE);
  }

  void Close() {
    if (Modal) {
      Done = true;
      return;
    }
    ShowWindow(Frame, SW_HIDE);
    FocusCommandLine(Context.Owner);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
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
      case WM_CLOSE:
        Close();
        return 0;
      case WM_SIZE:
        LayOut();
        return 0;
      case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Frame, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        return 0;
      }
      default:
        return TFrameWindow::Handle(message, wParam, lParam);
    }
  }

  const TWindowContext Context;  // a copy: the caller's may be gone
  HWND CloseButton = nullptr;
  HWND Text = nullptr;
  HWND Hungarian = nullptr;
  HWND English = nullptr;
  TMessageFont Font;
  std::optional<THelpLanguage> Shown;
  bool Modal = false;
  bool Done = false;
};

}  // namespace

std::unique_ptr<THelpWindow> MakeHelpWindow(const TWindowContext& context) {
  return std::make_unique<THelpFrame>(context);
}

}  // namespace kovira::win
