#include "win/window/common/text_window.h"

namespace kovira::win {

bool TTextWindow::Make() {
  if (Frame != nullptr) return true;
  if (!CreateFrame(Design.ClassName, Design.Caption, WS_OVERLAPPED | WS_CAPTION, 0, MainWindow))
    return false;
  MakeControls();
  SetClientSize(Frame, Design.Width, Design.Height);
  LayOut();
  return true;
}

HWND TTextWindow::MakeText(int id) {
  Text = CreateControl(Frame, L"EDIT", L"",
                       WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, id,
                       WS_EX_CLIENTEDGE);
  return Text;
}

void TTextWindow::ShowInactive() {
  if (!IsWindowVisible(Frame)) {
    Place();
    ShowWindow(Frame, SW_SHOWNOACTIVATE);
  }
  SetWindowPos(Frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TTextWindow::HideInactive() {
  const bool hadKeyboard = GetForegroundWindow() == Frame;
  ShowWindow(Frame, SW_HIDE);
  if (hadKeyboard) FocusCommandLine(MainWindow);
}

void TTextWindow::Place() {
  PlaceBesideAtSize(Frame, MainWindow, Design.Width, Design.Height, Design.LeastHeight);
  LayOut();
}

void TTextWindow::LayOut() {
  const UINT dpi = WindowDpi(Frame);
  Font.Make(dpi);
  SetFontOnChildren(Frame, Font.Handle());
  RECT client{};
  GetClientRect(Frame, &client);
  const int shortBy = ScalePx(Design.Height, dpi) - client.bottom;
  MoveWindow(Text, 0, 0, client.right, ScalePx(Design.TextHeight, dpi) - shortBy, TRUE);
  LayOutButtons(ScalePx(Design.ButtonTop, dpi) - shortBy, client.right, dpi);
}

LRESULT TTextWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_SIZE:
      LayOut();
      return 0;
    case WM_DPICHANGED:
      MoveToSuggested(lParam);
      LayOut();
      return 0;
    default:
      return TFrameWindow::Handle(message, wParam, lParam);
  }
}

}  // namespace kovira::win
