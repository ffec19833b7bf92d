// The least window program with the controls of Kovira's main window — a
// menu, a read-only multi-line edit, a drop-down combo box, a default button
// and a status bar — built and linked as Kovira's programs are (statically,
// common controls 6 through its manifest, per-monitor DPI aware). Its start
// and working set are what the window program is measured against.

#include <windows.h>

#include <commctrl.h>

namespace {

// Child-window ids: Control gives them to the controls, and Place finds the controls again by
// them.
constexpr int kHistory = 1;
constexpr int kCommand = 2;
constexpr int kOk = 3;
constexpr int kStatus = 4;

// Each popup belongs to the bar once it is appended, and the bar to the window created with it, so
// destroying the window frees them all.
HMENU MakeMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuW(file, MF_STRING, 100, L"&Close");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
  HMENU edit = CreatePopupMenu();
  AppendMenuW(edit, MF_STRING, 101, L"Set &title");
  AppendMenuW(edit, MF_STRING, 102, L"&Undo\tCtrl+Z");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), L"&Edit");
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, 103, L"&About");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");
  return bar;
}

// Fits the four controls to the client area, counting up from its bottom edge. In a client area of
// 500 by 300 the history is 500 by 230, the command box starts at y 255 and is 460 wide, OK starts
// at x 462, and the status bar at y 280.
void Place(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const int width = client.right;
  const int height = client.bottom;
  MoveWindow(GetDlgItem(window, kHistory), 0, 0, width, height - 70, TRUE);
  // The 200 is the height with the list dropped down; the closed box takes its height from its
  // font.
  MoveWindow(GetDlgItem(window, kCommand), 0, height - 45, width - 40, 200, TRUE);
  MoveWindow(GetDlgItem(window, kOk), width - 38, height - 45, 36, 23, TRUE);
  MoveWindow(GetDlgItem(window, kStatus), 0, height - 20, width, 20, TRUE);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Place(window);
      return 0;
    case WM_DESTROY:
      // Ends the message loop in wWinMain; without it the process would outlive its window.
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Makes a child of no size, which stays unseen until Place gives it its rectangle. For a child
// window the menu argument carries the id.
HWND Control(HWND parent, const wchar_t* kind, DWORD style, int id, DWORD exStyle = 0) {
  HWND control = CreateWindowExW(exStyle, kind, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
               FALSE);
  return control;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof(kind);
  kind.lpfnWndProc = WindowProc;
  kind.hInstance = instance;
  kind.lpszClassName = L"BareWindow";
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour given as a class brush must be its index plus one.
  kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassExW(&kind);
  HWND window =
      CreateWindowExW(0, L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                      CW_USEDEFAULT, 551, 365, nullptr, MakeMenu(), instance, nullptr);
  if (window == nullptr) return 1;
  HWND history =
      Control(window, L"EDIT", WS_VSCROLL | ES_MULTILINE | ES_READONLY, kHistory, WS_EX_CLIENTEDGE);
  SetWindowTextW(history, L"\r\nA window with the controls of the main window.\r\n");
  HWND command = Control(window, L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, kCommand);
  SendMessageW(command, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"HELP."));
  Control(window, L"BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, kOk);
  SetDlgItemTextW(window, kOk, L"OK");
  // The two CCS styles stop the status bar from placing itself, so that the rectangle from Place
  // holds.
  Control(window, STATUSCLASSNAMEW, SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE, kStatus);
  // The controls exist only now, so they are placed once here without waiting for a WM_SIZE.
  Place(window);
  ShowWindow(window, showCommand);
  SetFocus(command);
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles Tab and the default button's Enter; a message it has taken must not be dispatched
    // again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
