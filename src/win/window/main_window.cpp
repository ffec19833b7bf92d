/*
 * Runs the main window between Windows and the session. Input arrives in WindowProc, goes on to
 * Handle and from there to Command, btOkClick or a file opening, which call the session; the
 * session answers through the console methods at the end, which write to the controls or open a
 * dialog. Create must run first, since it makes the fonts, controls and menu that the other
 * methods work on. Font sizes and layout follow from Dpi and Zoom, so a change of either remakes
 * the fonts before the controls are placed. Once Closed is set, the window no longer refreshes its
 * companions or takes back the keyboard.
 */
#include "win/window/main_window.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "win/resources/resource_ids.h"
#include "win/window/common/msg_dialog.h"
#include "win/window/logic/window_place.h"
#include "win/window/logic/zoom_steps.h"

namespace kovira::win {

namespace {

constexpr int kClientWidth = 535;  // at 96 DPI
constexpr int kClientHeight = 307;
// CreateWindowExW and the OuterSizeForClient calls share these styles: the frame is computed from
// them, so the sizes fit only while both use the same values.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_ACCEPTFILES | WS_EX_CONTROLPARENT;
constexpr UINT kOpenDropped = WM_APP + 1;  // a dropped file opens once the drop is over
constexpr UINT kOpenStartFile = WM_APP + 2;

constexpr const wchar_t* kCommandHint = L"Type a sentence, e.g. TOM IS A CAT.";
constexpr const char* kPlaceSection = "MainWindow";
constexpr const char* kZoomSection = "Zoom";
constexpr const char* kEditSection = "Edit";

// When the buffer is too small, the call returns the size needed with the closing null; otherwise
// it returns the length without it. A folder of 300 characters gives 301 first, then 300 on the
// second call, and the last resize cuts off the null. A failed call returns 0 and so gives an
// empty string.
std::wstring CurrentFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
  if (length > folder.size()) {
    folder.resize(length);
    length = GetCurrentDirectoryW(length, folder.data());
  }
  folder.resize(length);
  return folder;
}

TFileDialogState DialogStateFor(TFileDialog dialog, const std::wstring& folder) {
  const TFileDialogInfo& info = FileDialogInfo(dialog);
  TFileDialogState state;
  state.IsOpen = info.IsOpen;
  state.Title = WideFromUtf8(info.Title);
  for (const TFileType& type : info.Types)
    state.Filters.push_back({WideFromUtf8(type.Label), WideFromUtf8(type.Pattern)});
  // The dialog state takes the extension without its dot: ".txt" becomes "txt", and an empty
  // extension stays empty.
  std::string_view ext = info.DefaultExt;
  if (!ext.empty() && ext.front() == '.') ext.remove_prefix(1);
  state.DefaultExt = WideFromUtf8(ext);
  state.FileName = WideFromUtf8(info.DefaultName);
  state.InitialDir = folder;
  return state;
}

std::wstring BoxText(TWideText& text, const TMessageLines& lines) {
  std::wstring joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes before each line but the first, so one line has none and the text never ends
    // in one.
    if (i > 0) joined += L'\r';
    joined += text.ToWide(lines[i]);
  }
  return joined;
}

// The length is tested first, since the pointer steps back four characters from the end. The
// ordinal comparison ignores case without regard to the user's language, so "NET.KVR" passes.
bool EndsWithKvr(const std::wstring& name) {
  return name.size() >= 4 &&
         CompareStringOrdinal(name.c_str() + name.size() - 4, 4, L".kvr", 4, TRUE) == CSTR_EQUAL;
}

// EnumDisplayMonitors hands the vector through as an LPARAM. Returning TRUE keeps the enumeration
// going, so a monitor that gives no information is merely left out.
BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM areas) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (GetMonitorInfoW(monitor, &info))
    reinterpret_cast<std::vector<TPlaceRect>*>(areas)->push_back(
        {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom});
  return TRUE;
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC windowProc) {
  WNDCLASSEXW kind{};
  kind.cbSize = sizeof(kind);
  kind.lpfnWndProc = windowProc;
  kind.hInstance = instance;
  kind.lpszClassName = kMainWindowClass;
  kind.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour stands in a window class as its index plus one.
  kind.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  // The program's icon, when the program carries its resources.
  kind.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(KOVIRA_ICON_PROGRAM),
                                             IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
  // The small icon is loaded at its own size, so that the caption does not show a scaled-down
  // large one.
  kind.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(KOVIRA_ICON_PROGRAM),
                                               IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
  RegisterClassExW(&kind);
}

}  // namespace

// Members are made in the order of their declaration: StartFolder must stay before FileDialogs,
// which copy it. The four states stand in the order of TFileDialog, because DialogState uses the
// enum value as the index. Core receives this object while the members declared after it, the
// controls among them, are not yet constructed; the session is started later, in Create.
TMainWindow::TMainWindow()
    : StartFolder(CurrentFolder()),
      FileDialogs{DialogStateFor(TFileDialog::odOpen, StartFolder),
                  DialogStateFor(TFileDialog::sdSave, StartFolder),
                  DialogStateFor(TFileDialog::sdSaveHistory, StartFolder),
                  DialogStateFor(TFileDialog::sdSaveCommands, StartFolder)},
      Core(*this) {}

TMainWindow::~TMainWindow() {
  // The windows beside this one read the session: they go first.
  Picture.reset();
  Explain.reset();
  Help.reset();
  // The table belongs to the program, not to the window, and has to be destroyed here. It is still
  // null when Create was not called.
  if (Accelerators != nullptr) DestroyAcceleratorTable(Accelerators);
}

// Returns false only when the window itself cannot be made. The order matters: the DPI is needed
// for the fonts, the fonts for the controls, and the controls must stand before the session starts
// and writes to them.
bool TMainWindow::Create(int showCommand, std::optional<TFilePath> file) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance, WindowProc);
  Menu = MakeMainMenu();
  Examples.Fill(Menu.Examples, kMenuFirstExample);
  Accelerators = MakeAccelerators();
  StartFile = std::move(file);
  // Messages already arrive during this call. Passing this object lets WindowProc find it, and the
  // size handlers return early because OkButton is still null.
  Window =
      CreateWindowExW(kExStyle, kMainWindowClass, L"Kovira", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, Menu.Bar, instance, this);
  if (Window == nullptr) return false;
  Dpi = WindowDpi(Window);
  MakeFonts();
  CreateControls();
  // Hooked up before the session starts, so that changes made while starting reach the menu; the
  // call after Start sets the items' first state.
  Core.UndoHistory().OnChange = [this] { EnableUndoItems(); };
  Core.ShowSearchMessages(Settings.GetBool(kEditSection, "showSearchMessages", true));
  // A stored number between two steps is moved to the nearest one. Zoom is set before SetZoom is
  // called, so SetZoom finds no change to store and only remakes the font and the layout.
  Zoom = NearestZoomStep(Settings.GetInt(kZoomSection, "history", kNormalZoom, 1, 10000));
  SetZoom(Zoom);
  Core.Start();
  EnableUndoItems();
  // The window was created without WS_VISIBLE and is shown only here, with its controls and the
  // session's first text in place.
  FirstPlace(showCommand);
  SetFocus(CommandLine.Field());
  // Posted, not called, so that Create returns and the message loop runs before the file is
  // opened.
  if (StartFile) PostMessageW(Window, kOpenStartFile, 0, 0);
  return true;
}

// Remaking a font does not tell the controls: each caller that changes Dpi or Zoom must send them
// the new handles afterwards.
void TMainWindow::MakeFonts() {
  Font.Make(Dpi);
  ZoomedFont.Make(Dpi, Zoom);
}

void TMainWindow::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  // For a child window the menu argument of CreateWindowExW carries the control's ID.
  const auto id = [](int n) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(n)); };
  // In the order of the Tab key; the label stands before the command line,
  // so that its access key takes the keyboard there.
  Label = CreateWindowExW(0, L"STATIC", L"&Command:", WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                          Window, id(kIdCommandLabel), instance, nullptr);
  // The last function lets the command line ask whether the window is still open before it goes
  // on.
  CommandLine.Create(Window, kIdCommandBox,
                     {[this] { btOkClick(); }, [this](bool up) { History.ScrollPage(up); },
                      [this] { return !Closed; }});
  OkButton =
      CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
                      0, 0, 0, Window, id(kIdOkButton), instance, nullptr);
  // Takes the field of the command line, which must therefore have been created before the
  // history.
  History.Create(Window, kIdHistory, CommandLine.Field(),
                 [this](int step) { SetZoom(step > 0 ? ZoomStepUp(Zoom) : ZoomStepDown(Zoom)); });
  // The CCS styles stop the status bar from placing itself at the parent's edge, so the rectangle
  // given by PlaceControls holds.
  StatusBar = CreateWindowExW(
      0, STATUSCLASSNAMEW, L"",
      WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, 0,
      0, 0, 0, Window, id(kIdStatusBar), instance, nullptr);
  int parts[] = {-1};  // one panel, to the right end of the bar
  SendMessageW(StatusBar, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(parts));
  // WM_SETFONT does not hand over the font: the font objects must outlive the controls' use of
  // these handles.
  for (HWND control : {Label, OkButton, StatusBar})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), FALSE);
  History.SetFont(ZoomedFont.Handle());
  CommandLine.SetFont(ZoomedFont.Handle());
  CommandLine.SetHint(kCommandHint);  // never part of the line's text
}

TMainRowSizes TMainWindow::RowSizes() const {
  TMainRowSizes s;
  const int line = LineHeight(Window, Font.Handle());
  s.StatusHeight = std::max(ScalePx(19, Dpi), line + ScalePx(6, Dpi));
  s.RowHeight = std::max(ScalePx(21, Dpi), CommandLine.NaturalHeight());
  const SIZE ok = TextExtent(Window, Font.Handle(), L"OK", 2);
  s.OkWidth = std::max(ScalePx(30, Dpi), static_cast<int>(ok.cx) + ScalePx(12, Dpi));
  // Measured without the ampersand, which is drawn as an underline and takes no width.
  const SIZE label = TextExtent(Window, Font.Handle(), L"Command:", 8);
  s.LabelWidth = std::max(ScalePx(50, Dpi), static_cast<int>(label.cx) + ScalePx(2, Dpi));
  s.LabelHeight = std::max(ScalePx(13, Dpi), line);
  s.LabelGap = ScalePx(2, Dpi);
  s.HistoryGap = ScalePx(5, Dpi);
  return s;
}

void TMainWindow::PlaceControls() {
  // WM_SIZE comes during window creation too, when there are no controls to place yet.
  if (OkButton == nullptr) return;
  RECT client{};
  GetClientRect(Window, &client);
  const TMainLayout l = LayoutMainWindow(client.right, client.bottom, RowSizes());
  History.Place(l.History.Left, l.History.Top, l.History.Width, l.History.Height);
  MoveWindow(Label, l.Label.Left, l.Label.Top, l.Label.Width, l.Label.Height, TRUE);
  CommandLine.Place(l.Command.Left, l.Command.Top, l.Command.Width, l.Command.Height);
  MoveWindow(OkButton, l.Ok.Left, l.Ok.Top, l.Ok.Width, l.Ok.Height, TRUE);
  MoveWindow(StatusBar, l.Status.Left, l.Status.Top, l.Status.Width, l.Status.Height, TRUE);
}

// Three lines of history (and room for its scroll bar's arrows) and, beside
// OK, a command line that shows the longest start entry with its arrow.
void TMainWindow::KeepUsableSize(MINMAXINFO& info) const {
  // Without controls there is nothing to measure, and the limits the system filled in stay as they
  // are.
  if (OkButton == nullptr) return;
  const TMainRowSizes sizes = RowSizes();
  // Edges and arrows are taken for the window's own DPI. With an edge of 2, a line of 20 and an
  // arrow of 17 pixels at 96 DPI, edges is 2 * 2 + 4 = 8, lines is 3 * 20 + 8 = 68 and arrows is 2
  // * 17 + 8 = 42; the larger, 68, becomes the least height of the history.
  const int edges = 2 * SystemMetricForDpi(SM_CYEDGE, Dpi) + ScalePx(4, Dpi);
  const int lines = 3 * LineHeight(Window, ZoomedFont.Handle()) + edges;
  const int arrows = 2 * SystemMetricForDpi(SM_CYVSCROLL, Dpi) + edges;
  int entry = 0;
  // Measured in the zoomed font the command line uses, so the least width grows with the zoom.
  for (std::string_view start : TSession::StartCommands()) {
    const std::wstring text = WideFromUtf8(start);
    entry = std::max(entry, static_cast<int>(TextExtent(Window, ZoomedFont.Handle(), text.c_str(),
                                                        static_cast<int>(text.size()))
                                                 .cx));
  }
  // The natural height of the command line serves as the width kept for its drop-down arrow.
  const int command = entry + CommandLine.NaturalHeight() + ScalePx(8, Dpi);
  const TClientSize least = LeastClientSize(sizes, std::max(lines, arrows), command);
  // The track size counts the whole window, so the frame has to be added to the client size.
  const SIZE outer =
      OuterSizeForClient(SIZE{least.Width, least.Height}, kStyle, kExStyle, true, Dpi);
  info.ptMinTrackSize.x = outer.cx;
  info.ptMinTrackSize.y = outer.cy;
}

// The place kept from the last run, on a screen still there; else the
// designed size, centred on the screen.
void TMainWindow::FirstPlace(int showCommand) {
  std::vector<TPlaceRect> areas;
  EnumDisplayMonitors(nullptr, nullptr, AddWorkArea, reinterpret_cast<LPARAM>(&areas));
  MINMAXINFO least{};
  // Called directly, not through a message, to learn the least size a kept place must have.
  KeepUsableSize(least);
  const std::optional<TPlaceRect> kept = ParsePlace(Settings.GetString(kPlaceSection, "place", ""));
  const std::optional<TPlaceRect> place =
      kept ? PlaceOnScreens(*kept, areas, least.ptMinTrackSize.x, least.ptMinTrackSize.y)
           : std::nullopt;
  if (place) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    // This is the restored rectangle even when the window opens maximized, so that restoring it
    // later leads back to the kept place.
    placement.rcNormalPosition = RECT{place->Left, place->Top, place->Right, place->Bottom};
    // Maximizing applies only to an ordinary start. When the caller asks for something else, such
    // as a minimized window, that request wins.
    const bool maximized = Settings.GetBool(kPlaceSection, "maximized", false);
    placement.showCmd = maximized && (showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT)
                            ? SW_SHOWMAXIMIZED
                            : static_cast<UINT>(showCommand);
    // This also shows the window, so the path ends without ShowWindow.
    SetWindowPlacement(Window, &placement);
    return;
  }
  const SIZE outer = OuterSizeForClient(
      SIZE{ScalePx(kClientWidth, Dpi), ScalePx(kClientHeight, Dpi)}, kStyle, kExStyle, true, Dpi);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  // Half of the free space goes on each side, counted from the work area's own corner, which need
  // not be 0. A window 551 wide in a work area from 0 to 1920 gets its left edge at (1920 - 551) /
  // 2 = 684.
  SetWindowPos(Window, nullptr, work.left + (work.right - work.left - outer.cx) / 2,
               work.top + (work.bottom - work.top - outer.cy) / 2, outer.cx, outer.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(Window, showCommand);
}

// Must run while the window still exists. The normal position is the restored one, so a maximized
// window does not store the full screen as its size; the maximized state is kept apart. When the
// placement cannot be read, the settings keep their old values.
void TMainWindow::KeepPlace() {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(Window, &placement)) return;
  const RECT& r = placement.rcNormalPosition;
  Settings.Set(kPlaceSection, "place", FormatPlace({r.left, r.top, r.right, r.bottom}));
  Settings.SetBool(kPlaceSection, "maximized", IsZoomed(Window) != FALSE);
}

void TMainWindow::DpiChanged(UINT dpi, const RECT& suggested) {
  // Set first, because the fonts and the row sizes below are computed from it.
  Dpi = dpi;
  MakeFonts();
  for (HWND control : {Label, OkButton, StatusBar})
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font.Handle()), TRUE);
  History.SetFont(ZoomedFont.Handle());
  CommandLine.SetFont(ZoomedFont.Handle());
  SetWindowPos(Window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The move above sends WM_SIZE only when the size changes; the rows need a new layout for the
  // new fonts in either case.
  PlaceControls();
  // Windows not opened so far are null and are passed over; they are made later with the DPI of
  // that time.
  for (TModelessWindow* beside :
       {static_cast<TModelessWindow*>(Help.get()), Explain.get(), Picture.get(),
        static_cast<TModelessWindow*>(Examples.Questions())})
    if (beside != nullptr) beside->FontChanged();
}

bool TMainWindow::PreTranslate(MSG& message) {
  if (Window == nullptr) return false;
  if (message.hwnd == Window || IsChild(Window, message.hwnd)) {
    // Shortcuts are tried before the dialog keys. Both work from this window and its controls, so
    // the shortcuts do not apply while a window beside it has the keyboard.
    if (TranslateAcceleratorW(Window, Accelerators, &message)) return true;
    return IsDialogMessageW(Window, &message) != FALSE;
  }
  // A window of the program's own beside this one: keys as in a dialog.
  HWND top = GetAncestor(message.hwnd, GA_ROOT);
  // Only a top-level window owned directly by this one is treated as a dialog; messages for others
  // go back to the loop untouched.
  return top != nullptr && top != Window && GetWindow(top, GW_OWNER) == Window &&
         IsDialogMessageW(top, &message) != FALSE;
}

LRESULT CALLBACK TMainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    // Stored here because CreateWindowExW has not returned yet, while the messages that follow
    // already use Window in Handle.
    self->Window = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TMainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages, WM_GETMINMAXINFO among them, come before WM_NCCREATE, when no object is
  // attached.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

// A case that returns has dealt with the message; one that breaks leaves it to DefWindowProcW.
LRESULT TMainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      PlaceControls();
      return 0;
    case WM_GETMINMAXINFO:
      KeepUsableSize(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_DPICHANGED:
      DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case DM_GETDEFID:  // Enter in the command line or the history: OK
      // IsDialogMessageW asks for the default button this way. This is not a real dialog, so the
      // window has to answer for itself.
      return MAKELRESULT(kIdOkButton, DC_HASDEFID);
    case WM_ACTIVATE:
      // A window gives the keyboard back to the control that had it.
      if (LOWORD(wParam) == WA_INACTIVE) {
        // On deactivation the control still has the focus, so it can be noted here for the way
        // back.
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Window, focus)) LastFocus = focus;
      } else if (HIWORD(wParam) == 0) {
        // Reached only when the window is not minimized. A remembered control that no longer
        // exists gives way to the command line.
        SetFocus(LastFocus != nullptr && IsWindow(LastFocus) ? LastFocus : CommandLine.Field());
      }
      return 0;
    case WM_SETFOCUS:
      SetFocus(LastFocus != nullptr && IsWindow(LastFocus) ? LastFocus : CommandLine.Field());
      return 0;
    case WM_CTLCOLORSTATIC:
      // The history is read-only, but shows as text to read, not a label.
      if (reinterpret_cast<HWND>(lParam) == History.Handle()) {
        // A read-only EDIT asks for its colours with the message for static controls. The text
        // background and the returned brush must agree, or the lines would stand on stripes of
        // another colour. The brush is the system's and is not deleted.
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
      }
      break;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (lParam != 0) {  // a control
        if (id == kIdOkButton && HIWORD(wParam) == BN_CLICKED) {
          SetFocus(CommandLine.Field());  // a click leaves the keyboard in the command line
          btOkClick();
        }
        return 0;
      }
      // A menu item, a shortcut, or Enter and Escape as the dialog keys give them.
      if (id == IDOK) {
        // IDOK and IDCANCEL are 1 and 2, well below the menu ids, which start at 200. Escape
        // therefore ends up doing nothing.
        SetFocus(CommandLine.Field());
        btOkClick();
      } else if (id != IDCANCEL) {
        Command(id);
      }
      return 0;
    }
    case WM_INITMENUPOPUP:
      MenuOpens(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_DROPFILES:
      DroppedFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case kOpenDropped:
      if (DroppedFile) {
        // Taken out and cleared before opening, so that a drop arriving meanwhile is not wiped out
        // afterwards. Of two drops made before this message, the later one is opened, and the
        // second message finds nothing left.
        const TFilePath path = *DroppedFile;
        DroppedFile.reset();
        OpenFromOutside(path);
      }
      return 0;
    case kOpenStartFile:
      if (StartFile) {
        Core.OpenFromOutside(*StartFile, false);
        StartFile.reset();
        FollowLine();
      }
      return 0;
    case WM_CLOSE:
      // The session is asked only if it has not agreed already through CloseMainWindow. A refusal
      // returns here and leaves the window standing.
      if (!CloseQueryDone && !Core.MayClose()) {
        BackToCommandLine();
        return 0;
      }
      // Set before the rest of the closing, so that calls made from here on neither refresh nor
      // focus windows that are going away.
      Closed = true;
      KeepPlace();
      for (TModelessWindow* beside :
           {static_cast<TModelessWindow*>(Help.get()), Explain.get(), Picture.get(),
            static_cast<TModelessWindow*>(Examples.Questions())})
        if (beside != nullptr) beside->Hide();
      // Sends WM_DESTROY before it returns, which in turn ends the message loop. The window
      // objects beside this one live on until the destructor.
      DestroyWindow(Window);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Window, message, wParam, lParam);
}

// A case that may change what the companion windows show ends in break and reaches FollowLine; one
// that returns skips that refresh.
void TMainWindow::Command(int id) {
  switch (id) {
    case kMenuClose:
      Core.MenuItem("close");
      break;
    case kMenuTitle:
      Core.MenuItem("title");
      break;
    case kMenuAuthor:
      Core.MenuItem("author");
      break;
    case kMenuTrace:
      Core.SetTracing(!Core.Tracing());
      break;
    case kMenuSearchMessages:
      Core.ShowSearchMessages(!Core.SearchMessagesShown());
      // Stores what the session reports after the switch, so the setting matches the state in
      // force; Create reads it at the next start.
      Settings.SetBool(kEditSection, "showSearchMessages", Core.SearchMessagesShown());
      break;
    case kMenuNetInfo:
      Core.MenuItem("netinfo");
      break;
    case kMenuPicture:
      // Made on first use and kept, so later calls show the same window again. When none could be
      // made, the next call tries once more.
      if (Picture == nullptr) Picture = MakePictureWindow(Context());
      if (Picture != nullptr) Picture->Show();
      return;
    case kMenuUndo:
      // Undo belongs first to the typing in the command line; the session gets it only when
      // UndoTyping returns false. Redo works the same way.
      if (!CommandLine.UndoTyping()) Core.MenuItem("undo");
      break;
    case kMenuRedo:
      if (!CommandLine.RedoTyping()) Core.MenuItem("redo");
      break;
    case kMenuExplain:
      if (Explain == nullptr) Explain = MakeExplainWindow(Context());
      if (Explain != nullptr) Explain->Show();
      return;
    case kMenuHelp:
      Core.MenuItem("help");
      return;
    case kMenuAbout:
      Core.MenuItem("about");
      break;
    case kMenuZoomIn:
      SetZoom(ZoomStepUp(Zoom));
      return;
    case kMenuZoomOut:
      SetZoom(ZoomStepDown(Zoom));
      return;
    case kMenuZoomNormal:
      SetZoom(kNormalZoom);
      return;
    case kMenuClearRecent:
      Recent.Clear();
      return;
    default:
      // A lesson opens as a recent network does, and shows its questions.
      if (Examples.OpenItem(
              id, kMenuFirstExample,
              [this](const TFilePath& lesson) { return Core.OpenFromOutside(lesson, true); },
              Context()))
        break;
      if (const std::optional<TFilePath> file = Recent.FileOfItem(id, kMenuFirstRecent)) {
        // A file that no longer opens as a regular file leaves the list; a
        // damaged one stays to be mended.
        const TSession::TOpenOutcome outcome = Core.OpenFromOutside(*file, true);
        // Read only after the attempt to open, and used only if that failed. A missing file gives
        // INVALID_FILE_ATTRIBUTES and leaves the list, as does a folder of that name.
        const DWORD attributes = GetFileAttributesW(WidePath(*file).c_str());
        if (outcome == TSession::TOpenOutcome::Failed &&
            (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0))
          Recent.Remove(*file);
      }
      break;
  }
  FollowLine();
}

// The recent list and the check marks are brought up to date each time their menu opens, so code
// that changes them need not touch the menu. Other popups pass through unchanged.
void TMainWindow::MenuOpens(HMENU menu) {
  if (menu == Menu.Recent) {
    Recent.FillMenu(Menu.Recent, kMenuFirstRecent, kMenuClearRecent);
  } else if (menu == Menu.Edit) {
    CheckMenuItem(menu, kMenuTrace, MF_BYCOMMAND | (Core.Tracing() ? MF_CHECKED : MF_UNCHECKED));
    CheckMenuItem(menu, kMenuSearchMessages,
                  MF_BYCOMMAND | (Core.SearchMessagesShown() ? MF_CHECKED : MF_UNCHECKED));
  }
}

void TMainWindow::btOkClick() {
  // The text is copied before the field is emptied. The session gets the line last, since handling
  // it can lead back into this window through the console methods. An empty line is sent as well.
  const std::wstring line = CommandLine.Text();
  CommandLine.SetText(L"");
  CommandLine.Sent(line);
  Core.LineSent(Text.FromWide(line));
  FollowLine();
}

void TMainWindow::SetZoom(int percent) {
  // Any percentage becomes a step, and only a new step is stored. The font and layout are redone
  // even for the same step, which Create relies on at the start.
  const int step = NearestZoomStep(percent);
  if (step != Zoom) Settings.SetInt(kZoomSection, "history", step);
  Zoom = step;
  ZoomedFont.Make(Dpi, Zoom);
  History.SetFont(ZoomedFont.Handle());
  CommandLine.SetFont(ZoomedFont.Handle());
  // The row height follows the command line's font, so a zoom moves the other controls too.
  PlaceControls();
  // A window as small as it may be at the old size may be too small now.
  RECT outer{};
  GetWindowRect(Window, &outer);
  MINMAXINFO least{};
  KeepUsableSize(least);
  const LONG width = std::max(outer.right - outer.left, least.ptMinTrackSize.x);
  const LONG height = std::max(outer.bottom - outer.top, least.ptMinTrackSize.y);
  // The system asks for the least size only when the window is being sized, so it is enlarged here
  // by hand. An outer width of 551 with a least width of 600 becomes 600; a larger window keeps
  // its size. A maximized one is left alone.
  if (!IsZoomed(Window) &&
      (width != outer.right - outer.left || height != outer.bottom - outer.top))
    SetWindowPos(Window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
}

// Reached through the history's OnChange and once from Create, so the items follow the session
// without waiting for the menu to open.
void TMainWindow::EnableUndoItems() {
  EnableMenuItem(Menu.Edit, kMenuUndo,
                 MF_BYCOMMAND | (Core.UndoHistory().CanUndo() ? MF_ENABLED : MF_GRAYED));
  EnableMenuItem(Menu.Edit, kMenuRedo,
                 MF_BYCOMMAND | (Core.UndoHistory().CanRedo() ? MF_ENABLED : MF_GRAYED));
}

void TMainWindow::FollowLine() {
  // A line may have closed the window while it ran; there is nothing left to refresh then.
  if (Closed) return;
  if (Explain != nullptr) Explain->Refresh();
  if (Picture != nullptr) Picture->Refresh();
}

void TMainWindow::OpenFromOutside(const TFilePath& path) {
  Core.OpenFromOutside(path, true);
  FollowLine();
}

// One network file (its name ending in ".kvr", in any case) and nothing
// else; any other drop is left alone.
void TMainWindow::DroppedFiles(HDROP drop) {
  // The index 0xFFFFFFFF asks for the number of files, so a drop of two or more fails here.
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
    // The length does not count the closing null, so the buffer has one more place and the final
    // resize drops it: a name of 8 characters is read into 9 and cut back to 8.
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring name(length + 1, L'\0');
    name.resize(DragQueryFileW(drop, 0, name.data(), length + 1));
    if (EndsWithKvr(name)) {
      DroppedFile = PathFromWide(name);
      PostMessageW(Window, kOpenDropped, 0, 0);
    }
  }
  // Frees the drop's memory on every path; the name has been copied out by then.
  DragFinish(drop);
}

void TMainWindow::BackToCommandLine() {
  // A disabled window has a dialog still open over it, and the keyboard must stay there.
  if (Closed || Window == nullptr || !IsWindowEnabled(Window)) return;
  // Noted even when another window is active, so that WM_ACTIVATE gives the keyboard to the
  // command line on return.
  LastFocus = CommandLine.Field();
  if (GetActiveWindow() == Window) SetFocus(CommandLine.Field());
}

// The context points into this object, so a window that keeps it must not outlive the main window;
// the destructor therefore lets those windows go first.
TWindowContext TMainWindow::Context() {
  TWindowContext context;
  context.Owner = Window;
  context.Session = &Core;
  context.Console = this;
  context.Settings = &Settings;
  context.StartFolder = StartFolder;
  context.OpenPictureBeside = [this] { Command(kMenuPicture); };
  return context;
}

TFileDialogState& TMainWindow::DialogState(TFileDialog dialog) {
  // Returned by reference, so a name put into the state is still there the next time that dialog
  // opens. An index outside the four states throws.
  return FileDialogs.at(static_cast<std::size_t>(dialog));
}

// --- the console ---

void TMainWindow::AddHistoryLine(std::string_view text) {
  History.AddLine(Text.ToWide(text));
}

void TMainWindow::ClearHistory() {
  History.Clear();
}

void TMainWindow::AddCommandEntry(std::string_view text) {
  CommandLine.AddEntry(Text.ToWide(text));
}

void TMainWindow::ClearCommandList() {
  CommandLine.Clear();
}

void TMainWindow::SetStatusText(std::string_view text) {
  // Held in a variable so that the pointer stays valid until SendMessageW returns.
  const std::wstring shown = Text.ToWide(text);
  SendMessageW(StatusBar, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(shown.c_str()));
}

void TMainWindow::SetWindowCaption(std::string_view text) {
  SetWindowTextW(Window, Text.ToWide(text).c_str());
}

void TMainWindow::ShowError(const TMessageLines& lines) {
  ShowMsgDlg(Window, BoxText(Text, lines), mkError, {dbOK});
  BackToCommandLine();
}

TMsgResult TMainWindow::Ask(const TMessageLines& lines, TQuestionButtons buttons) {
  // Anything but YesNo gets the Cancel button as well.
  const TMsgButtons shown = buttons == TQuestionButtons::YesNo ? TMsgButtons{dbYes, dbNo}
                                                               : TMsgButtons{dbYes, dbNo, dbCancel};
  const TMsgResult result = ShowMsgDlg(Window, BoxText(Text, lines), mkConfirmation, shown);
  BackToCommandLine();
  return result;
}

void TMainWindow::ShowApplicationError(std::string_view text) {
  ShowApplicationErrorBox(Window, Text.ToWide(text));
  BackToCommandLine();
}

std::optional<TChosenFile> TMainWindow::AskFileName(const TFileRequest& request) {
  TFileDialogState& state = DialogState(request.Dialog);
  // An offered name replaces the one kept in the state; without an offer the dialog starts with
  // the kept name.
  if (!request.Offered.Empty()) state.FileName = WidePath(request.Offered);
  const std::optional<std::wstring> name = AskFileNameW(Window, state);
  BackToCommandLine();
  if (!name) return std::nullopt;
  return TChosenFile{PathFromWide(*name), false};
}

bool TMainWindow::InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                            std::size_t limit) {
  std::wstring field = Text.ToWide(value);
  // The qualifier is needed: inside the class the plain name would find this method, not the free
  // function.
  const bool accepted =
      win::InputLine(Window, Text.ToWide(caption), Text.ToWide(prompt), field, limit);
  BackToCommandLine();
  // The caller's text changes only on acceptance; after a cancel it is as it was.
  if (accepted) value = Text.FromWide(field);
  return accepted;
}

bool TMainWindow::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1, std::string& value2,
                                std::size_t limit1, std::size_t limit2) {
  std::wstring field1 = Text.ToWide(value1);
  std::wstring field2 = Text.ToWide(value2);
  const bool accepted = win::InputTwoLines(Window, Text.ToWide(caption), Text.ToWide(prompt1),
                                           Text.ToWide(prompt2), field1, field2, limit1, limit2);
  BackToCommandLine();
  // Both values are written or neither, so a cancel cannot leave one of them changed.
  if (!accepted) return false;
  value1 = Text.FromWide(field1);
  value2 = Text.FromWide(field2);
  return true;
}

void TMainWindow::ShowNetInfoWindow() {
  win::ShowNetInfoWindow(Context());
  BackToCommandLine();
}

void TMainWindow::ShowHelpWindow(bool modal) {
  if (Help == nullptr) Help = MakeHelpWindow(Context());
  if (Help == nullptr) return;
  Help->ShowHelp(modal);
  // Help opened beside the main window keeps the keyboard; only after a modal one does it come
  // back here.
  if (modal) BackToCommandLine();
}

void TMainWindow::ShowAboutWindow() {
  win::ShowAboutWindow(Context());
  BackToCommandLine();
}

// The session's close query has allowed it: the window closes without
// asking again once the running handler has returned.
void TMainWindow::CloseMainWindow() {
  CloseQueryDone = true;
  // Set now, not only when WM_CLOSE arrives, so that the command line's check already fails while
  // the running handler finishes.
  Closed = true;
  PostMessageW(Window, WM_CLOSE, 0, 0);
}

void TMainWindow::NetworkFileUsed(const TFilePath& path) {
  Recent.Add(path);
}

}  // namespace kovira::win
