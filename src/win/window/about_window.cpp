// The About window: the banner, the version line and the credit lines, and
// Ok. Modal; Enter, Escape and Ok close it.

#include <algorithm>
#include <string>
#include <vector>

#include "core/language/help_text.h"
#include "win/window/about_banner.h"
#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/wide_text.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraAbout";
constexpr int kWidth = 272;
constexpr int kHeight = 269;
constexpr int kBannerHeight = 81;
constexpr int kIdFirstLabel = 1100;  // the labels, top to bottom, from here

// A label: where it stands at 96 DPI and how it is placed.
struct TLabelPlan {
  // LayOut places a label by its kind: Plain at Left, Centred across the window whatever Left
  // says, AfterAuthority clear of the label before it, and Wrapped in a box of several lines.
  enum TKind { Plain, Centred, AfterAuthority, Wrapped };
  TKind Kind;
  int Left, Top;
  std::wstring Text;
};

// The constructor fixes the texts and places, Run creates the controls in the same order, and
// LayOut sizes them for the current DPI. Handle ends the window by setting Done, which Run has
// passed to RunModal.
class TAboutWindow final : public TFrameWindow {
 public:
  explicit TAboutWindow(const TWindowContext& context) : Context(context) {
    const TAboutTexts& texts = AboutTexts();
    // The order matters: LayOut takes the right edge of the label at index 3, "Authority:", to
    // place the one after it. A label inserted above it would need that index changed.
    Plans = {
        {TLabelPlan::Plain, 8, 88, WideFromUtf8(AboutVersionLine())},          // Label11
        {TLabelPlan::Centred, 0, 115, WideFromUtf8(texts.Line1)},              // Label8
        {TLabelPlan::Centred, 0, 132, WideFromUtf8(texts.Line2)},              // Label9
        {TLabelPlan::Plain, 8, 160, L"Authority:"},                            // Label3
        {TLabelPlan::AfterAuthority, 56, 160, WideFromUtf8(texts.Authority)},  // Label7
        {TLabelPlan::Plain, 8, 184, L"Programming:"},                          // Label4
        {TLabelPlan::Plain, 152, 184, L"Win32:"},                              // Label2
        {TLabelPlan::Plain, 16, 198, WideFromUtf8(texts.Programming)},         // Label5
        {TLabelPlan::Wrapped, 160, 198, WideFromUtf8(texts.Platform)},         // Label1
    };
  }

  void Run() {
    if (!CreateFrame(kClassName, L"About", WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME,
                     Context.Owner))
      return;
    // Labels and Plans share their indexes, which LayOut relies on.
    for (std::size_t i = 0; i < Plans.size(); ++i)
      Labels.push_back(
          CreateControl(Frame, L"STATIC", Plans[i].Text,
                        Plans[i].Kind == TLabelPlan::Wrapped ? SS_LEFT : SS_LEFTNOWORDWRAP,
                        kIdFirstLabel + static_cast<int>(i)));
    Bevels[0] = CreateControl(Frame, L"STATIC", L"", SS_ETCHEDHORZ, -1);
    Bevels[1] = CreateControl(Frame, L"STATIC", L"", SS_ETCHEDHORZ, -1);
    Ok = CreateControl(Frame, L"BUTTON", L"Ok", WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK);
    // The layout sets the frame's size, so it comes before the centring.
    LayOut();
    CentreOnScreen(Frame, Context.Owner);
    RunModal(Frame, Context.Owner, Done, Ok);
  }

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) Done = true;
        return 0;
      case WM_CLOSE:
        Done = true;
        return 0;
      // The dialog keyboard handling asks for the default button with this message; the answer
      // makes Enter press Ok.
      case DM_GETDEFID:
        return MAKELRESULT(IDOK, DC_HASDEFID);
      case WM_PAINT:
        Paint();
        return 0;
      case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        // Only the suggested position is taken, since LayOut works out the size anew for the new
        // DPI.
        SetWindowPos(Frame, nullptr, suggested->left, suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut();
        return 0;
      }
      default:
        return TFrameWindow::Handle(message, wParam, lParam);
    }
  }

  // Runs at the start and again at each change of DPI. The font is made first, because every label
  // is measured with it.
  void LayOut() {
    const UINT dpi = WindowDpi(Frame);
    Font.Make(dpi);
    SetFontOnChildren(Frame, Font.Handle());
    SetClientSize(Frame, kWidth, kHeight);
    const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
    const int width = px(kWidth);
    int authorityRight = 0;
    for (std::size_t i = 0; i < Plans.size(); ++i) {
      const TLabelPlan& plan = Plans[i];
      SIZE size =
          TextExtent(Frame, Font.Handle(), plan.Text.c_str(), static_cast<int>(plan.Text.size()));
      int left = px(plan.Left);
      if (plan.Kind == TLabelPlan::Centred)
        left = std::max(0, (width - static_cast<int>(size.cx)) / 2);
      // At its column, or further right where the font makes "Authority:"
      // wider, so that the two never overlap.
      if (plan.Kind == TLabelPlan::AfterAuthority) left = std::max(left, authorityRight + px(5));
      if (plan.Kind == TLabelPlan::Wrapped) {
        // Wrapped within its box, which grows downwards where the font needs.
        RECT box{0, 0, px(97), 0};
        HDC dc = GetDC(Frame);
        HGDIOBJ old = SelectObject(dc, Font.Handle());
        // DT_CALCRECT draws nothing: it breaks the text at the box's width and sets box.bottom to
        // the height needed. The font is selected first, so that the measure matches what the
        // label shows.
        DrawTextW(dc, plan.Text.c_str(), -1, &box, DT_CALCRECT | DT_WORDBREAK);
        SelectObject(dc, old);
        ReleaseDC(Frame, dc);
        // At least 33 designed units high, and no wider than the room left of the window's right
        // edge: at 96 DPI, 272 - 160 leaves 112, so the width stays 97.
        size = {std::min<LONG>(px(97), width - left), std::max<LONG>(px(33), box.bottom)};
      }
      MoveWindow(Labels[i], left, px(plan.Top), size.cx, size.cy, FALSE);
      // With "Authority:" 52 pixels wide at 96 DPI, this is 8 + 52 = 60, and the next label moves
      // from 56 to 65.
      if (i == 3) authorityRight = left + static_cast<int>(size.cx);
    }
    MoveWindow(Bevels[0], 0, px(144 + 8), width, 2, FALSE);
    MoveWindow(Bevels[1], 0, px(224 + 8), width, 2, FALSE);
    MoveWindow(Ok, px(192), px(240), px(75), px(25), FALSE);
    // The moves above do not repaint; the whole frame is redrawn once here.
    InvalidateRect(Frame, nullptr, TRUE);
  }

  void Paint() {
    PAINTSTRUCT paint;
    // BeginPaint and EndPaint run even when GDI+ is not ready, for otherwise the area would stay
    // invalid and WM_PAINT would keep coming. The inner block ends the Graphics before EndPaint
    // releases its dc.
    HDC dc = BeginPaint(Frame, &paint);
    if (GdiplusReady()) {
      Gdiplus::Graphics graphics(dc);
      const LOGFONTW face = MessageLogFont(WindowDpi(Frame));
      DrawAboutBanner(graphics, WindowDpi(Frame) / static_cast<double>(kDesignDpi),
                      face.lfFaceName);
    }
    EndPaint(Frame, &paint);
  }

  // Held by reference: the caller's context must outlive the window.
  const TWindowContext& Context;
  std::vector<TLabelPlan> Plans;
  std::vector<HWND> Labels;
  HWND Bevels[2] = {};
  HWND Ok = nullptr;
  TMessageFont Font;
  bool Done = false;
};

}  // namespace

void ShowAboutWindow(const TWindowContext& context) {
  TAboutWindow window(context);
  window.Run();
}

}  // namespace kovira::win
