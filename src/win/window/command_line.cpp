/*
 * Runs a command input: a combo box whose inner edit control is subclassed, so that keys,
 * characters, pastes and the context menu pass through HandleField before the control acts on
 * them. Create comes first, since the other methods work on the two window handles it stores.
 * Pasted text enters through Insert, which narrows it to Windows-1250, and finished lines leave
 * through the Send handler. Undo and redo share TypingUndone, because the control keeps one undo
 * step that toggles.
 */
#include "win/window/command_line.h"

#include <commctrl.h>

#include "win/window/common/clipboard_text.h"
#include "win/window/common/cp1250_field.h"
#include "win/window/common/dpi.h"
#include "win/window/common/wide_text.h"
#include "win/window/logic/pasted_lines.h"

namespace kovira::win {

namespace {

constexpr UINT_PTR kSubclassId = 1;
// Used twice, for the least number of entries shown and for the window height in Place; the two
// must agree.
constexpr int kVisibleEntries = 8;

bool Held(int key) {
  // The high bit tells that the key is down; the low bit is the toggle state and is masked off.
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void TCommandLine::Create(HWND parent, int id, THandlers handlers) {
  On = std::move(handlers);
  Combo = CreateWindowExW(
      0, L"COMBOBOX", L"",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 0, 0, 0,
      parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
      nullptr);
  SendMessageW(Combo, CB_SETMINVISIBLE, kVisibleEntries, 0);
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  GetComboBoxInfo(Combo, &info);
  Edit = info.hwndItem;
  // The subclass keeps a bare pointer to this object, so the object must neither move nor die
  // while the edit control lives.
  SetWindowSubclass(Edit, FieldProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

std::wstring TCommandLine::Text() const {
  // One place more for the terminator that GetWindowTextW writes; the resize to the count it
  // returns cuts it off again. An empty field gives a buffer of one and then an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(Combo)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(Combo, text.data(), static_cast<int>(text.size()))));
  return text;
}

void TCommandLine::SetText(const std::wstring& text) {
  SetWindowTextW(Combo, text.c_str());
  // Equal start and end make an empty selection, which puts the caret after the last character: 3
  // and 3 for "abc".
  const LPARAM end = static_cast<LPARAM>(text.size());
  SendMessageW(Edit, EM_SETSEL, static_cast<WPARAM>(end), end);
}

void TCommandLine::AddEntry(const std::wstring& text) {
  SendMessageW(Combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TCommandLine::Clear() {
  SendMessageW(Combo, CB_RESETCONTENT, 0, 0);
  SetWindowTextW(Combo, L"");
  Recall.Clear();  // the lines sent are forgotten with the list that showed them
}

void TCommandLine::SetHint(const std::wstring& hint) {
  SendMessageW(Edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(hint.c_str()));
  Hinted = !hint.empty();
}

void TCommandLine::Sent(const std::wstring& line) {
  // SetHint with an empty text also clears Hinted, so the banner is removed once and later lines
  // skip this.
  if (Hinted) SetHint(L"");
  // Recall holds UTF-8 while the window speaks UTF-16, so lines are converted here and back again
  // in Key.
  Recall.Add(Utf8FromWide(line));
  SendMessageW(Edit, EM_EMPTYUNDOBUFFER, 0, 0);
  TypingUndone = false;
}

void TCommandLine::SetFont(HFONT font) {
  Font = font;
  SendMessageW(Combo, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // FieldPad starts at -1, so a value from 0 up means the measuring is done. For a box of 24 with
  // a field of 18 and a text line of 15, Borders is 6 and FieldPad 3; NaturalHeight then adds 15 +
  // 3 + 6 back to 24, and follows later fonts.
  if (FieldPad >= 0) return;
  // Measured once, before the field is given a height of its own.
  RECT box{};
  GetWindowRect(Combo, &box);
  const int field =
      static_cast<int>(SendMessageW(Combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  Borders = (box.bottom - box.top) - field;
  FieldPad = field - LineHeight(Combo, font);
}

int TCommandLine::NaturalHeight() const {
  return LineHeight(Combo, Font) + FieldPad + Borders;
}

// A closed box is as high as its field and borders: the field grows to
// fill the row; the height given to the window is the dropped list's.
void TCommandLine::Place(int left, int top, int width, int height) {
  const int field =
      static_cast<int>(SendMessageW(Combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  // Borders is 0 until SetFont has measured, and the field is left alone till then. With Borders 6
  // and a row of 30 the field becomes 24.
  if (Borders > 0 && field + Borders != height)
    SendMessageW(Combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), height - Borders);
  const int entry = static_cast<int>(SendMessageW(Combo, CB_GETITEMHEIGHT, 0, 0));
  // A row of 30 with entries of 16 gives 30 + 8 * 16 + 2 = 160, room for the closed box and the
  // list below it.
  MoveWindow(Combo, left, top, width, height + kVisibleEntries * entry + 2, TRUE);
}

bool TCommandLine::UndoTyping() {
  // The control can still undo after an undo, as the undo itself can be taken back. Without the
  // TypingUndone test a second Ctrl+Z would put the typing back.
  if (GetFocus() != Edit || !SendMessageW(Edit, EM_CANUNDO, 0, 0) || TypingUndone) return false;
  SendMessageW(Edit, WM_UNDO, 0, 0);
  TypingUndone = true;
  return true;
}

bool TCommandLine::RedoTyping() {
  if (GetFocus() != Edit || !TypingUndone) return false;
  SendMessageW(Edit, WM_UNDO, 0, 0);  // the field's undo takes back its undo
  TypingUndone = false;
  return true;
}

LRESULT CALLBACK TCommandLine::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR, DWORD_PTR self) {
  // The subclass is taken off with the window's last message; that message still goes on to the
  // control below.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, FieldProc, kSubclassId);
  return reinterpret_cast<TCommandLine*>(self)->HandleField(message, wParam, lParam);
}

LRESULT TCommandLine::HandleField(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (Key(wParam)) return 0;
      break;
    case WM_CHAR: {
      const auto c = static_cast<wchar_t>(wParam);
      // The edit control would act on this character by itself; catching it sends the paste
      // through the line splitting.
      if (c == 0x16) {  // Ctrl+V
        Paste();
        return 0;
      }
      if (c == 0x01) {  // Ctrl+A
        SendMessageW(Edit, EM_SETSEL, 0, -1);
        return 0;
      }
      // A character beyond the basic plane arrives as two messages. The first half is held back
      // and the second types one "?": 0xD83D is swallowed, then 0xDE00 gives the "?".
      if (IS_HIGH_SURROGATE(c)) {
        PendingHigh = true;
        return 0;
      }
      if (IS_LOW_SURROGATE(c) && PendingHigh) {
        PendingHigh = false;
        return DefSubclassProc(Edit, message, L'?', lParam);
      }
      PendingHigh = false;
      if (c >= 0x20 && !Cp1250Has(c)) return DefSubclassProc(Edit, message, L'?', lParam);
      if (c >= 0x20 || c == L'\b') TypingUndone = false;
      break;
    }
    case WM_PASTE:
      Paste();
      return 0;
    case WM_CONTEXTMENU:
      ShowMenu(lParam);
      return 0;
    default:
      break;
  }
  return DefSubclassProc(Edit, message, wParam, lParam);
}

bool TCommandLine::Key(WPARAM key) {
  // Tested before the modifiers below, which would hand any key with Shift to the control.
  if (key == VK_INSERT && Held(VK_SHIFT) && !Held(VK_CONTROL)) {
    Paste();
    return true;
  }
  if (Held(VK_SHIFT) || Held(VK_CONTROL) || Held(VK_MENU)) return false;
  switch (key) {
    case VK_UP:
    case VK_DOWN: {
      if (SendMessageW(Combo, CB_GETDROPPEDSTATE, 0, 0)) return false;  // the list's
      const std::optional<std::string> line =
          key == VK_UP ? Recall.Older(Utf8FromWide(Text())) : Recall.Newer();
      // With no line to recall the text stays as it is, but the key is still taken, so the combo
      // box does not move its own selection.
      if (line) SetText(WideFromUtf8(*line));
      return true;
    }
    case VK_PRIOR:
    case VK_NEXT:
      if (SendMessageW(Combo, CB_GETDROPPEDSTATE, 0, 0)) return false;
      // An empty std::function throws when called, so each handler is tested first.
      if (On.ScrollHistory) On.ScrollHistory(key == VK_PRIOR);
      return true;
    default:
      return false;
  }
}

// The lines are sent in turn, each waiting for the dialogs of the one
// before (they are modal); should a line close the window, the rest are
// not sent.
void TCommandLine::Paste() {
  const TPastedText pasted = SplitPastedText(ClipboardText(Edit));
  for (const std::wstring& line : pasted.Sent) {
    // Insert replaces just the selection, so the first pasted line joins what was already typed
    // around the caret.
    Insert(line);
    if (On.Send) On.Send();
    if (On.StillOpen && !On.StillOpen()) return;
  }
  // The remainder is put into the field but not sent, so it can still be edited.
  Insert(pasted.Left);
}

void TCommandLine::ShowMenu(LPARAM where) {
  // The numbers start at 1 because TrackPopupMenu returns 0 when nothing was chosen.
  enum { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const UINT selected = start != end ? MF_ENABLED : MF_GRAYED;
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, SendMessageW(Edit, EM_CANUNDO, 0, 0) ? MF_ENABLED : MF_GRAYED, kUndo, L"&Undo");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, selected, kCut, L"Cu&t");
  AppendMenuW(menu, selected, kCopy, L"&Copy");
  AppendMenuW(menu, IsClipboardFormatAvailable(CF_UNICODETEXT) ? MF_ENABLED : MF_GRAYED, kPaste,
              L"&Paste");
  AppendMenuW(menu, selected, kDelete, L"&Delete");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, GetWindowTextLengthW(Edit) > 0 ? MF_ENABLED : MF_GRAYED, kSelectAll,
              L"Select &All");
  // The coordinates are signed: on a monitor left of the primary one, 0xFF38 must be read as -200,
  // not 65336.
  POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  if (where == static_cast<LPARAM>(-1)) {  // from the keyboard: at the field
    RECT field{};
    GetWindowRect(Edit, &field);
    at = POINT{field.left, field.bottom};
  }
  // TPM_RETURNCMD hands the choice back as the result instead of a WM_COMMAND, so the menu can be
  // destroyed before the choice is carried out.
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, at.x,
                                    at.y, 0, Edit, nullptr);
  DestroyMenu(menu);
  switch (chosen) {
    case kUndo:
      SendMessageW(Edit, WM_UNDO, 0, 0);
      break;
    case kCut:
      SendMessageW(Edit, WM_CUT, 0, 0);
      break;
    case kCopy:
      SendMessageW(Edit, WM_COPY, 0, 0);
      break;
    case kPaste:
      Paste();
      break;
    case kDelete:
      SendMessageW(Edit, WM_CLEAR, 0, 0);
      break;
    case kSelectAll:
      SendMessageW(Edit, EM_SETSEL, 0, -1);
      break;
    default:
      break;
  }
}

void TCommandLine::Insert(const std::wstring& text) {
  // EM_REPLACESEL does not pass through WM_CHAR, so the text has to be narrowed here.
  const std::wstring typed = AsCp1250Typed(text);
  // TRUE lets the insertion be undone. It takes the place of the control's former undo step, so a
  // pending redo ends with it.
  SendMessageW(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
  TypingUndone = false;
}

}  // namespace kovira::win
