// The picture window: the picture of the network in a window of its own
// beside the main window, following the network while it is shown, the
// last search in red. It never takes the keyboard from the command line:
// it opens without becoming active and a redraw does not raise it. The
// names are drawn at least as large as the history's text at 100%.
// "Full screen" (F11) fills the screen, for a projector; F11 or Escape
// leaves it.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/session/session.h"
#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/picture_panel.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraPicture";
constexpr int kWidth = 640;  // the window's designed client size
constexpr int kHeight = 480;
constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 160;

enum : int { kIdPanel = 1501, kIdStatus = 1502 };

// Owns the frame, the panel and a status line that takes room after a picture was saved. Hiding
// keeps the windows and the picture, so a later Show needs to catch up only with what changed.
class TPictureFrame final : public TModelessWindow, private TFrameWindow {
 public:
  explicit TPictureFrame(const TWindowContext& context)
      : Context(context), Panel(*context.Console, context.StartFolder) {
    Panel.SetFollowing(true);
    // The panel is a member, so this callback cannot outlive the frame it captures. A failed save
    // clears and hides the line of an earlier success.
    Panel.SaveEnded = [this](const std::wstring& shown, bool saved) {
      SetWindowTextW(Status, saved ? (L"Picture saved to " + shown).c_str() : L"");
      StatusShown = saved;
      LayOut();
    };
  }

  void Show() override {
    if (!Make()) return;
    if (!IsWindowVisible(Frame)) {
      // Full screen has its own position, which placing the window beside its owner would undo.
      if (!FullScreen) Place();
      MatchTextSize();
      ShowWindow(Frame, SW_SHOWNOACTIVATE);
    } else {
      SetWindowPos(Frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    Follow();
  }
  void Refresh() override {
    // Changes while hidden are not followed; the Follow at the end of Show picks them up.
    if (IsShown()) Follow();
  }
  bool IsShown() const override { return Frame != nullptr && IsWindowVisible(Frame); }
  void Hide() override {
    if (!IsShown()) return;
    // Asked before hiding, because Windows then makes another window the foreground one.
    const bool hadKeyboard = GetForegroundWindow() == Frame;
    // Puts the normal style and placement back, so the window next opens as an ordinary one.
    if (FullScreen) ToggleFullScreen();
    ShowWindow(Frame, SW_HIDE);
    // Has to come after leaving full screen, which lays the network out again and may start a new
    // dot.
    Panel.StopLayout();  // a layout for a hidden window is not wanted
    if (hadKeyboard) FocusCommandLine(Context.Owner);
  }
  HWND Window() const override { return Frame; }
  void FontChanged() override {
    if (Frame == nullptr) return;
    Panel.FontChanged();
    MatchTextSize();
    LayOut();
  }

 private:
  bool Make() {
    return MakeWhole([this] { return MakeParts(); });
  }

  bool MakeParts() {
    if (!CreateFrame(kClassName, L"Network picture", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0,
                     Context.Owner))
      return false;
    if (!Panel.Create(Frame, kIdPanel, L"Full screen")) return false;
    Status = CreateControl(Frame, L"STATIC", L"", SS_LEFTNOWORDWRAP | SS_PATHELLIPSIS, kIdStatus);
    ShowWindow(Status, SW_HIDE);
    Font.Make(WindowDpi(Frame));
    SendMessageW(Status, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
    // The resize brings WM_SIZE, so the panel and status line are made before it.
    SetClientSize(Frame, kWidth, kHeight);
    LayOut();
    // A fitted zoom is fitted again when a following picture gets a new plan, so the first network
    // appears fitted.
    Panel.View().Fit();
    return true;
  }

  void Follow() { Panel.Follow(Context.Session->Network(), Context.Session->SearchHighlight()); }

  void Place() { PlaceBesideAtSize(Frame, Context.Owner, kWidth, kHeight, kLeastHeight); }

  // The picture's 100%: its names no smaller than the history's letters.
  void MatchTextSize() {
    HWND history = Context.Owner != nullptr ? GetDlgItem(Context.Owner, kIdHistory) : nullptr;
    HFONT font = history != nullptr
                     ? reinterpret_cast<HFONT>(SendMessageW(history, WM_GETFONT, 0, 0))
                     : nullptr;
    LOGFONTW text{};
    // With no history control, or one without a font of its own, the base zoom stays as it was.
    if (font == nullptr || GetObjectW(font, sizeof(text), &text) == 0) return;
    // The height is negative when it counts the letters and positive when it counts the whole
    // line, hence the absolute value.
    const double letters = std::abs(text.lfHeight);
    // The 12 has to match kNameSize in the panel, or the ratio below is wrong.
    const double names = ScalePx(12, WindowDpi(Frame));
    // At 96 DPI history letters of 24 pixels give 24 / 12 = 2; letters of 10 give 0.83, which is
    // raised to 1.
    Panel.View().SetBaseZoom(std::max(1.0, names > 0 ? letters / names : 1.0), true);
  }

  void LayOut() {
    // WM_SIZE can arrive while the frame is still being made, before the panel exists.
    if (Frame == nullptr || Panel.Hwnd() == nullptr) return;
    RECT client{};
    GetClientRect(Frame, &client);
    const UINT dpi = WindowDpi(Frame);
    // At 96 DPI a text line of 16 pixels takes 22 from the panel, with 3 above and 3 below the
    // text; with no status shown the panel gets the full height.
    const int statusHeight = StatusShown ? LineHeight(Frame, Font.Handle()) + ScalePx(6, dpi) : 0;
    MoveWindow(Panel.Hwnd(), 0, 0, client.right, client.bottom - statusHeight, TRUE);
    MoveWindow(Status, ScalePx(4, dpi), client.bottom - statusHeight + ScalePx(3, dpi),
               std::max(0, static_cast<int>(client.right) - ScalePx(8, dpi)),
               std::max(0, statusHeight - ScalePx(6, dpi)), TRUE);
    ShowWindow(Status, StatusShown ? SW_SHOWNA : SW_HIDE);
  }

  void ToggleFullScreen() {
    if (!FullScreen) {
      // Windows refuses the call below unless the length is filled in.
      Placement.length = sizeof(Placement);
      GetWindowPlacement(Frame, &Placement);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof(monitor);
      GetMonitorInfoW(MonitorFromWindow(Frame, MONITOR_DEFAULTTONEAREST), &monitor);
      // This replaces the whole style, so WS_VISIBLE must be given again for a window that is
      // showing. SWP_FRAMECHANGED below makes the new frame take effect.
      SetWindowLongPtrW(Frame, GWL_STYLE, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
      // The monitor's full rectangle, which includes the taskbar's part, unlike the work area.
      const RECT& r = monitor.rcMonitor;
      SetWindowPos(Frame, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_FRAMECHANGED);
      FullScreen = true;
      Panel.View().Fit();
    } else {
      SetWindowLongPtrW(Frame, GWL_STYLE, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
      // Brings back a maximized state as well as the normal position.
      SetWindowPlacement(Frame, &Placement);
      SetWindowPos(Frame, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
      FullScreen = false;
    }
    if (HWND button = GetDlgItem(Panel.Hwnd(), TPicturePanel::kIdExtraButton))
      SetWindowTextW(button, FullScreen ? L"Leave full screen" : L"Full screen");
    // This also lays a drawn network out again, which may start dot.
    Panel.FontChanged();  // the button's new caption gets its room
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wParam) == TPicturePanel::kIdExtraButton) ToggleFullScreen();
        // Dialog keyboard handling turns Escape into IDCANCEL; outside full screen it is ignored.
        if (LOWORD(wParam) == IDCANCEL && FullScreen) ToggleFullScreen();
        return 0;
      case WM_KEYDOWN:  // handed up by the picture
        if (wParam == VK_F11) ToggleFullScreen();
        return 0;
      case WM_CLOSE:
        // Closing only hides; the frame stays for the next Show.
        Hide();
        return 0;
      case WM_SIZE:
        LayOut();
        return 0;
      case WM_GETMINMAXINFO:
        KeepAtLeast(lParam, kLeastWidth, kLeastHeight);
        return 0;
      case WM_DPICHANGED: {
        // Comes first so that the fonts and sizes below are made for the new place. The frame's
        // font follows, since LayOut, called from FontChanged, takes the status line's height from
        // it.
        MoveToSuggested(lParam);
        Font.Make(WindowDpi(Frame));
        SendMessageW(Status, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
        FontChanged();
        return 0;
      }
      default:
        return TFrameWindow::Handle(message, wParam, lParam);
    }
  }

  const TWindowContext Context;  // a copy: the caller's may be gone
  TPicturePanel Panel;
  HWND Status = nullptr;
  bool StatusShown = false;
  TMessageFont Font;
  bool FullScreen = false;
  // Filled on entering full screen and read on leaving it.
  WINDOWPLACEMENT Placement{};
};

}  // namespace

// No window exists yet after this; the first Show makes it.
std::unique_ptr<TModelessWindow> MakePictureWindow(const TWindowContext& context) {
  return std::make_unique<TPictureFrame>(context);
}

}  // namespace kovira::win
