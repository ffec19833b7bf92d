// The Explain answer window: how the last sentence was read and answered,
// in a read-only text that can be selected and copied, and OK. Modeless
// beside the main window, it follows each line; it never takes the keyboard
// from the command line (only a click gives it the keyboard).

#include <string>
#include <vector>

#include "core/session/session.h"
#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/text_window.h"
#include "win/window/common/wide_text.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr TTextWindowDesign kDesign{L"KoviraExplain",    L"Explain answer",  361, 201,
                                    /*LeastHeight=*/120, /*TextHeight=*/165,
                                    /*ButtonTop=*/172};

enum : int { kIdText = 1301 };  // OK is IDOK

class TExplainFrame final : public TModelessTextWindow<TModelessWindow> {
 public:
  explicit TExplainFrame(const TWindowContext& context)
      : TModelessTextWindow(kDesign, context.Owner), Context(context) {}

  void Show() override {
    if (!Make()) return;
    ShowText();
    ShowInactive();
  }
  void Refresh() override {
    if (IsShown()) ShowText();
  }

 private:
  void MakeControls() override {
    MakeText(kIdText);
    Ok = CreateControl(Frame, L"BUTTON", L"OK", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
  }

  void ShowText() { SetWindowTextW(Text, WideLines(Context.Session->Explanation()).c_str()); }

  void LayOutButtons(int top, int width, UINT dpi) override {
    MoveWindow(Ok, width - ScalePx(361 - 282, dpi), top, ScalePx(75, dpi), ScalePx(25, dpi), TRUE);
  }

  void Close() override { HideInactive(); }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Close();
        return 0;
      case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
      default:
        return TTextWindow::Handle(message, wParam, lParam);
    }
  }

  const TWindowContext Context;  // a copy: the caller's may be gone
  HWND Ok = nullptr;
};

}  // namespace

std::unique_ptr<TModelessWindow> MakeExplainWindow(const TWindowContext& context) {
  return std::make_unique<TExplainFrame>(context);
}

}  // namespace kovira::win
