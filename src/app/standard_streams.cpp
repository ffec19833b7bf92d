/*
 * Closes standard output while standard error is still open to carry the complaint.
 */
#include "app/standard_streams.h"

#include <cerrno>
#include <cstring>

namespace kovira {

int CloseStandardStreams(int status) {
  if (!CloseStandardStream(stdout)) {
    // Copied at once, since later library calls may overwrite errno.
    const int error = errno;
    if (error != 0)
      std::fprintf(stderr, "kovira: write error: %s\n", std::strerror(error));
    else
      std::fputs("kovira: write error\n", stderr);
    if (status == 0) status = 1;
  }
  if (!CloseStandardStream(stderr) && status == 0) status = 1;
  return status;
}

}  // namespace kovira
