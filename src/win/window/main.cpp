// The window program: the main window over a session, until it closes.

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <optional>

#include "win/window/common/dpi.h"
#include "win/window/common/wide_text.h"
#include "win/window/main_window.h"

namespace {

// "kovira.exe FILE.kvr": the file, its name made full in the working folder.
std::optional<kovira::TFilePath> FileOnCommandLine() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  std::optional<kovira::TFilePath> file;
  if (arguments != nullptr && count >= 2 && arguments[1][0] != L'\0') {
    // Without a buffer the call gives the size including the closing null; the second call gives
    // the length without it, so success means written < length. On failure the name is emptied and
    // the argument used as typed.
    const DWORD length = GetFullPathNameW(arguments[1], 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written =
        length > 0 ? GetFullPathNameW(arguments[1], length, full.data(), nullptr) : 0;
    full.resize(written > 0 && written < length ? written : 0);
    file = kovira::win::PathFromWide(full.empty() ? std::wstring(arguments[1]) : full);
  }
  // The array and its strings are one block, freed by this one call; null is allowed.
  LocalFree(arguments);
  return file;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand) {
  // DPI awareness has to be settled before the first window exists.
  kovira::win::BecomeDpiAware();
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);

  kovira::win::TMainWindow window;
  if (!window.Create(showCommand, FileOnCommandLine())) return 1;
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A message that PreTranslate takes must not be dispatched a second time.
    if (window.PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
