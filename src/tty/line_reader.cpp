#include "tty/line_reader.h"

#include <cstring>

#include "tty/terminal_system.h"

namespace kovira {

namespace {

// How many of the first bytes of a UTF-8 text to keep so that at most limit
// are kept and no character is cut; text holds more than limit bytes.
std::size_t CutBetweenCharacters(const char* text, std::size_t limit) {
  auto continues = [text](std::size_t at) {
    return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;  // 10xxxxxx
  };
  std::size_t cut = limit;
  for (int step = 0; step < 3 && continues(cut); ++step) --cut;
  return continues(cut) ? limit : cut;  // not UTF-8 there: cut anywhere
}

}  // namespace

bool TPlainLineReader::Fill() {
  if (Ended) return false;
  // Keep the start of a line that has no end yet at the front.
  if (Begin > 0) {
    std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
    End -= Begin;
    Begin = 0;
  }
  if (BeforeWait) BeforeWait();
  const std::size_t got = ReadInput(Fd, Buffer.data() + End, Buffer.size() - End, Error);
  if (got > 0) {
    End += got;
    return true;
  }
  Ended = true;
  return false;
}

void TPlainLineReader::DropRestOfLine() {
  Begin = End;
  while (Fill()) {
    const void* lineEnd = std::memchr(Buffer.data(), '\n', End);
    if (lineEnd != nullptr) {
      Begin = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - Buffer.data()) + 1;
      return;
    }
    Begin = End;
  }
}

bool TPlainLineReader::ReadLine(std::string_view, std::string_view, std::string& line) {
  std::size_t searched = 0;  // bytes of this line already searched for its end
  for (;;) {
    const char* start = Buffer.data() + Begin;
    const std::size_t held = End - Begin;
    const void* lineEnd = std::memchr(start + searched, '\n', held - searched);
    if (lineEnd != nullptr) {
      std::size_t n = static_cast<std::size_t>(static_cast<const char*>(lineEnd) - start);
      Begin += n + 1;
      if (n > kMaxLineBytes)
        n = CutBetweenCharacters(start, kMaxLineBytes);
      else if (n > 0 && start[n - 1] == '\r')
        --n;
      line.assign(start, n);
      return true;
    }
    if (held > kMaxLineBytes) {
      line.assign(start, CutBetweenCharacters(start, kMaxLineBytes));
      DropRestOfLine();
      return true;
    }
    searched = held;
    if (!Fill()) break;
  }
  if (Begin == End) return false;
  // The last line of input has no line feed.
  std::size_t n = End - Begin;
  if (Buffer[Begin + n - 1] == '\r') --n;
  line.assign(Buffer.data() + Begin, n);
  Begin = End;
  return true;
}

}  // namespace kovira
