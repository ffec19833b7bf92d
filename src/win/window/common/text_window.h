#pragma once
// A window beside the main window whose read-only text (wrapped, to be
// selected and copied) fills it above a row of buttons: made at its
// designed size at the window's DPI, placed beside the main window, lower
// on a low screen (the text lower, the buttons keeping their distance from
// the foot), in the system's message font, laid out again on a new size or
// DPI; the close box closes it.

#include <windows.h>

#include <string>

#include "win/window/common/dpi.h"
#include "win/window/common/secondary_frame.h"

namespace kovira::win {

// Designed pixels at 96 DPI.
struct TTextWindowDesign {
  const wchar_t* ClassName;
  const wchar_t* Caption;
  int Width;        // of the client area
  int Height;       // of the client area
  int LeastHeight;  // the lowest a low screen makes the client area
  int TextHeight;
  int ButtonTop;
};

class TTextWindow : protected TFrameWindow {
 protected:
  TTextWindow(const TTextWindowDesign& design, HWND mainWindow)
      : Design(design), MainWindow(mainWindow) {}

  // Makes the window, hidden, once: the frame, its controls (MakeControls,
  // in their tab order), its size and layout. False when it cannot be made.
  bool Make();
  virtual void MakeControls() = 0;
  // The text control (no ES_AUTOHSCROLL: its lines wrap at its width).
  HWND MakeText(int id);
  // Sets the buttons in their row, top pixels down a client area width
  // wide, at dpi.
  virtual void LayOutButtons(int top, int width, UINT dpi) = 0;
  // WM_CLOSE, and what each window's buttons do to close it.
  virtual void Close() = 0;

  bool Visible() const { return Frame != nullptr && IsWindowVisible(Frame); }
  // Shows it without taking the keyboard from the command line: placed
  // beside the main window when it was hidden, and brought to the top.
  void ShowInactive();
  // Hides it; the keyboard goes back to the command line if it was here.
  void HideInactive();
  // At its designed size beside the main window, and laid out.
  void Place();
  // The font for the window's DPI, then the text and the buttons.
  void LayOut();

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  const TTextWindowDesign Design;
  const HWND MainWindow;  // the owner
  HWND Text = nullptr;
  TMessageFont Font;
};

// The shared half of the windows' TModelessWindow side; TInterface is
// TModelessWindow or one derived from it.
template <class TInterface>
class TModelessTextWindow : public TInterface, protected TTextWindow {
 public:
  bool IsShown() const override { return Visible(); }
  void Hide() override {
    if (Visible()) ShowWindow(Frame, SW_HIDE);
  }
  HWND Window() const override { return Frame; }
  void FontChanged() override {
    if (Frame != nullptr) LayOut();
  }

 protected:
  using TTextWindow::TTextWindow;
};

}  // namespace kovira::win
