#include "win/window/common/secondary_frame.h"

#include <algorithm>

#include "win/window/common/dpi.h"
#include "win/window/logic/beside_placement.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

TPlaceRect FromRect(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

TPlaceRect WorkArea(HWND window) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
  return FromRect(info.rcWork);
}

TPlaceRect FrameOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return FromRect(r);
}

void MoveTo(HWND window, const TPlaceRect& frame) {
  SetWindowPos(window, nullptr, frame.X, frame.Y, frame.Width, frame.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

TFrameWindow::~TFrameWindow() {
  DestroyUnrouted(Frame);
}

bool TFrameWindow::CreateFrame(const wchar_t* className, const std::wstring& caption, DWORD style,
                               DWORD exStyle, HWND owner) {
  WNDCLASSEXW type{};
  type.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  type.lpszClassName = className;
  type.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
  return CreateRouted(type, exStyle | WS_EX_CONTROLPARENT, caption.c_str(), style, owner);
}

bool TFrameWindow::MakeWhole(const std::function<bool()>& parts) {
  if (Frame != nullptr) return true;
  if (parts()) return true;
  DestroyUnrouted(Frame);
  return false;
}

LRESULT TFrameWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(Frame, message, wParam, lParam);
}

void TFrameWindow::MoveToSuggested(LPARAM lParam) {
  const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(Frame, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TFrameWindow::KeepAtLeast(LPARAM lParam, int designWidth, int designHeight) {
  const SIZE least = OuterSizeForDesigned(Frame, designWidth, designHeight);
  reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
}

HWND CreateControl(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                   int id, DWORD exStyle) {
  return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0,
                         0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         GetModuleHandleW(nullptr), nullptr);
}

void FocusCommandLine(HWND mainWindow) {
  if (mainWindow == nullptr || !IsWindowVisible(mainWindow)) return;
  SetActiveWindow(mainWindow);
  SetForegroundWindow(mainWindow);
  if (HWND line = GetDlgItem(mainWindow, kIdCommandBox)) SetFocus(line);
}

void RunModal(HWND window, HWND owner, const bool& done, HWND focus,
              const std::function<bool(const MSG&)>& keys) {
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetForegroundWindow(window);
  SetActiveWindow(window);
  // Only now: a control of a window not yet shown and active cannot take it.
  if (focus != nullptr) SetFocus(focus);
  MSG message;
  bool quit = false;
  while (!done) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      quit = true;  // handed on to the main loop once this one ends
      break;
    }
    if (got < 0) break;
    if (keys && keys(message)) continue;
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // Enabled before the window goes, so that the system activates the owner
  // and not some other program's window.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  ShowWindow(window, SW_HIDE);
  FocusCommandLine(owner);
  if (quit) PostQuitMessage(static_cast<int>(message.wParam));
}

void CentreOnScreen(HWND window, HWND nearWindow) {
  const TPlaceRect frame = FrameOf(window);
  MoveTo(window, CentredOn(frame.Width, frame.Height,
                           WorkArea(nearWindow != nullptr ? nearWindow : window)));
}

void PlaceBeside(HWND window, HWND mainWindow, int leastHeight) {
  if (mainWindow == nullptr || !IsWindowVisible(mainWindow) || IsIconic(mainWindow)) {
    CentreOnScreen(window, mainWindow);
    return;
  }
  const TPlaceRect mainFrame = FrameOf(mainWindow);
  TPlaceRect keepClear;
  bool any = false;
  for (const int id : {kIdCommandBox, kIdOkButton}) {
    HWND control = GetDlgItem(mainWindow, id);
    if (control == nullptr) continue;
    const TPlaceRect r = FrameOf(control);
    if (!any) {
      keepClear = r;
    } else {
      const int left = std::min(keepClear.X, r.X), top = std::min(keepClear.Y, r.Y);
      const int right = std::max(keepClear.Right(), r.Right());
      const int bottom = std::max(keepClear.Bottom(), r.Bottom());
      keepClear = {left, top, right - left, bottom - top};
    }
    any = true;
  }
  if (!any) keepClear = {mainFrame.X, mainFrame.Bottom() - 1, mainFrame.Width, 1};
  const TPlaceRect frame = FrameOf(window);
  MoveTo(window, BesideFrame(frame.Width, frame.Height, leastHeight, mainFrame, keepClear,
                             WorkArea(mainWindow)));
}

void PlaceBesideAtSize(HWND window, HWND mainWindow, int designWidth, int designHeight,
                       int leastDesignHeight) {
  SetClientSize(window, designWidth, designHeight);
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  const int borders = (frame.bottom - frame.top) - (client.bottom - client.top);
  PlaceBeside(window, mainWindow, ScalePx(leastDesignHeight, WindowDpi(window)) + borders);
}

SIZE OuterSizeForDesigned(HWND window, int designWidth, int designHeight) {
  const UINT dpi = WindowDpi(window);
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  return OuterSizeForClient({ScalePx(designWidth, dpi), ScalePx(designHeight, dpi)}, style, exStyle,
                            false, dpi);
}

void SetClientSize(HWND window, int designWidth, int designHeight) {
  const SIZE outer = OuterSizeForDesigned(window, designWidth, designHeight);
  SetWindowPos(window, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kovira::win
