#pragma once
// The text on the clipboard, as the fields paste it.

#include <windows.h>

#include <string>

namespace kovira::win {

// The clipboard's Unicode text; empty when it holds none or cannot be
// opened (another program has it open). owner: the window that asks.
std::wstring ClipboardText(HWND owner);

}  // namespace kovira::win
