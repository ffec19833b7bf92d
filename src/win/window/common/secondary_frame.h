#pragma once
// What the windows beside the main window share: a top-level window of the
// program's own class whose messages go to an object, the modal loop of the
// modal ones, and where they stand (centred, or beside the main window and
// clear of its command line).

#include <windows.h>

#include <functional>
#include <string>

namespace kovira::win {

class TFrameWindow {
 public:
  TFrameWindow() = default;
  TFrameWindow(const TFrameWindow&) = delete;
  TFrameWindow& operator=(const TFrameWindow&) = delete;
  virtual ~TFrameWindow();

  HWND Hwnd() const { return Frame; }

 protected:
  // Registers the class once and makes the window (hidden).
  bool CreateFrame(const wchar_t* className, const std::wstring& caption, DWORD style,
                   DWORD exStyle, HWND owner);
  // The window's messages; DefWindowProcW for the rest.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  HWND Frame = nullptr;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// A child control; the font is set by the caller.
HWND CreateControl(HWND parent, const wchar_t* className, const std::wstring& text, DWORD style,
                   int id, DWORD exStyle = 0);

// Shows window modally over owner, the keyboard in focus, and returns when
// done turns true: the owner is disabled meanwhile; after, it is enabled and
// active again with the keyboard in its command line. keys: sees each
// message first and says whether it took it (the window's own keys).
void RunModal(HWND window, HWND owner, const bool& done, HWND focus,
              const std::function<bool(const MSG&)>& keys = {});

// The keyboard back to the main window's command line.
void FocusCommandLine(HWND mainWindow);

// Moves the window (its frame as it is) to the middle of the work area of
// the monitor that nearWindow stands on (the window's own when none).
void CentreOnScreen(HWND window, HWND nearWindow = nullptr);

// Moves the window beside mainWindow, clear of its command line and OK
// button; lower, down to leastHeight (of the frame), where the screen needs
// it. With no main window shown, centred.
void PlaceBeside(HWND window, HWND mainWindow, int leastHeight);

// The client size of a window for designed pixels at its DPI.
void SetClientSize(HWND window, int designWidth, int designHeight);

}  // namespace kovira::win
