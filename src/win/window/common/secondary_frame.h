#pragma once
// What the windows beside the main window share: a top-level window of the
// program's own class whose messages go to an object (its size at the DPI,
// its DPI changes, a least size), the modal loop of the modal ones, and
// where they stand (centred, or beside the main window and clear of its
// command line).

#include <windows.h>

#include <functional>
#include <string>

#include "win/window/common/routed_window.h"

namespace kovira::win {

class TFrameWindow : public TRoutedWindow {
 public:
  ~TFrameWindow() override;

  HWND Hwnd() const { return Frame; }

 protected:
  // Registers the class once and makes the window (hidden).
  bool CreateFrame(const wchar_t* className, const std::wstring& caption, DWORD style,
                   DWORD exStyle, HWND owner);
  // A window that could not be made whole is not kept half made: parts
  // makes the frame and its controls; when it fails, the frame goes again.
  bool MakeWhole(const std::function<bool()>& parts);
  // The window's messages; DefWindowProcW for the rest.
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  // WM_DPICHANGED: the frame to the rectangle that the system suggests.
  void MoveToSuggested(LPARAM lParam);
  // WM_GETMINMAXINFO: the frame no smaller than for a client area of the
  // designed size.
  void KeepAtLeast(LPARAM lParam, int designWidth, int designHeight);

  HWND Frame = nullptr;

 private:
  void Attach(HWND window) override { Frame = window; }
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

// Moves the window beside mainWindow as PlaceBeside does, first made the
// size of a client area of designWidth by designHeight, lower down to one
// of leastDesignHeight (designed pixels at the window's DPI).
void PlaceBesideAtSize(HWND window, HWND mainWindow, int designWidth, int designHeight,
                       int leastDesignHeight);

// The outer size of the window for a client area of designed pixels at its
// DPI, and the window made that size.
SIZE OuterSizeForDesigned(HWND window, int designWidth, int designHeight);
void SetClientSize(HWND window, int designWidth, int designHeight);

}  // namespace kovira::win
