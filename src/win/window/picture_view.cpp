/*
 * Shows a picture plan in a child window that scrolls and zooms. Zoom changes follow one path: the
 * old zoom is read, Zooming is changed, and ZoomChanged works out the scroll position, the bars
 * and the redraw from both values. Scrolling by bar, drag, wheel or arrow key ends in ScrollTo,
 * which keeps the position within the picture. Paint reads the same plan, zoom and scroll position
 * to place the drawing, so these must be up to date before the view is invalidated.
 */
#include "win/window/picture_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraPictureView";
constexpr int kLineStep = 40;  // pixels an arrow key or a wheel notch scrolls

double ScaledLength(double length, double zoom) {
  return length * zoom;
}

}  // namespace

TPictureView::~TPictureView() {
  DestroyUnrouted(View);
}

bool TPictureView::Create(HWND parent, int id, std::shared_ptr<TPlanFonts> fonts) {
  Fonts = std::move(fonts);
  WNDCLASSEXW type{};
  // A change of size redraws the whole view, because the picture's offset depends on the client
  // size. With CS_DBLCLKS the second press of a double click arrives as a message Handle does not
  // take, so it starts no drag.
  type.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  type.hCursor = LoadCursorW(nullptr, IDC_HAND);
  type.hbrBackground = nullptr;  // painted whole
  type.lpszClassName = kClassName;
  return CreateRouted(type, WS_EX_CLIENTEDGE, L"Network picture",
                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, parent, id);
}

// Adds back the bars now showing: a client width of 283 beside a 17 pixel bar gives 283 + 17 - 4 =
// 296. A bar that comes or goes changes the client size but not this room, so a fitted zoom does
// not swing with it. The floor of 1 keeps a tiny view from giving a zero or negative size.
TSizeF TPictureView::Room() const {
  // The room without scroll bars: a picture made to fit needs none.
  RECT client{};
  GetClientRect(View, &client);
  const LONG_PTR style = GetWindowLongPtrW(View, GWL_STYLE);
  double width = client.right, height = client.bottom;
  if (style & WS_VSCROLL) width += GetSystemMetrics(SM_CXVSCROLL);
  if (style & WS_HSCROLL) height += GetSystemMetrics(SM_CYHSCROLL);
  return {std::max(1.0, width - 4), std::max(1.0, height - 4)};
}

void TPictureView::SetPlan(TPicturePlan plan, bool keepZoom) {
  // Replaced first, because Area() reads it in the zoom calls below.
  Shown = std::move(plan);
  if (keepZoom) {
    const double before = Zooming.Zoom();
    Zooming.Refit(Area(), Room());
    ZoomChanged(before, 0, 0);
  } else {
    ShowReadable();
  }
}

void TPictureView::ZoomIn() {
  const double before = Zooming.Zoom();
  Zooming.ZoomIn();
  RECT client{};
  GetClientRect(View, &client);
  // The point in the middle of the view stays in place.
  ZoomChanged(before, client.right / 2, client.bottom / 2);
}

void TPictureView::ZoomOut() {
  const double before = Zooming.Zoom();
  Zooming.ZoomOut();
  RECT client{};
  GetClientRect(View, &client);
  ZoomChanged(before, client.right / 2, client.bottom / 2);
}

void TPictureView::Fit() {
  const double before = Zooming.Zoom();
  Zooming.Fit(Area(), Room());
  ZoomChanged(before, 0, 0);
  ScrollTo(0, 0);
}

void TPictureView::ShowReadable() {
  const double before = Zooming.Zoom();
  Zooming.ShowReadable(Area(), Room());
  ZoomChanged(before, 0, 0);
  ScrollTo(0, 0);  // a picture too large to fit shows its top left corner
}

void TPictureView::SetBaseZoom(double base, bool neverBelow) {
  const double before = Zooming.Zoom();
  Zooming.SetBase(base, neverBelow, Area(), Room());
  ZoomChanged(before, 0, 0);
}

// The caller must read before ahead of changing Zooming, or the old position cannot be worked out.
// For a picture larger than the view, scrolled to 100, the pixel x 50 shows point 150 at zoom 1;
// at zoom 2 that point lies at 300, so holding it under the pixel takes a scroll of 250.
void TPictureView::ZoomChanged(double before, int x, int y) {
  const double zoom = Zooming.Zoom();
  RECT client{};
  GetClientRect(View, &client);
  const int newX =
      ScrollKeepingPoint(ScrollX, x, before, zoom, ScaledLength(Area().Width, zoom), client.right);
  const int newY = ScrollKeepingPoint(ScrollY, y, before, zoom, ScaledLength(Area().Height, zoom),
                                      client.bottom);
  ScrollX = newX;
  ScrollY = newY;
  UpdateScrollBars();
  InvalidateRect(View, nullptr, FALSE);
}

void TPictureView::UpdateScrollBars() {
  // Two rounds: one bar shown takes room from the other axis.
  for (int round = 0; round < 2; ++round) {
    RECT client{};
    GetClientRect(View, &client);
    const double zoom = Zooming.Zoom();
    const int width = static_cast<int>(std::ceil(ScaledLength(Area().Width, zoom)));
    const int height = static_cast<int>(std::ceil(ScaledLength(Area().Height, zoom)));
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // A smaller picture or a larger view can leave the old position past the end.
    ScrollX = std::clamp(ScrollX, 0, ScrollLimit(width, client.right));
    ScrollY = std::clamp(ScrollY, 0, ScrollLimit(height, client.bottom));
    // The range includes its last value, and Windows removes a bar whose page covers the range.
    // Width 500 in a client of 500 gives a maximum of 499 and a page of 500, so no bar; a client
    // of 400 leaves positions 0 to 100.
    info.nMax = std::max(0, width - 1);
    info.nPage = static_cast<UINT>(std::max<LONG>(0, client.right));
    info.nPos = ScrollX;
    SetScrollInfo(View, SB_HORZ, &info, TRUE);
    info.nMax = std::max(0, height - 1);
    info.nPage = static_cast<UINT>(std::max<LONG>(0, client.bottom));
    info.nPos = ScrollY;
    SetScrollInfo(View, SB_VERT, &info, TRUE);
  }
}

// Limits both axes, so callers may pass positions below 0 or past the end.
void TPictureView::ScrollTo(int x, int y) {
  RECT client{};
  GetClientRect(View, &client);
  const double zoom = Zooming.Zoom();
  ScrollX = std::clamp(x, 0, ScrollLimit(ScaledLength(Area().Width, zoom), client.right));
  ScrollY = std::clamp(y, 0, ScrollLimit(ScaledLength(Area().Height, zoom), client.bottom));
  UpdateScrollBars();
  InvalidateRect(View, nullptr, FALSE);
}

void TPictureView::Scroll(int bar, int request) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(View, bar, &info);
  int pos = info.nPos;
  switch (request) {
    case SB_LINEUP:
      pos -= kLineStep;
      break;
    case SB_LINEDOWN:
      pos += kLineStep;
      break;
    case SB_PAGEUP:
      pos -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      pos += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The 32-bit position from the bar; the message itself carries just 16 bits of it.
      pos = info.nTrackPos;
      break;
    case SB_TOP:
      pos = 0;
      break;
    case SB_BOTTOM:
      // This lies past the last valid position, and ScrollTo brings it back.
      pos = info.nMax;
      break;
    default:
      // Other requests, such as the end of a scroll, move nothing and need no redraw.
      return;
  }
  if (bar == SB_HORZ)
    ScrollTo(pos, ScrollY);
  else
    ScrollTo(ScrollX, pos);
}

void TPictureView::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(View, &paint);
  RECT client{};
  GetClientRect(View, &client);
  HDC buffer = CreateCompatibleDC(dc);
  // Made from the window's DC: a new memory DC holds a one-pixel monochrome bitmap, and a bitmap
  // compatible with that would have no colours.
  HBITMAP sheet =
      CreateCompatibleBitmap(dc, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
  HGDIOBJ old = SelectObject(buffer, sheet);
  FillRect(buffer, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // Without GDI+, fonts or items the view is still painted, as plain white.
  if (GdiplusReady() && Fonts != nullptr && !Shown.Items.empty()) {
    // The block ends this object before its DC is copied and deleted.
    Gdiplus::Graphics graphics(buffer);
    const double zoom = Zooming.Zoom();
    const int offsetX = PageOffset(ScaledLength(Area().Width, zoom), client.right);
    const int offsetY = PageOffset(ScaledLength(Area().Height, zoom), client.bottom);
    // GDI+ applies the last transform first: the plan's corner is moved to 0, then scaled, then
    // shifted by offset and scroll. With Left 10, zoom 2, offset 0 and ScrollX 30, x 50 becomes
    // 40, then 80, then 50.
    graphics.TranslateTransform(static_cast<Gdiplus::REAL>(offsetX - ScrollX),
                                static_cast<Gdiplus::REAL>(offsetY - ScrollY));
    graphics.ScaleTransform(static_cast<Gdiplus::REAL>(zoom), static_cast<Gdiplus::REAL>(zoom));
    graphics.TranslateTransform(static_cast<Gdiplus::REAL>(-Shown.Area.Left),
                                static_cast<Gdiplus::REAL>(-Shown.Area.Top));
    DrawPlan(graphics, Shown, *Fonts);
  }
  if (GetFocus() == View) {
    RECT inner = client;
    InflateRect(&inner, -1, -1);
    DrawFocusRect(buffer, &inner);
  }
  BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
  SelectObject(buffer, old);
  DeleteObject(sheet);
  DeleteDC(buffer);
  EndPaint(View, &paint);
}

LRESULT TPictureView::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Claims the erasing as done; a separate white fill before Paint would flicker.
      return 1;
    case WM_SIZE: {
      const double before = Zooming.Zoom();
      Zooming.Refit(Area(), Room());
      ZoomChanged(before, 0, 0);
      return 0;
    }
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_GETDLGCODE:
      // Without this, dialog keyboard handling would use the arrow keys and characters to move
      // between controls.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(View, nullptr, FALSE);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(View);
      // Keeps the drag going when the mouse leaves the view.
      SetCapture(View);
      Dragging = true;
      DragFrom = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      DragScrollX = ScrollX;
      DragScrollY = ScrollY;
      return 0;
    case WM_MOUSEMOVE:
      if (Dragging)
        ScrollTo(DragScrollX - (GET_X_LPARAM(lParam) - DragFrom.x),
                 DragScrollY - (GET_Y_LPARAM(lParam) - DragFrom.y));
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      if (Dragging) {
        // Cleared before the release, which itself sends WM_CAPTURECHANGED back to this handler.
        Dragging = false;
        if (message == WM_LBUTTONUP) ReleaseCapture();
      }
      return 0;
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: {
      // Fine wheels send parts of a notch: three steps of 40 make one notch of 120, and 150 gives
      // one notch with 30 kept. The rest keeps its sign when turned back.
      WheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
      const int notches = WheelRest / WHEEL_DELTA;
      WheelRest %= WHEEL_DELTA;
      if (notches == 0) return 0;
      if (message == WM_MOUSEWHEEL && (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL)) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Wheel messages carry screen coordinates, unlike the button and move messages.
        ScreenToClient(View, &at);
        const double before = Zooming.Zoom();
        // Negative notches give a factor that undoes as many steps inward.
        Zooming.ZoomByHand(std::pow(TPictureZoom::kStep, notches));
        ZoomChanged(before, at.x, at.y);
      } else if (message == WM_MOUSEHWHEEL || (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT)) {
        // A positive tilt means right, while a positive turn with Shift held means left.
        ScrollTo(ScrollX + (message == WM_MOUSEHWHEEL ? 1 : -1) * notches * kLineStep, ScrollY);
      } else {
        ScrollTo(ScrollX, ScrollY - notches * kLineStep);
      }
      return 0;
    }
    case WM_CHAR:
      switch (wParam) {
        case L'+':
        case L'=':
          ZoomIn();
          return 0;
        case L'-':
          ZoomOut();
          return 0;
        case L'0':
          Fit();
          return 0;
      }
      break;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_LEFT:
          ScrollTo(ScrollX - kLineStep, ScrollY);
          return 0;
        case VK_RIGHT:
          ScrollTo(ScrollX + kLineStep, ScrollY);
          return 0;
        case VK_UP:
          ScrollTo(ScrollX, ScrollY - kLineStep);
          return 0;
        case VK_DOWN:
          ScrollTo(ScrollX, ScrollY + kLineStep);
          return 0;
        case VK_F11:  // the window's own key (full screen)
          SendMessageW(GetAncestor(View, GA_ROOT), WM_KEYDOWN, wParam, lParam);
          return 0;
      }
      break;
  }
  return DefWindowProcW(View, message, wParam, lParam);
}

}  // namespace kovira::win
