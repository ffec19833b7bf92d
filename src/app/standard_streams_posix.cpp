// Standard input, output and error on POSIX systems.

#include "app/standard_streams.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace kovira {

bool CloseStandardStream(std::FILE* stream) {
  const bool pending = __fpending(stream) != 0;
  const bool failedBefore = std::ferror(stream) != 0;
  const bool closeFailed = std::fclose(stream) != 0;
  if (failedBefore || (closeFailed && (pending || errno != EBADF))) {
    if (!closeFailed) errno = 0;
    return false;
  }
  return true;
}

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

}  // namespace kovira
