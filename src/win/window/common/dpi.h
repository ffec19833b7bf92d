#pragma once
// Sizes at the window's DPI. The windows are designed in pixels at 96 DPI
// and scaled by the DPI of the monitor they stand on; their text is the
// system's message font at that DPI, so that nothing clips at 144 or 192.
// Every call falls back to the older system calls where the DPI-aware ones
// are missing (they are looked up at run time).

#include <windows.h>

namespace kovira::win {

inline constexpr UINT kDesignDpi = 96;

// Per-monitor awareness (v2), for a start without the manifest's say.
void BecomeDpiAware();
// The DPI of the window (the system's when it has none).
UINT WindowDpi(HWND window);
// Designed pixels at a DPI, rounded to the nearest.
int ScalePx(int designPixels, UINT dpi);
// A system metric at a DPI (GetSystemMetricsForDpi).
int SystemMetricForDpi(int index, UINT dpi);
// The outer size of a window whose client area is that size.
SIZE OuterSizeForClient(SIZE client, DWORD style, DWORD exStyle, bool hasMenu, UINT dpi);

// The system's message font at a DPI; percent scales its height (the zoom).
LOGFONTW MessageLogFont(UINT dpi, int percent = 100);

// A font made once and deleted with its holder.
class TMessageFont {
 public:
  TMessageFont() = default;
  explicit TMessageFont(UINT dpi, int percent = 100) { Make(dpi, percent); }
  ~TMessageFont();
  TMessageFont(const TMessageFont&) = delete;
  TMessageFont& operator=(const TMessageFont&) = delete;

  // Makes the font anew (the old one is deleted: set it on no window after).
  void Make(UINT dpi, int percent = 100);
  HFONT Handle() const { return Font; }

 private:
  HFONT Font = nullptr;
};

// Sets the font on the window and on every child of it.
void SetFontOnChildren(HWND parent, HFONT font);

// The height of a line of text in the font, and a text's extent.
int LineHeight(HWND window, HFONT font);
SIZE TextExtent(HWND window, HFONT font, const wchar_t* text, int length);

}  // namespace kovira::win
