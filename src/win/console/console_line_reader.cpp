#include "win/console/console_line_reader.h"

#include <cerrno>
#include <string>

#include "win/console/wide_text.h"

namespace kovira {

namespace {

// How many of the first bytes of UTF-8 text to keep so that at most limit
// are kept and no character is cut.
std::size_t CutBetweenCharacters(std::string_view text, std::size_t limit) {
  std::size_t cut = limit;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

std::wstring OfferedAsText(std::string_view utf8) {
  std::wstring wide = WideFromBytes(utf8);
  for (wchar_t& c : wide)
    if (c < 0x20 || c == 0x7F) c = L'?';
  return wide;
}

}  // namespace

TConsoleLineReader::TConsoleLineReader(HANDLE input, TOutputStream& promptTo)
    : Input(input),
      Screen(CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr)),
      PromptTo(promptTo) {
  // Whole lines, echoed and edited by the console, Ctrl+C left to it.
  DWORD mode = 0;
  if (GetConsoleMode(Input, &mode) != 0)
    SetConsoleMode(Input, mode | ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_PROCESSED_INPUT);
}

TConsoleLineReader::~TConsoleLineReader() {
  if (Screen != INVALID_HANDLE_VALUE) CloseHandle(Screen);
}

bool TConsoleLineReader::ReadLine(std::string_view prompt, std::string_view initial,
                                  std::string& line) {
  PromptTo.Write(prompt);
  PromptTo.Flush();
  // The console reads into a buffer of ours; a line longer than it comes in
  // parts, the first of which may start with the offered text.
  constexpr DWORD kRoom = 4096;
  std::wstring buffer = OfferedAsText(initial);
  DWORD offered = 0;
  if (!buffer.empty() && buffer.size() < kRoom && Screen != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    if (WriteConsoleW(Screen, buffer.data(), static_cast<DWORD>(buffer.size()), &written,
                      nullptr) != 0)
      offered = written;
  }
  buffer.resize(kRoom);
  // Kept whole as UTF-16 up to a length that surely gives kMaxLineBytes of
  // UTF-8, so that no character is split between two parts.
  std::wstring wide;
  for (bool first = true;; first = false) {
    CONSOLE_READCONSOLE_CONTROL control{sizeof control, first ? offered : 0, 0, 0};
    DWORD got = 0;
    if (ReadConsoleW(Input, buffer.data(), kRoom, &got, &control) == 0) {
      Error = EIO;
      return false;
    }
    if (got == 0) return false;  // Ctrl+C or Ctrl+Break while reading
    std::wstring_view part(buffer.data(), got);
    if (first && part.front() == 0x1A) return false;  // Ctrl+Z
    const std::size_t end = part.find(L'\n');
    if (end != std::wstring_view::npos) part = part.substr(0, end);
    if (wide.size() <= kMaxLineBytes) wide += part;
    if (end != std::wstring_view::npos) break;
  }
  if (!wide.empty() && wide.back() == L'\r') wide.pop_back();
  line = BytesFromWide(wide);
  if (line.size() > kMaxLineBytes) line.resize(CutBetweenCharacters(line, kMaxLineBytes));
  return true;
}

void TConsoleLineReader::ClearHistory() {
  wchar_t self[MAX_PATH] = L"";
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  std::wstring_view path(self, length);
  std::wstring name(path.substr(path.find_last_of(L"\\/") + 1));
  ExpungeConsoleCommandHistoryW(name.data());
}

}  // namespace kovira
