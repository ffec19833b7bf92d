#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tty/output_stream.h"
#include "tty/terminal_system.h"

namespace kovira {

namespace {

// Waits until fd has input, its end or an error to give; false when even
// waiting fails.
bool WaitForInput(int fd) {
  pollfd ready{fd, POLLIN, 0};
  for (;;) {
    if (poll(&ready, 1, -1) >= 0) return true;
    if (errno != EINTR) return false;
  }
}

}  // namespace

bool IsTerminal(std::FILE* stream) {
  return isatty(fileno(stream)) != 0;
}

bool SharesOrderedSink(std::FILE* out, std::FILE* err) {
  struct stat a {};
  struct stat b {};
  if (fstat(fileno(out), &a) != 0 || fstat(fileno(err), &b) != 0) return true;
  if (a.st_dev != b.st_dev || a.st_ino != b.st_ino) return false;
  return !S_ISCHR(a.st_mode) || isatty(fileno(out)) != 0;
}

std::size_t ReadInput(int fd, char* into, std::size_t room, int& error) {
  for (;;) {
    const ssize_t got = read(fd, into, room);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno == EINTR) continue;
    // Nothing to read yet is no end: only the writer closing its end is.
    if ((errno == EAGAIN || errno == EWOULDBLOCK) && WaitForInput(fd)) continue;
    error = errno;
    return 0;
  }
}

void TFileOutputStream::BufferLikeOutput() {
  std::setvbuf(File, nullptr, IsTerminal(File) ? _IOLBF : _IOFBF, BUFSIZ);
}

}  // namespace kovira
