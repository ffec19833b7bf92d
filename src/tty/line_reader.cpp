#include "tty/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kovira {

bool TPlainLineReader::Fill() {
  if (Ended) return false;
  // Keep the start of a line that has no end yet; make room for more.
  if (Begin > 0) {
    std::memmove(Buffer.data(), Buffer.data() + Begin, End - Begin);
    End -= Begin;
    Begin = 0;
  }
  if (End == Buffer.size()) Buffer.resize(Buffer.size() * 2);
  if (BeforeWait) BeforeWait();
  for (;;) {
    const ssize_t got = read(Fd, Buffer.data() + End, Buffer.size() - End);
    if (got > 0) {
      End += static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    Ended = true;  // the end of input, or input that cannot be read any more
    return false;
  }
}

bool TPlainLineReader::ReadLine(std::string_view, std::string_view, std::string& line) {
  std::size_t searched = Begin;
  for (;;) {
    const char* from = Buffer.data() + searched;
    const char* lineEnd = static_cast<const char*>(std::memchr(from, '\n', End - searched));
    if (lineEnd != nullptr) {
      std::size_t n = static_cast<std::size_t>(lineEnd - (Buffer.data() + Begin));
      const std::size_t next = Begin + n + 1;
      if (n > 0 && Buffer[Begin + n - 1] == '\r') --n;
      line.assign(Buffer.data() + Begin, n);
      Begin = next;
      return true;
    }
    searched = End - Begin;  // offset from the line's start, kept across Fill
    if (!Fill()) break;
    searched = Begin + searched;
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
