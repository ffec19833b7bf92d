/*
 * Finds kovira.exe in the folder of the running program and starts it with the rest of this
 * program's command line. The path comes from the system rather than from the command line, whose
 * first word need not hold a folder. Each failure ends in a TWindowLaunch with Started false:
 * Program stays empty when no such file was found, and Reason is filled in when the start itself
 * failed.
 */
#include "win/console/window_launch.h"

#include <windows.h>

#include "win/console/wide_text.h"

namespace kovira {

namespace {

std::wstring ThisProgram() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A length equal to the buffer's size means the path was cut short, so the buffer doubles,
    // from 260 to 520 and so on, and the call is repeated.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// What follows the program's own name on the command line, as it was given
// (the program's name is read as the system reads it: quoted, or up to the
// first blank).
std::wstring_view Arguments(std::wstring_view line) {
  std::size_t at = 0;
  if (!line.empty() && line[0] == L'"') {
    const std::size_t quote = line.find(L'"', 1);
    at = quote == std::wstring_view::npos ? line.size() : quote + 1;
  } else {
    while (at < line.size() && line[at] != L' ' && line[at] != L'\t') ++at;
  }
  // The blank before the first argument stays: "C:\a b\kovira.com" x.kvr, with its quotes, leaves
  // " x.kvr", which can follow the new program's closing quote directly.
  return line.substr(at);
}

std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message =
      length == 0 ? L"error " + std::to_wstring(error) : std::wstring(text, length);
  // The system allocated text, so it is freed here, after the copy into message.
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\r' || message.back() == L'\n' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  return BytesFromWide(message);
}

}  // namespace

TWindowLaunch StartWindowProgram() {
  TWindowLaunch launch;
  const std::wstring self = ThisProgram();
  const std::size_t folderEnd = self.find_last_of(L"\\/");
  if (folderEnd == std::wstring::npos) return launch;
  const std::wstring program = self.substr(0, folderEnd + 1) + L"kovira.exe";
  const DWORD attributes = GetFileAttributesW(program.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    return launch;
  launch.Program = BytesFromWide(program);
  std::wstring line = L"\"" + program + L"\"";
  line += Arguments(GetCommandLineW());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer.
  if (CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                     &startup, &process) == 0) {
    launch.Reason = SystemMessage(GetLastError());
    return launch;
  }
  // Closing the handles does not end the new process; it only gives up this program's hold on it.
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  launch.Started = true;
  return launch;
}

}  // namespace kovira
