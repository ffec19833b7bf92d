/*
 * Shows a lesson's questions as read-only text in a frame beside the main window. ShowQuestions
 * makes the frame when needed, sets the caption and the text, and only then shows it. The other
 * overrides give the shared text window its controls, the button's place and the way it closes,
 * which hides the frame.
 */
#include "win/window/questions_window.h"

#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/text_window.h"

namespace kovira::win {

namespace {

constexpr TTextWindowDesign kDesign{L"KoviraQuestions",  L"Questions",       401, 351,
                                    /*LeastHeight=*/120, /*TextHeight=*/313,
                                    /*ButtonTop=*/320};

class TQuestionsFrame final : public TModelessTextWindow<TQuestionsWindow> {
 public:
  explicit TQuestionsFrame(const TWindowContext& context)
      : TModelessTextWindow(kDesign, context.Owner) {}

  void ShowQuestions(const std::wstring& title, const std::wstring& text) override {
    if (!Make()) return;
    SetWindowTextW(Frame, (L"Questions: " + title).c_str());
    SetWindowTextW(Text, text.c_str());
    // An empty selection at 0 puts the caret at the start; it does not scroll by itself, so
    // EM_SCROLLCARET has to follow.
    SendMessageW(Text, EM_SETSEL, 0, 0);
    SendMessageW(Text, EM_SCROLLCARET, 0, 0);
    Show();
  }

  void Show() override {
    // Before the first ShowQuestions there is no frame, and Show does nothing.
    if (Frame != nullptr) ShowInactive();
  }
  void Refresh() override {}

 private:
  void MakeControls() override {
    MakeText(kIdQuestionsText);
    CloseButton = CreateControl(Frame, L"BUTTON", L"&Close", WS_TABSTOP | BS_DEFPUSHBUTTON,
                                kIdQuestionsClose);
  }

  void LayOutButtons(int top, int width, UINT dpi) override {
    // The button keeps its distance from the right edge: 81 designed pixels, of which it covers
    // 75, leaving a margin of 6.
    MoveWindow(CloseButton, width - ScalePx(401 - 320, dpi), top, ScalePx(75, dpi),
               ScalePx(25, dpi), TRUE);
  }

  void Close() override { HideInactive(); }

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
      default:
        return TTextWindow::Handle(message, wParam, lParam);
    }
  }

  HWND CloseButton = nullptr;
};

}  // namespace

std::unique_ptr<TQuestionsWindow> MakeQuestionsWindow(const TWindowContext& context) {
  return std::make_unique<TQuestionsFrame>(context);
}

}  // namespace kovira::win
