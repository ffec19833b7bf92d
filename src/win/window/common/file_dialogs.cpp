/*
 * Shows the system's file dialog from a state the caller keeps. The state supplies title, filters
 * and offered name; a choice is written back, so the next showing starts from it, while a
 * cancelled or failed dialog leaves it unchanged.
 */
#include "win/window/common/file_dialogs.h"

#include <commdlg.h>

namespace kovira::win {

namespace {

// "Label\0Pattern\0...\0\0"
std::wstring FilterText(const std::vector<TFileFilter>& filters) {
  std::wstring text;
  for (const TFileFilter& filter : filters) {
    text += filter.Label;
    text += L'\0';
    text += filter.Pattern;
    text += L'\0';
  }
  // Each label and pattern ends with its own null; this further one ends the list.
  text += L'\0';
  return text;
}

// Room for a long path (the dialog says when a name does not fit).
constexpr DWORD kNameRoom = 32768;

}  // namespace

std::optional<std::wstring> AskFileNameW(HWND owner, TFileDialogState& state) {
  const std::wstring filter = FilterText(state.Filters);
  std::wstring name(kNameRoom, L'\0');
  std::wstring offered = state.FileName;
  std::wstring folder = state.InitialDir;
  // A name offered with its folder opens there; a bare name in the first folder.
  if (const std::size_t slash = offered.find_last_of(L"\\/"); slash != std::wstring::npos) {
    // "C:\work\a.kvr" opens in "C:\work" and offers "a.kvr".
    folder = offered.substr(0, slash);
    offered = offered.substr(slash + 1);
  }
  // The buffer is filled with nulls and its last place is never written, so the name stays
  // terminated.
  offered.copy(name.data(), std::min<std::size_t>(offered.size(), kNameRoom - 1));

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = state.FilterIndex;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = kNameRoom;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.lpstrTitle = state.Title.c_str();
  dialog.lpstrDefExt = state.DefaultExt.empty() ? nullptr : state.DefaultExt.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST |
                 OFN_DONTADDTORECENT | OFN_ENABLESIZING;
  if (state.IsOpen)
    dialog.Flags |= OFN_FILEMUSTEXIST;
  else
    dialog.Flags |= OFN_OVERWRITEPROMPT;
  const BOOL chosen = state.IsOpen ? GetOpenFileNameW(&dialog) : GetSaveFileNameW(&dialog);
  if (!chosen) return std::nullopt;
  // The dialog writes into the same buffer that held the offered name; c_str() cuts the path at
  // its first null.
  std::wstring path(name.c_str());
  state.FileName = path;
  state.FilterIndex = dialog.nFilterIndex;
  return path;
}

}  // namespace kovira::win
