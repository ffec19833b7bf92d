#pragma once
// The history: a read-only multi-line text that wraps its lines, scrolls
// vertically and can be selected and copied, never edited. Typing into it
// (printable text, Enter, Backspace) goes to the command line, which takes
// the keyboard, so that a click in the history loses no typing. A line
// added scrolls to the newest line; a view that showed the newest line
// before a resize shows it after.

#include <windows.h>

#include <functional>
#include <string>

namespace kovira::win {

class THistoryBox {
 public:
  // typingTarget: the command line's edit field; zoom: Ctrl with the wheel
  // (+1 a step larger, -1 smaller).
  void Create(HWND parent, int id, HWND typingTarget, std::function<void(int)> zoom);
  HWND Handle() const { return Box; }

  void AddLine(const std::wstring& line);
  void Clear();
  void SetFont(HFONT font);
  // Moves and sizes the box; the newest line stays in view when it was.
  void Place(int left, int top, int width, int height);
  void ShowNewest();
  bool ShowsNewest() const;
  void ScrollPage(bool up);

 private:
  static LRESULT CALLBACK BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR id, DWORD_PTR self);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND Box = nullptr;
  HWND TypingTarget = nullptr;
  std::function<void(int)> Zoom;
  int WheelRest = 0;     // the part of a wheel notch not yet taken
  bool HasLine = false;  // an empty text cannot tell no line from one empty line
};

}  // namespace kovira::win
