/*
 * Turns a DPI into sizes, frames and fonts, and measures text in a font. WindowDpi gives the
 * number that the scaling helpers take, so one value should serve a whole layout. Newer user32
 * functions are found by name, and the pointers used repeatedly are kept in statics, so each of
 * those is looked up once. TMessageFont owns the GDI font it makes from MessageLogFont.
 */
#include "win/window/common/dpi.h"

namespace kovira::win {

namespace {

template <typename TFunction>
TFunction UserFunction(const char* name) {
  HMODULE user = GetModuleHandleW(L"user32.dll");
  // Null stands for a missing function as well as a missing module, so callers need a single test
  // before they call.
  if (user == nullptr) return nullptr;
  // The address is that function's: the cast names its real type.
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(user, name)));
}

UINT SystemDpi() {
  using TGetDpiForSystem = UINT(WINAPI*)();
  static const auto getDpi = UserFunction<TGetDpiForSystem>("GetDpiForSystem");
  if (getDpi != nullptr) return getDpi();
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

void BecomeDpiAware() {
  using TSetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  if (const auto set = UserFunction<TSetContext>("SetProcessDpiAwarenessContext")) {
    // The second version is tried first, then plain per-monitor awareness for systems that refuse
    // it; if both fail, the system-wide call below is used. Awareness has to be set before the
    // process makes its first window.
    if (set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) ||
        set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE))
      return;
  }
  using TSetAware = BOOL(WINAPI*)();
  if (const auto set = UserFunction<TSetAware>("SetProcessDPIAware")) set();
}

UINT WindowDpi(HWND window) {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  static const auto getDpi = UserFunction<TGetDpiForWindow>("GetDpiForWindow");
  if (window != nullptr && getDpi != nullptr) {
    const UINT dpi = getDpi(window);
    // GetDpiForWindow gives 0 for an invalid window; the system's DPI is used then.
    if (dpi != 0) return dpi;
  }
  return SystemDpi();
}

int ScalePx(int designPixels, UINT dpi) {
  // MulDiv multiplies in 64 bits and rounds: 7 pixels at 120 DPI are 8.75 and become 9.
  return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

int SystemMetricForDpi(int index, UINT dpi) {
  using TGetMetric = int(WINAPI*)(int, UINT);
  static const auto getMetric = UserFunction<TGetMetric>("GetSystemMetricsForDpi");
  if (getMetric != nullptr) return getMetric(index, dpi);
  // The older call answers at the system's DPI, so the scale is taken from there and not from 96:
  // 20 at a system DPI of 96 becomes 30 at 144.
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi) {
  RECT rect{0, 0, client.cx, client.cy};
  using TAdjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = UserFunction<TAdjust>("AdjustWindowRectExForDpi");
  if (adjust != nullptr)
    adjust(&rect, style, hasMenu ? TRUE : FALSE, exStyle, dpi);
  else
    AdjustWindowRectEx(&rect, style, hasMenu ? TRUE : FALSE, exStyle);
  // The adjusted rectangle grows outwards from the origin, so its left and top turn negative. A
  // client of 200 by 100 with borders of 8 and a top of 31 gives -8, -31, 208, 108, which is 216
  // by 139.
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

LOGFONTW MessageLogFont(UINT dpi, int percent) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  using TParamsForDpi = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
  static const auto paramsForDpi = UserFunction<TParamsForDpi>("SystemParametersInfoForDpi");
  bool scaled = false;
  if (paramsForDpi != nullptr)
    scaled = paramsForDpi(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0, dpi) != FALSE;
  if (!scaled) {
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    metrics.lfMessageFont.lfHeight = MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi),
                                            static_cast<int>(SystemDpi()));
  }
  LOGFONTW font = metrics.lfMessageFont;
  // A height of 0 would let GDI pick its own default; nine points at 96 DPI make -12, negative for
  // a character height without the leading.
  if (font.lfHeight == 0) font.lfHeight = -MulDiv(9, static_cast<int>(dpi), 72);
  font.lfHeight = MulDiv(font.lfHeight, percent, 100);
  // A small percent can round the height to 0, which GDI would read as its default size.
  if (font.lfHeight == 0) font.lfHeight = -1;
  return font;
}

TMessageFont::~TMessageFont() {
  if (Font != nullptr) DeleteObject(Font);
}

void TMessageFont::Make(UINT dpi, int percent) {
  const LOGFONTW font = MessageLogFont(dpi, percent);
  // Made before the old font is deleted, so that a failure leaves a usable handle.
  HFONT made = CreateFontIndirectW(&font);
  if (made == nullptr) return;  // the old font stays
  if (Font != nullptr) DeleteObject(Font);
  Font = made;
}

namespace {

BOOL CALLBACK SetFontOnChild(HWND child, LPARAM font) {
  SendMessageW(child, WM_SETFONT, static_cast<WPARAM>(font), TRUE);
  return TRUE;
}

}  // namespace

void SetFontOnChildren(HWND parent, HFONT font) {
  SendMessageW(parent, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // EnumChildWindows also visits the children of children, so nested controls get the font too.
  EnumChildWindows(parent, SetFontOnChild, reinterpret_cast<LPARAM>(font));
}

int LineHeight(HWND window, HFONT font) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // The former font goes back in before the release, so that the caller's font is not left
  // selected and can be deleted later.
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return metrics.tmHeight;
}

SIZE TextExtent(HWND window, HFONT font, const wchar_t* text, int length) {
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, length, &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return size;
}

}  // namespace kovira::win
