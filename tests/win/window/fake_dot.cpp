// A stand-in for Graphviz's dot in the tests of how dot is run: what it does
// is chosen by KOVIRA_FAKE_DOT (it inherits the test's environment).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void WriteAll(const char* data, DWORD size) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  while (size > 0 && WriteFile(out, data, size, &written, nullptr)) {
    data += written;
    size -= written;
  }
}

}  // namespace

int main() {
  const char* mode = std::getenv("KOVIRA_FAKE_DOT");
  const std::string what = mode != nullptr ? mode : "echo";
  if (what == "echo") {  // the input back, as a layout would come
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(in, buffer, sizeof(buffer), &read, nullptr) && read > 0) WriteAll(buffer, read);
    return 0;
  }
  if (what == "fail") return 3;
  if (what == "hang") {
    Sleep(INFINITE);
    return 0;
  }
  if (what == "flood") {  // never stops writing
    static char block[65536];
    std::memset(block, 'x', sizeof(block));
    for (;;) WriteAll(block, sizeof(block));
  }
  if (what == "leave-child") {
    // Starts a copy of itself that hangs holding the output pipe, then ends.
    SetEnvironmentVariableW(L"KOVIRA_FAKE_DOT", L"hang");
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    PROCESS_INFORMATION child{};
    std::wstring line = L"\"" + std::wstring(self) + L"\"";
    if (!CreateProcessW(self, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start,
                        &child))
      return 2;
    WriteAll("graph\n", 6);
    return 0;
  }
  return 1;
}
