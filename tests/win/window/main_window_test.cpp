// The real main window, driven by its messages: what a line sent shows,
// Up and Down, pasted lines, typing into the history, the layout and the
// zoom.

#include "win/window/main_window.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include "win/window/main_menu.h"

namespace kovira::win {
namespace {

// The reported length leaves out the terminating null, so the buffer is one larger, then cut to
// the count really copied: for "Kovira" 6 gives a buffer of 7 and a string of 6. The second cut
// also matters because the reported length may be more than the text needs.
std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Puts text where WM_PASTE will look for it. The clipboard needs movable memory and a terminating
// null, hence the extra character. Once SetClipboardData succeeds the system owns the memory, so
// it is not freed here. A failed ASSERT leaves only this helper, not the test that called it.
void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(memory), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

RECT ClientRectOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // A RECT is laid out as two POINTs, so both corners are mapped at once from the screen to the
  // parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Each test gets a newly created main window and works on it by sending messages straight to its
// controls. SendMessageW returns only when the message has been handled, so the outcome can be
// read on the next line without a message loop.
class MainWindow : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The bar classes include the status bar's, which must be registered before a window of that
    // class can be created.
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void SetUp() override {
    // Without a display (Wine with no X server) no window can be made at all.
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    // The skip leaves SetUp with Main still null, which TearDown's IsWindow check allows for.
    if (probe == nullptr) GTEST_SKIP() << "no display to make windows on";
    DestroyWindow(probe);
    ASSERT_TRUE(Window.Create(SW_SHOWNORMAL, std::nullopt));
    // No search message boxes: a test answers no dialog.
    Window.Session().ShowSearchMessages(false);
    Main = Window.Handle();
    History = GetDlgItem(Main, kIdHistory);
    Box = GetDlgItem(Main, kIdCommandBox);
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first. The item window it gives is the
    // edit field inside the combo box, and that is where keys, characters and pastes have to go.
    info.cbSize = sizeof(info);
    GetComboBoxInfo(Box, &info);
    Field = info.hwndItem;
  }
  void TearDown() override {
    // A test may have closed the window itself, as KeepsItsPlaceForTheNextRun does. The queue is
    // then emptied, so that no message left over from one test reaches the next.
    if (IsWindow(Main)) DestroyWindow(Main);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  // Takes the same way as a click on OK: the text is put in the box, then the main window gets the
  // button's notification.
  void Send(const std::wstring& line) {
    SetWindowTextW(Box, line.c_str());
    SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kIdOkButton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(Main, kIdOkButton)));
  }
  bool HistoryEndsWith(const std::wstring& end) {
    const std::wstring text = TextOf(History);
    // The size is checked first, because the unsigned subtraction below would wrap around for a
    // text shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  }

  TMainWindow Window;
  HWND Main = nullptr;
  HWND History = nullptr;
  HWND Box = nullptr;
  HWND Field = nullptr;
};

TEST_F(MainWindow, StartsWithTheTranscriptAndTheStartCommands) {
  EXPECT_EQ(
      TextOf(History),
      L"\r\n        Natural language frontend to semantic network knowledge base.      \r\n\r\n"
      L"        If you need information about commands and rules of the sentences type "
      L"HELP.\r\n");
  // Ten start commands are listed; the next test counts eleven after one line is sent.
  EXPECT_EQ(SendMessageW(Box, CB_GETCOUNT, 0, 0), 10);
  EXPECT_EQ(TextOf(Main), L"Kovira");
  EXPECT_EQ(TextOf(Box), L"");
}

TEST_F(MainWindow, ALineSentIsEchoedAnsweredAndListed) {
  Send(L"tom is a cat.");
  EXPECT_TRUE(HistoryEndsWith(L"\r\n\r\n > tom is a cat.\r\nUnderstood."));
  EXPECT_EQ(TextOf(Box), L"");
  EXPECT_EQ(SendMessageW(Box, CB_GETCOUNT, 0, 0), 11);
  Send(L"Is tom a cat?");
  EXPECT_TRUE(HistoryEndsWith(L" > Is tom a cat?\r\nYES"));
  // The program's letters pass both ways; a missing one is typed as "?".
  Send(L"\u0151z is a cat.");
  EXPECT_TRUE(HistoryEndsWith(L" > \u0151z is a cat.\r\nUnderstood."));
  SendMessageW(Field, WM_CHAR, L'\u00F1', 0);
  EXPECT_EQ(TextOf(Box), L"?");
}

TEST_F(MainWindow, UpAndDownWalkTheLinesSent) {
  Send(L"a is a b.");
  Send(L"c is a d.");
  // Text not yet sent must survive the walk: two steps up reach the oldest line sent, and two
  // steps down pass the newest and bring "half" back.
  SetWindowTextW(Box, L"half");
  SendMessageW(Field, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(TextOf(Box), L"c is a d.");
  SendMessageW(Field, WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(TextOf(Box), L"a is a b.");
  SendMessageW(Field, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(Field, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(TextOf(Box), L"half");
}

TEST_F(MainWindow, PastedLinesAreSentOneByOne) {
  SetWindowTextW(Box, L"a ");
  // The caret goes behind "a ", so the first pasted line completes it to "a is a b.". The second
  // line is sent as it is, and "half", having no line end, stays in the box.
  SendMessageW(Field, EM_SETSEL, 2, 2);
  PutOnClipboard(Main, L"is a b.\r\nis a a b?\nhalf");
  SendMessageW(Field, WM_PASTE, 0, 0);
  EXPECT_TRUE(HistoryEndsWith(L" > a is a b.\r\nUnderstood.\r\n\r\n > is a a b?\r\nYES"));
  EXPECT_EQ(TextOf(Box), L"half");
}

TEST_F(MainWindow, TypingInTheHistoryGoesToTheCommandLine) {
  // The history has the focus first, so the test sees both effects: the character lands in the
  // command line and the focus moves there for those that follow.
  SetFocus(History);
  SendMessageW(History, WM_CHAR, L'x', 0);
  EXPECT_EQ(TextOf(Box), L"x");
  EXPECT_EQ(GetFocus(), Field);
}

// Ctrl+Z takes back typing while the command line has some; then the
// network's last step. Ctrl+Y puts either back.
TEST_F(MainWindow, UndoTakesBackTypingFirstThenTheLastLine) {
  Send(L"tom is a cat.");
  const std::wstring before = TextOf(History);
  SetFocus(Field);
  // Typed character by character, because setting the text of an edit control clears its undo
  // state and would leave nothing to take back.
  for (const wchar_t c : std::wstring(L"abc")) SendMessageW(Field, WM_CHAR, c, 0);
  // A high word of 1 marks the command as coming from an accelerator key, not from the menu.
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuUndo, 1), 0);
  EXPECT_EQ(TextOf(Box), L"");
  EXPECT_EQ(TextOf(History), before);
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuRedo, 1), 0);
  EXPECT_EQ(TextOf(Box), L"abc");
  SetWindowTextW(Box, L"");
  // With the field's undo buffer empty, the same command has no typing to take back and falls
  // through to the network's last step.
  SendMessageW(Field, EM_EMPTYUNDOBUFFER, 0, 0);
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuUndo, 1), 0);
  EXPECT_TRUE(HistoryEndsWith(L"Undone: TOM IS A CAT.")) << TextOf(History);
}

// Closed with nothing changed, the window keeps its place; the next one
// opens there.
TEST_F(MainWindow, KeepsItsPlaceForTheNextRun) {
  SetWindowPos(Main, nullptr, 50, 60, 700, 450, SWP_NOZORDER);
  RECT kept{};
  // The place is read back instead of taken from the numbers above, so the comparison holds even
  // if the window adjusts what it is given.
  GetWindowRect(Main, &kept);
  SendMessageW(Main, WM_CLOSE, 0, 0);
  ASSERT_FALSE(IsWindow(Main));
  TMainWindow next;
  ASSERT_TRUE(next.Create(SW_SHOWNORMAL, std::nullopt));
  RECT placed{};
  GetWindowRect(next.Handle(), &placed);
  EXPECT_EQ(placed.left, kept.left);
  EXPECT_EQ(placed.top, kept.top);
  EXPECT_EQ(placed.right - placed.left, kept.right - kept.left);
  EXPECT_EQ(placed.bottom - placed.top, kept.bottom - kept.top);
  DestroyWindow(next.Handle());
}

TEST_F(MainWindow, TheControlsFillTheClientAreaWithoutOverlap) {
  for (const SIZE client : {SIZE{535, 307}, SIZE{900, 600}}) {
    // The wanted client size is turned into an outer size for the window's own styles; TRUE leaves
    // room for the menu bar.
    RECT outer{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(Main, GWL_STYLE)), TRUE,
                       static_cast<DWORD>(GetWindowLongPtrW(Main, GWL_EXSTYLE)));
    SetWindowPos(Main, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    RECT area{};
    // The edges are compared with the client area really obtained, which can differ from the one
    // asked for, for instance when the menu wraps.
    GetClientRect(Main, &area);
    const RECT history = ClientRectOf(History);
    const RECT label = ClientRectOf(GetDlgItem(Main, kIdCommandLabel));
    const RECT box = ClientRectOf(Box);
    const RECT ok = ClientRectOf(GetDlgItem(Main, kIdOkButton));
    const RECT status = ClientRectOf(GetDlgItem(Main, kIdStatusBar));
    EXPECT_EQ(history.left, 0);
    EXPECT_EQ(history.top, 0);
    EXPECT_EQ(history.right, area.right);
    EXPECT_LE(history.bottom, label.top);
    EXPECT_LE(label.bottom, box.top);
    EXPECT_EQ(box.right, ok.left);
    EXPECT_EQ(ok.right, area.right);
    // A combo box sets its own height from its font, so its lower edge may stay above the status
    // bar, while OK must meet it exactly.
    EXPECT_LE(box.bottom, status.top);
    EXPECT_EQ(ok.bottom, status.top);
    EXPECT_EQ(status.bottom, area.bottom);
    EXPECT_EQ(status.right, area.right);
  }
}

TEST_F(MainWindow, TheLeastSizeKeepsTheLongestStartEntryInView) {
  MINMAXINFO least{};
  SendMessageW(Main, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&least));
  // The structure was zeroed, so a width above zero shows that the window filled in its least
  // size.
  ASSERT_GT(least.ptMinTrackSize.x, 0);
  SetWindowPos(Main, nullptr, 0, 0, least.ptMinTrackSize.x, least.ptMinTrackSize.y,
               SWP_NOMOVE | SWP_NOZORDER);
  HDC dc = GetDC(Field);
  // The width must be measured in the field's own font, since a new device context starts with the
  // system font. The old font is selected back before the context is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Field, WM_GETFONT, 0, 0)));
  SIZE entry{};
  GetTextExtentPoint32W(dc, L"SAVE COMMANDS.", 14, &entry);
  SelectObject(dc, old);
  ReleaseDC(Field, dc);
  RECT field{};
  GetClientRect(Field, &field);
  EXPECT_GE(field.right, entry.cx);
  RECT history{};
  GetClientRect(History, &history);
  EXPECT_GT(history.bottom, 0);
}

TEST_F(MainWindow, ZoomMakesTheHistoryLargerAndBack) {
  // Asks for the font anew at each call, because a zoom may give the history another one. A
  // negative lfHeight means character height, so only its size is compared.
  const auto height = [this] {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(History, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    return std::abs(font.lfHeight);
  };
  const long normal = height();
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuZoomIn, 1), 0);
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuZoomIn, 1), 0);
  EXPECT_GT(height(), normal);
  SendMessageW(Main, WM_COMMAND, MAKEWPARAM(kMenuZoomNormal, 1), 0);
  EXPECT_EQ(height(), normal);
}

}  // namespace
}  // namespace kovira::win
