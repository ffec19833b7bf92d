#include "tty/line_reader.h"

#include <sys/types.h>

#include <cstdlib>

namespace kovira {

TPlainLineReader::~TPlainLineReader() {
  std::free(Buffer);
}

bool TPlainLineReader::ReadLine(std::string_view, std::string_view, std::string& line) {
  const ssize_t length = getline(&Buffer, &Capacity, In);
  if (length < 0) return false;
  std::size_t n = static_cast<std::size_t>(length);
  if (n > 0 && Buffer[n - 1] == '\n') --n;
  if (n > 0 && Buffer[n - 1] == '\r') --n;
  line.assign(Buffer, n);
  return true;
}

}  // namespace kovira
