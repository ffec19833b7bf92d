// The Explain answer window: how the last sentence was read and answered,
// in a read-only text that can be selected and copied, and OK. Modeless
// beside the main window, it follows each line; it never takes the keyboard
// from the command line (only a click gives it the keyboard).

#include <string>
#include <vector>

#include "core/session/session.h"
#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/wide_text.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraExplain";
constexpr int kWidth = 361;
constexpr int kHeight = 201;       // designed
constexpr int kLeastHeight = 120;  // the lowest a low screen makes it
constexpr int kTextHeight = 165;
constexpr int kButtonTop = 172;

enum : int { kIdText = 1301 };  // OK is IDOK

class TExplainFrame final : public TModelessWindow, private TFrameWindow {
 public:
  explicit TExplainFrame(const TWindowContext& context) : Context(context) {}

  void Show() override {
    if (!Make()) return;
    ShowText();
    if (!IsWindowVisible(Frame)) {
      Place();
      ShowWindow(Frame, SW_SHOWNOACTIVATE);
    }
    SetWindowPos(Frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  void Refresh() override {
    if (IsShown()) ShowText();
  }
  bool IsShown() const override { return Frame != nullptr && IsWindowVisible(Frame); }
  void Hide() override {
    if (IsShown()) ShowWindow(Frame, SW_HIDE);
  }
  HWND Window() const override { return Frame; }
  void FontChanged() override {
    if (Frame != nullptr) LayOut();
  }

 private:
  bool Make() {
    if (Frame != nullptr) return true;
    if (!CreateFrame(kClassName, L"Explain answer", WS_OVERLAPPED | WS_CAPTION, 0, Context.Owner))
      return false;
    Text = CreateControl(Frame, L"EDIT", L"",
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                         kIdText, WS_EX_CLIENTEDGE);
    Ok = CreateControl(Frame, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    SetClientSize(Frame, kWidth, kHeight);
    LayOut();
    return true;
  }

  void ShowText() {
    TWideText wide;
    std::wstring text;
    for (const std::string& line : Context.Session->Explanation()) {
      if (!text.empty()) text += L"\r\n";
      text += wide.ToWide(line);
    }
    SetWindowTextW(Text, text.c_str());
  }

  void Place() {
    SetClientSize(Frame, kWidth, kHeight);
    RECT frame{}, client{};
    GetWindowRect(Frame, &frame);
    GetClientRect(Frame, &client);
    const int borders = (frame.bottom - frame.top) - (client.bottom - client.top);
    PlaceBeside(Frame, Context.Owner, ScalePx(kLeastHeight, WindowDpi(Frame)) + borders);
    LayOut();
  }

  // As designed at the designed height; lower, the text is lower and the
  // button keeps its distance from the foot.
  void LayOut() {
    const UINT dpi = WindowDpi(Frame);
    Font.Make(dpi);
    SetFontOnChildren(Frame, Font.Handle());
    RECT client{};
    GetClientRect(Frame, &client);
    const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
    const int shortBy = px(kHeight) - client.bottom;
    MoveWindow(Text, 0, 0, client.right, px(kTextHeight) - shortBy, TRUE);
    MoveWindow(Ok, client.right - px(kWidth - 282), px(kButtonTop) - shortBy, px(75), px(25), TRUE);
  }

  void Close() {
    const bool hadKeyboard = GetForegroundWindow() == Frame;
    ShowWindow(Frame, SW_HIDE);
    if (hadKeyboard) FocusCommandLine(Context.Owner);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close();
        return 0;
      case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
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
  HWND Text = nullptr;
  HWND Ok = nullptr;
  TMessageFont Font;
};

}  // namespace

std::unique_ptr<TModelessWindow> MakeExplainWindow(const TWindowContext& context) {
  return std::make_unique<TExplainFrame>(context);
}

}  // namespace kovira::win
