// The program's own dialogs, answered by keys the way a person would: a
// timer finds the open dialog and posts the keys to the control that has the
// keyboard, as the system would.

#include "win/window/common/msg_dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kovira::win {
namespace {

// What the timer does to the dialog once it is open.
std::function<void(HWND dialog)> Answer;
// A timer callback carries no data of the caller's, so the caption and the answer wait in globals.
// That allows for one awaited dialog at a time.
std::wstring AnsweredCaption;

// Called from the dialog's own message loop while the test is blocked in the call that opened it.
// "#32770" is the system's window class for dialogs. Until the dialog is visible the timer keeps
// firing; then it is stopped before the answer runs, so the keys are given once.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND dialog = FindWindowW(L"#32770", AnsweredCaption.c_str());
  if (dialog == nullptr || !IsWindowVisible(dialog)) return;
  KillTimer(nullptr, timer);
  Answer(dialog);
}

// Must come before the call that opens the dialog, which returns only after the dialog has closed.
// A timer without a window is served by whatever loop the thread is running, a modal one included.
void WhenOpen(const std::wstring& caption, std::function<void(HWND)> answer) {
  AnsweredCaption = caption;
  Answer = std::move(answer);
  SetTimer(nullptr, 0, 20, AnswerDialog);
}

// Posted, not sent: a sent message would go straight to the control and bypass the dialog's loop,
// where Enter, Escape and access keys are turned into button presses.
void Key(WPARAM key) {
  PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
}
void Char(wchar_t c) {
  PostMessageW(GetFocus(), WM_CHAR, c, 0);
}
void AltChar(wchar_t c) {
  // Bit 29 is the context code, set while Alt is held down.
  PostMessageW(GetFocus(), WM_SYSCHAR, c, static_cast<LPARAM>(1) << 29);
}

// Key looks up the focus when it is called, so Enter has to wait until the arrow key has been
// handled. Posted together with it, Enter would still go to the first button.
void CALLBACK PressEnterLater(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Key(VK_RETURN);
}

bool CanMakeWindows() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (probe == nullptr) return false;
  DestroyWindow(probe);
  return true;
}

struct TKeysCase {
  const char* Name;
  TMsgButtons Buttons;
  std::function<void(HWND)> Keys;
  TMsgResult Expected;
};

// Escape and the close box differ when there is no Cancel button: with Yes and No, Escape answers
// No, but the close box gives drCancel.
TEST(MsgDialog, KeysPressTheButtonsAsTheyShould) {
  if (!CanMakeWindows()) GTEST_SKIP() << "no display to make windows on";
  const TMsgButtons yesNo{dbYes, dbNo};
  const TMsgButtons yesNoCancel{dbYes, dbNo, dbCancel};
  const TKeysCase cases[] = {
      {"Enter at once: the left-most", yesNoCancel, [](HWND) { Key(VK_RETURN); }, drYes},
      {"Escape: Cancel where there is one", yesNoCancel, [](HWND) { Key(VK_ESCAPE); }, drCancel},
      {"Escape: else No", yesNo, [](HWND) { Key(VK_ESCAPE); }, drNo},
      {"Escape with OK alone: OK", TMsgButtons{dbOK}, [](HWND) { Key(VK_ESCAPE); }, drOK},
      {"the close box", yesNo, [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); },
       drCancel},
      {"an access key without Alt", yesNoCancel, [](HWND) { Char(L'n'); }, drNo},
      {"an access key with Alt", yesNoCancel, [](HWND) { AltChar(L'c'); }, drCancel},
      {"the arrow moves to the next button", yesNoCancel,
       [](HWND) {
         Key(VK_RIGHT);
         SetTimer(nullptr, 0, 40, PressEnterLater);
       },
       drNo},
  };
  for (const TKeysCase& c : cases) {
    // The caption has to be the one the dialog shows for mkConfirmation, or the timer never finds
    // it and the call below does not return.
    WhenOpen(L"Confirmation", c.Keys);
    EXPECT_EQ(ShowMsgDlg(nullptr, L"Network is unsaved.\rAre you sure?", mkConfirmation, c.Buttons),
              c.Expected)
        << c.Name;
  }
}

TEST(MsgDialog, IsLaidOutInTheUnitsOfItsFont) {
  if (!CanMakeWindows()) GTEST_SKIP() << "no display to make windows on";
  std::vector<RECT> buttons;
  RECT client{};
  // Everything is measured while the dialog is open, since its windows are gone when ShowMsgDlg
  // returns. Capturing locals by reference is sound because that call ends before they do.
  WhenOpen(L"Error", [&](HWND dialog) {
    GetClientRect(dialog, &client);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
      wchar_t kind[16];
      GetClassNameW(child, kind, 16);
      // The dialog's other children are passed over by their class, leaving the buttons in the
      // order of the window list.
      if (lstrcmpiW(kind, L"Button") != 0) continue;
      RECT r{};
      GetWindowRect(child, &r);
      MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
      buttons.push_back(r);
    }
    Key(VK_RETURN);
  });
  ShowMsgDlg(nullptr, L"A short text", mkError, TMsgButtons{dbYes, dbNo, dbOK, dbCancel, dbAll});
  // Stops here on a wrong count, because front, back and the second button are used below.
  ASSERT_EQ(buttons.size(), 5u);
  // The row is centred, its buttons alike and evenly spaced, below the icon.
  const LONG left = buttons.front().left;
  const LONG right = client.right - buttons.back().right;
  // One pixel of difference is allowed, as an odd remainder cannot be halved.
  EXPECT_LE(std::abs(left - right), 1);
  for (std::size_t i = 1; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i].top, buttons[0].top);
    EXPECT_EQ(buttons[i].right - buttons[i].left, buttons[0].right - buttons[0].left);
    EXPECT_EQ(buttons[i].left - buttons[i - 1].right, buttons[1].left - buttons[0].right);
  }
  EXPECT_GT(buttons[0].top, 32);
  EXPECT_LT(buttons[0].bottom, client.bottom);
}

TEST(InputBox, TakesTheTextOnlyByOk) {
  if (!CanMakeWindows()) GTEST_SKIP() << "no display to make windows on";
  std::wstring value = L"old";
  WhenOpen(L"Set title", [](HWND) {
    // The text field has the focus when the dialog opens, so GetFocus finds it.
    SetWindowTextW(GetFocus(), L"new title");
    Key(VK_RETURN);
  });
  EXPECT_TRUE(InputLine(nullptr, L"Set title", L"Title:", value, 255));
  EXPECT_EQ(value, L"new title");

  // Three ways out without OK: Escape, the access key of Cancel and the close box. Each first
  // changes the field, so an unchanged value shows that the text was dropped.
  for (const auto& cancel : std::vector<std::function<void(HWND)>>{
           [](HWND) { Key(VK_ESCAPE); }, [](HWND) { AltChar(L'c'); },
           [](HWND d) { PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0); }}) {
    WhenOpen(L"Set title", [cancel](HWND d) {
      SetWindowTextW(GetFocus(), L"typed and dropped");
      cancel(d);
    });
    EXPECT_FALSE(InputLine(nullptr, L"Set title", L"Title:", value, 255));
    EXPECT_EQ(value, L"new title");
  }
}

TEST(InputBox, TwoFieldsAndTheirLimits) {
  if (!CanMakeWindows()) GTEST_SKIP() << "no display to make windows on";
  std::wstring title = L"T";
  std::wstring author = L"A";
  WhenOpen(L"File information", [](HWND d) {
    HWND upper = GetFocus();
    SendMessageW(upper, WM_CHAR, L'x', 0);  // replaces the selected text
    HWND lower = GetNextDlgTabItem(d, upper, FALSE);
    SendMessageW(lower, EM_SETSEL, 0, -1);
    // Sent as characters because an edit control's limit holds for typing, not for text set by the
    // program. Of the 40 letters 32 are kept.
    for (int i = 0; i < 40; ++i) SendMessageW(lower, WM_CHAR, L'\u0151', 0);
    Key(VK_RETURN);
  });
  EXPECT_TRUE(
      InputTwoLines(nullptr, L"File information", L"Title:", L"Author:", title, author, 255, 32));
  EXPECT_EQ(title, L"x");
  EXPECT_EQ(author, std::wstring(32, L'\u0151'));  // no more than the limit
}

}  // namespace
}  // namespace kovira::win
