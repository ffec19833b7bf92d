// Stands in for the window program beside the console program: writes the
// command line it was given, as UTF-8, to the file named by the environment
// variable KOVIRA_STUB_RECORD, and ends.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
  wchar_t record[MAX_PATH] = L"";
  if (GetEnvironmentVariableW(L"KOVIRA_STUB_RECORD", record, MAX_PATH) == 0) return 3;
  const wchar_t* line = GetCommandLineW();
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, line, -1, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line, -1, text.data(), bytes, nullptr, nullptr);
  text.pop_back();  // the terminating zero
  std::FILE* file = _wfopen(record, L"wb");
  if (file == nullptr) return 4;
  std::fprintf(file, "%s\n", text.c_str());
  return std::fclose(file) == 0 ? 0 : 5;
}
