#pragma once
// The system's open and save dialogs (GetOpenFileNameW, GetSaveFileNameW).
// A save dialog asks before replacing a file; an open dialog takes only a
// file that exists. The name comes back exactly as the system gave it.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace kovira::win {

struct TFileFilter {
  std::wstring Label;    // "KVR files (*.kvr)"
  std::wstring Pattern;  // "*.kvr"
};

// One dialog and what it remembers between showings.
struct TFileDialogState {
  bool IsOpen = false;
  std::wstring Title;
  std::vector<TFileFilter> Filters;
  std::wstring DefaultExt;  // without its dot: "kvr"
  std::wstring InitialDir;  // where it starts until a file was chosen
  std::wstring FileName;    // offered: the name chosen last (full path) or the default name
  DWORD FilterIndex = 1;    // the file type chosen last, from 1
};

// Shows the dialog modally over owner; the chosen file's full path, or
// nothing when cancelled. On a choice, state keeps the name and file type.
std::optional<std::wstring> AskFileNameW(HWND owner, TFileDialogState& state);

}  // namespace kovira::win
