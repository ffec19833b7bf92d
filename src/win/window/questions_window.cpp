#include "win/window/questions_window.h"

#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraQuestions";
constexpr int kWidth = 401;
constexpr int kHeight = 351;       // designed
constexpr int kLeastHeight = 120;  // the lowest a low screen makes it
constexpr int kTextHeight = 313;
constexpr int kButtonTop = 320;

class TQuestionsFrame final : public TQuestionsWindow, private TFrameWindow {
 public:
  explicit TQuestionsFrame(const TWindowContext& context) : Context(context) {}

  void ShowQuestions(const std::wstring& title, const std::wstring& text) override {
    if (!Make()) return;
    SetWindowTextW(Frame, (L"Questions: " + title).c_str());
    SetWindowTextW(Text, text.c_str());
    SendMessageW(Text, EM_SETSEL, 0, 0);
    SendMessageW(Text, EM_SCROLLCARET, 0, 0);
    Show();
  }

  void Show() override {
    if (Frame == nullptr) return;
    if (!IsWindowVisible(Frame)) {
      Place();
      ShowWindow(Frame, SW_SHOWNOACTIVATE);
    }
    SetWindowPos(Frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  void Refresh() override {}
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
    if (!CreateFrame(kClassName, L"Questions", WS_OVERLAPPED | WS_CAPTION, 0, Context.Owner))
      return false;
    // No ES_AUTOHSCROLL: the lines wrap at the window's width.
    Text = CreateControl(Frame, L"EDIT", L"",
                         WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                         kIdQuestionsText, WS_EX_CLIENTEDGE);
    CloseButton = CreateControl(Frame, L"BUTTON", L"&Close", WS_TABSTOP | BS_DEFPUSHBUTTON,
                                kIdQuestionsClose);
    SetClientSize(Frame, kWidth, kHeight);
    LayOut();
    return true;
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
    MoveWindow(CloseButton, client.right - px(kWidth - 320), px(kButtonTop) - shortBy, px(75),
               px(25), TRUE);
  }

  void Close() {
    const bool hadKeyboard = GetForegroundWindow() == Frame;
    ShowWindow(Frame, SW_HIDE);
    if (hadKeyboard) FocusCommandLine(Context.Owner);
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        // Enter (the default button), Close and Escape.
        if (LOWORD(wParam) == kIdQuestionsClose || LOWORD(wParam) == IDOK ||
            LOWORD(wParam) == IDCANCEL)
          Close();
        return 0;
      case DM_GETDEFID:
        return MAKELRESULT(kIdQuestionsClose, DC_HASDEFID);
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
  HWND CloseButton = nullptr;
  TMessageFont Font;
};

}  // namespace

std::unique_ptr<TQuestionsWindow> MakeQuestionsWindow(const TWindowContext& context) {
  return std::make_unique<TQuestionsFrame>(context);
}

}  // namespace kovira::win
