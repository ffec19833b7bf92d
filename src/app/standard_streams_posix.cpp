#include "app/standard_streams.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kovira {

namespace {

// False when text written to stream was lost, with errno the reason, or 0
// when the reason was met and forgotten earlier.
bool CloseStream(std::FILE* stream) {
  const bool pending = __fpending(stream) != 0;
  const bool failedBefore = std::ferror(stream) != 0;
  const bool closeFailed = std::fclose(stream) != 0;
  if (failedBefore || (closeFailed && (pending || errno != EBADF))) {
    if (!closeFailed) errno = 0;
    return false;
  }
  return true;
}

}  // namespace

void KeepStandardStreamsOpen() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number: fd itself, as those below it are open.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

int CloseStandardStreams(int status) {
  if (!CloseStream(stdout)) {
    const int error = errno;
    if (error != 0)
      std::fprintf(stderr, "kovira: write error: %s\n", std::strerror(error));
    else
      std::fputs("kovira: write error\n", stderr);
    if (status == 0) status = 1;
  }
  if (!CloseStream(stderr) && status == 0) status = 1;
  return status;
}

}  // namespace kovira
