#pragma once
// The program's own modal dialogs: the message dialog (a text, the kind's
// icon, a row of buttons with access keys) and the input boxes with one or
// two fields, laid out in dialog units of the system's message font at the
// owner's DPI. Each is made at the call and destroyed before it returns;
// the owner is disabled meanwhile and gets the keyboard back at once after.
//
// Keys: Enter presses the focused button (in an input box, OK unless Cancel
// has the focus); Escape presses Cancel where there is one, else No, else
// (a box with OK alone) OK; a button's access key, with or without Alt,
// presses it (in an input box only with Alt); the close box gives drCancel.

#include <windows.h>

#include <cstdint>
#include <string>

#include "core/console.h"

namespace kovira::win {

// text: lines broken by "\r" (or "\n"); owner may be null (centred on the
// screen either way).
TMsgResult ShowMsgDlg(HWND owner, const std::wstring& text, TMsgKind kind, TMsgButtons buttons);

// True only when closed by OK; the values then hold the fields' texts.
bool InputLine(HWND owner, const std::wstring& caption, const std::wstring& prompt,
               std::wstring& value, std::size_t limit);
bool InputTwoLines(HWND owner, const std::wstring& caption, const std::wstring& prompt1,
                   const std::wstring& prompt2, std::wstring& value1, std::wstring& value2,
                   std::size_t limit1, std::size_t limit2);

// The application's error box: the message dialog with the stop icon and
// OK, its caption the program's name.
void ShowApplicationErrorBox(HWND owner, const std::wstring& text);

}  // namespace kovira::win
