// The network-information window: the listing of every slot in a read-only
// text, rebuilt at each showing, with "Save to TXT"; beside it, on a page
// of its own, the picture of the network with the last search in red. The
// window grows for the picture. Modal; Close (the default button), Escape
// and Enter close it. Made once and reused, so that the save dialog offers
// the name chosen last.

#include <windows.h>

#include <commctrl.h>  // after windows.h, which it needs

#include <algorithm>
#include <memory>
#include <string>

#include "core/session/session.h"
#include "win/window/common/dpi.h"
#include "win/window/common/file_dialogs.h"
#include "win/window/common/secondary_frame.h"
#include "win/window/common/wide_text.h"
#include "win/window/picture_panel.h"
#include "win/window/secondary_windows.h"

namespace kovira::win {

namespace {

constexpr wchar_t kClassName[] = L"KoviraNetInfo";
constexpr int kListingWidth = 361;  // the window's client size with the listing shown
constexpr int kListingHeight = 333;
constexpr int kButtonRowHeight = 36;  // below the pages
constexpr int kPictureWidth = 900;    // with the picture shown, at most 90% of the screen
constexpr int kPictureHeight = 680;

enum : int {
  kIdPages = 1601,
  kIdListing = 1602,
  kIdPicture = 1603,
  kIdSave = 1604,
  kIdOpenBeside = 1605,
  kIdClose = 1606,
  kIdStatus = 1607,
};

class TNetInfoWindow final : private TFrameWindow {
 public:
  TNetInfoWindow() {
    SaveState.IsOpen = false;
    SaveState.Title = L"Save network information";
    SaveState.Filters = {{L"Text files (*.txt)", L"*.txt"}, {L"All files (*.*)", L"*.*"}};
    SaveState.DefaultExt = L"txt";
    SaveState.FileName = L"NetInfo";
  }

  void Run(const TWindowContext& context) {
    Context = context;
    if (!Make()) return;
    // Every showing starts with the listing, at its size, in the middle of
    // the screen wherever it was moved before.
    TabCtrl_SetCurSel(Pages, 0);
    PictureBuilt = false;
    SetWindowTextW(Status, L"");
    ShowPage(false);
    SetClientSize(Frame, kListingWidth, kListingHeight);
    CentreOnScreen(Frame, Context.Owner);
    FillListing();
    Done = false;
    RunModal(Frame, Context.Owner, Done, Listing,
             [this](const MSG& message) { return PageKey(message); });
    if (Picture) Picture->StopLayout();  // a layout for a closed window is not wanted
  }

 private:
  bool Make() {
    if (MakeWhole([this] { return MakeParts(); })) return true;
    Picture.reset();
    return false;
  }

  bool MakeParts() {
    if (!CreateFrame(kClassName, L"Network information",
                     WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME,
                     Context.Owner))
      return false;
    SaveState.InitialDir = Context.StartFolder;
    // The tab control is a common control of its own kind.
    INITCOMMONCONTROLSEX tabs{sizeof(tabs), ICC_TAB_CLASSES};
    InitCommonControlsEx(&tabs);
    Pages = CreateControl(Frame, WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPSIBLINGS, kIdPages);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(L"Listing");
    TabCtrl_InsertItem(Pages, 0, &item);
    item.pszText = const_cast<wchar_t*>(L"Picture");
    TabCtrl_InsertItem(Pages, 1, &item);
    Listing = CreateControl(Frame, L"EDIT", L"",
                            WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                            kIdListing, WS_EX_CLIENTEDGE);
    Picture = std::make_unique<TPicturePanel>(*Context.Console, Context.StartFolder);
    if (!Picture->Create(Frame, kIdPicture)) return false;
    Picture->SaveEnded = [this](const std::wstring& shown, bool saved) {
      // A failure was shown in the error box; the line no longer tells of
      // an earlier save, which could be taken for this one.
      SetWindowTextW(Status, saved ? (L"Picture saved to " + shown).c_str() : L"");
    };
    Save = CreateControl(Frame, L"BUTTON", L"Save to TXT", WS_TABSTOP | BS_PUSHBUTTON, kIdSave);
    OpenBeside =
        CreateControl(Frame, L"BUTTON", L"Open beside", WS_TABSTOP | BS_PUSHBUTTON, kIdOpenBeside);
    Close = CreateControl(Frame, L"BUTTON", L"Close", WS_TABSTOP | BS_DEFPUSHBUTTON, kIdClose);
    Status = CreateControl(Frame, L"STATIC", L"",
                           SS_LEFTNOWORDWRAP | SS_PATHELLIPSIS | SS_CENTERIMAGE, kIdStatus);
    // The pages above the tabs, which draw only their frame.
    SetWindowPos(Listing, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(Picture->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    MakeFont();
    return true;
  }

  void MakeFont() {
    Font.Make(WindowDpi(Frame));
    SetFontOnChildren(Frame, Font.Handle());
    Picture->FontChanged();
  }

  void FillListing() {
    SetWindowTextW(Listing, WideLines(Context.Session->Listing()).c_str());
    SendMessageW(Listing, EM_SETSEL, 0, 0);
    SendMessageW(Listing, EM_SCROLLCARET, 0, 0);
  }

  bool PictureShown() const { return TabCtrl_GetCurSel(Pages) == 1; }

  // Ctrl+Tab and Ctrl+Page Down go to the next page, with Shift or Page Up
  // to the one before (there are two).
  bool PageKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || (GetKeyState(VK_CONTROL) & 0x8000) == 0) return false;
    if (message.wParam != VK_TAB && message.wParam != VK_NEXT && message.wParam != VK_PRIOR)
      return false;
    TabCtrl_SetCurSel(Pages, PictureShown() ? 0 : 1);
    PageChanged();
    SetFocus(PictureShown() ? Picture->View().Hwnd() : Listing);
    return true;
  }

  void ShowPage(bool picture) {
    ShowWindow(Listing, picture ? SW_HIDE : SW_SHOW);
    ShowWindow(Picture->Hwnd(), picture ? SW_SHOW : SW_HIDE);
    // The picture has its own Save; the status line is about it.
    ShowWindow(Save, picture ? SW_HIDE : SW_SHOW);
    ShowWindow(OpenBeside, picture ? SW_SHOW : SW_HIDE);
    ShowWindow(Status, picture ? SW_SHOW : SW_HIDE);
    LayOut();
  }

  // The picture needs more room than the listing: the window grows for it
  // (never shrinks) and is centred again.
  void PageChanged() {
    const bool picture = PictureShown();
    ShowPage(picture);
    if (!picture) return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(Frame, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame{};
    GetWindowRect(Frame, &frame);
    const SIZE wanted = OuterSizeForDesigned(Frame, kPictureWidth, kPictureHeight);
    const int width = std::max<int>(frame.right - frame.left,
                                    std::min<int>(wanted.cx, (work.right - work.left) * 9 / 10));
    const int height = std::max<int>(frame.bottom - frame.top,
                                     std::min<int>(wanted.cy, (work.bottom - work.top) * 9 / 10));
    if (width != frame.right - frame.left || height != frame.bottom - frame.top) {
      SetWindowPos(Frame, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
      CentreOnScreen(Frame);
    }
    if (!PictureBuilt) {
      PictureBuilt = true;
      Picture->Rebuild(Context.Session->Network(), Context.Session->SearchHighlight());
    } else {
      Picture->View().ShowReadable();  // now that the view has its real size
    }
  }

  // The pages fill the window above the buttons, which keep to its lower
  // right corner.
  void LayOut() {
    if (Pages == nullptr) return;
    const UINT dpi = WindowDpi(Frame);
    const auto px = [dpi](int designed) { return ScalePx(designed, dpi); };
    RECT client{};
    GetClientRect(Frame, &client);
    const int w = client.right, h = client.bottom;
    MoveWindow(Pages, 0, 0, w, h - px(kButtonRowHeight), TRUE);
    RECT page{0, 0, w, h - px(kButtonRowHeight)};
    TabCtrl_AdjustRect(Pages, FALSE, &page);
    for (HWND shown : {Listing, Picture->Hwnd()})
      MoveWindow(shown, page.left, page.top, page.right - page.left, page.bottom - page.top, TRUE);
    // As designed, or wider where the font needs it for the caption.
    const auto width = [&](HWND button) {
      wchar_t caption[32] = {};
      const int length = GetWindowTextW(button, caption, 32);
      const SIZE text = TextExtent(Frame, Font.Handle(), caption, length);
      return std::max(px(75), static_cast<int>(text.cx) + px(16));
    };
    const int closeWidth = width(Close);
    const int closeLeft = w - px(4) - closeWidth;
    const int saveWidth = std::max(width(Save), width(OpenBeside));
    const int saveLeft = closeLeft - px(11) - saveWidth;
    MoveWindow(Save, saveLeft, h - px(29), saveWidth, px(25), TRUE);
    MoveWindow(OpenBeside, saveLeft, h - px(29), saveWidth, px(25), TRUE);
    MoveWindow(Close, closeLeft, h - px(29), closeWidth, px(25), TRUE);
    MoveWindow(Status, px(8), h - px(29), std::max(0, saveLeft - px(16)), px(25), TRUE);
  }

  // A file that cannot be written is shown in the application's error box.
  void SaveClick() {
    const std::optional<std::wstring> name = AskFileNameW(Frame, SaveState);
    if (!name) return;
    const TFilePath path = PathFromWide(*name);
    TSession& session = *Context.Session;
    session.RunHandler([&session, &path] { session.SaveListing(path); });
  }

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
        switch (LOWORD(wParam)) {
          case kIdSave:
            SaveClick();
            return 0;
          case kIdOpenBeside:
            if (Context.OpenPictureBeside) Context.OpenPictureBeside();
            return 0;
          case kIdClose:
          case IDOK:
          case IDCANCEL:
            Done = true;
            return 0;
        }
        return 0;
      case WM_NOTIFY: {
        const auto* note = reinterpret_cast<const NMHDR*>(lParam);
        if (note->idFrom == kIdPages && note->code == TCN_SELCHANGE) PageChanged();
        return 0;
      }
      case DM_GETDEFID:
        return MAKELRESULT(kIdClose, DC_HASDEFID);
      case WM_CLOSE:
        Done = true;
        return 0;
      case WM_SIZE:
        LayOut();
        return 0;
      case WM_GETMINMAXINFO:
        KeepAtLeast(lParam, kListingWidth, kListingHeight);  // the listing's size is the least
        return 0;
      case WM_DPICHANGED:
        MoveToSuggested(lParam);
        MakeFont();
        LayOut();
        return 0;
      default:
        return TFrameWindow::Handle(message, wParam, lParam);
    }
  }

  TWindowContext Context;
  TFileDialogState SaveState;
  HWND Pages = nullptr;
  HWND Listing = nullptr;
  std::unique_ptr<TPicturePanel> Picture;
  HWND Save = nullptr;
  HWND OpenBeside = nullptr;
  HWND Close = nullptr;
  HWND Status = nullptr;
  TMessageFont Font;
  bool PictureBuilt = false;
  bool Done = false;
};

}  // namespace

void ShowNetInfoWindow(const TWindowContext& context) {
  // Made once, at the first showing, and kept to the program's end.
  static TNetInfoWindow window;
  window.Run(context);
}

}  // namespace kovira::win
