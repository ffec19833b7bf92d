#include "win/console/console_output_stream.h"

#include <algorithm>

#include "win/console/wide_text.h"

namespace kovira {

namespace {

// How many of text's bytes end with a whole character: a character cut
// short at the end waits for the rest.
std::size_t WholeCharacters(std::string_view text) {
  std::size_t start = text.size();
  for (int back = 0; back < 3 && start > 0; ++back) {
    const auto byte = static_cast<unsigned char>(text[start - 1]);
    if ((byte & 0xC0) != 0x80) {  // the last character's first byte
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      return text.size() - (start - 1) >= length ? text.size() : start - 1;
    }
    --start;
  }
  return text.size();
}

}  // namespace

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

void TConsoleOutputStream::Write(std::string_view bytes) {
  Pending.append(bytes);
  if (bytes.find('\n') != std::string_view::npos) Flush();
}

bool TConsoleOutputStream::Flush() {
  const std::size_t whole = WholeCharacters(Pending);
  const std::wstring wide = WideFromBytes(std::string_view(Pending).substr(0, whole));
  Pending.erase(0, whole);
  // Older consoles take a limited amount of text in one call.
  constexpr std::size_t kPiece = 8192;
  for (std::size_t at = 0; at < wide.size();) {
    const DWORD count = static_cast<DWORD>(std::min(kPiece, wide.size() - at));
    DWORD written = 0;
    if (WriteConsoleW(Console, wide.data() + at, count, &written, nullptr) == 0 || written == 0) {
      Lost = true;
      return false;
    }
    at += written;
  }
  return !Lost;
}

}  // namespace kovira
