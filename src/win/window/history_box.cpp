/*
 * Keeps a read-only edit control and subclasses it to redirect typing and to turn Ctrl with the
 * wheel into zoom steps. Create comes first, as the other methods send their messages to the
 * control it makes. Each message then passes through BoxProc to Handle, which either deals with it
 * or hands it on to the control's own procedure. Changes of font or size note first whether the
 * end was in view, because the wrapped lines move.
 */
#include "win/window/history_box.h"

#include <commctrl.h>

namespace kovira::win {

namespace {

constexpr UINT_PTR kSubclassId = 1;

bool ControlHeld() {
  return (GetKeyState(VK_CONTROL) & 0x8000) != 0;
}

}  // namespace

void THistoryBox::Create(HWND parent, int id, HWND typingTarget, std::function<void(int)> zoom) {
  TypingTarget = typingTarget;
  Zoom = std::move(zoom);
  Box = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                            ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL,
                        0, 0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                        GetModuleHandleW(nullptr), nullptr);
  SendMessageW(Box, EM_SETLIMITTEXT, 0, 0);  // as long as memory allows
  // The control keeps this object's address, so the object must stay where it is as long as the
  // window lives.
  SetWindowSubclass(Box, BoxProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

// The selection the user made stays where it was; the view goes to the end.
void THistoryBox::AddLine(const std::wstring& line) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const int length = GetWindowTextLengthW(Box);
  // An empty selection at the end makes the replacement below an insertion there.
  SendMessageW(Box, EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(length));
  const std::wstring text = HasLine ? L"\r\n" + line : line;
  SendMessageW(Box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  HasLine = true;
  // Text is added only after the old selection, so its offsets still hold.
  if (start != end) SendMessageW(Box, EM_SETSEL, start, static_cast<LPARAM>(end));
  ShowNewest();
}

void THistoryBox::Clear() {
  SetWindowTextW(Box, L"");
  // Without this the next line added would begin with a line break and leave an empty line on top.
  HasLine = false;
}

void THistoryBox::SetFont(HFONT font) {
  const bool newest = ShowsNewest();
  SendMessageW(Box, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (newest) ShowNewest();
}

void THistoryBox::Place(int left, int top, int width, int height) {
  const bool newest = ShowsNewest();
  MoveWindow(Box, left, top, width, height, TRUE);
  if (newest) ShowNewest();
}

void THistoryBox::ShowNewest() {
  SendMessageW(Box, WM_VSCROLL, SB_BOTTOM, 0);
}

bool THistoryBox::ShowsNewest() const {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(Box, SB_VERT, &info)) return true;  // nothing to scroll
  // nMax is itself a line, so the last position is nMax - nPage + 1: with nMax 99 and a page of
  // 20, position 80 shows the end (100 > 99) and 79 does not.
  return info.nPos + static_cast<int>(info.nPage) > info.nMax || info.nMax <= 0;
}

void THistoryBox::ScrollPage(bool up) {
  SendMessageW(Box, WM_VSCROLL, up ? SB_PAGEUP : SB_PAGEDOWN, 0);
}

LRESULT CALLBACK THistoryBox::BoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR self) {
  auto* box = reinterpret_cast<THistoryBox*>(self);
  // The last message a window gets: the subclass goes now, and the message still travels on
  // through Handle.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, BoxProc, kSubclassId);
  return box->Handle(message, wParam, lParam);
}

LRESULT THistoryBox::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETDLGCODE: {
      // The history takes moving keys and characters, not Tab and not Enter:
      // Tab leaves it and Enter sends the command line. Reached by Tab, it
      // keeps its selection (and caret) rather than select all of itself.
      const LRESULT code = DefSubclassProc(Box, message, wParam, lParam);
      return (code & ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_HASSETSEL)) |
             DLGC_WANTCHARS | DLGC_WANTARROWS;
    }
    case WM_CHAR: {
      const wchar_t c = static_cast<wchar_t>(wParam);
      if (c == 0x01) {  // Ctrl+A
        SendMessageW(Box, EM_SETSEL, 0, -1);
        return 0;
      }
      // Other control characters, such as the 0x03 of Ctrl+C, stay with the history, so copying
      // works.
      const bool typing = c == L'\b' || (c >= 0x20 && c != 0x7F);
      if (!typing || ControlHeld() || TypingTarget == nullptr) break;
      // The focus moves first, then the same character is passed on, so the first key typed is not
      // lost.
      SetFocus(TypingTarget);
      SendMessageW(TypingTarget, WM_CHAR, wParam, lParam);
      return 0;
    }
    case WM_MOUSEWHEEL:
      if ((GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) != 0 && Zoom) {
        WheelRest += GET_WHEEL_DELTA_WPARAM(wParam);
        // Fine wheels send parts of a notch (120): three turns of 50 make 150, which gives one
        // step and leaves 30 for the next. The second loop does the same downwards.
        for (; WheelRest >= WHEEL_DELTA; WheelRest -= WHEEL_DELTA) Zoom(+1);
        for (; WheelRest <= -WHEEL_DELTA; WheelRest += WHEEL_DELTA) Zoom(-1);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefSubclassProc(Box, message, wParam, lParam);
}

}  // namespace kovira::win
