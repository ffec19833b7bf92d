// Standard input, output and error of the Windows console program: binary
// mode, so that a line ends in a line feed alone and UTF-8 passes unchanged,
// exactly as on other systems.

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstdio>
#include <initializer_list>

#include "app/standard_streams.h"

namespace kovira {

// A stream without a handle fails only when something was written to it.
bool CloseStandardStream(std::FILE* stream) {
  errno = 0;
  const bool flushFailed = std::fflush(stream) != 0;
  const int reason = flushFailed ? errno : 0;
  const bool failed = flushFailed || std::ferror(stream) != 0;
  std::fclose(stream);
  errno = reason;
  return !failed;
}

void KeepStandardStreamsOpen() {
  // A stream the program was started without has no handle: using it fails,
  // as it would have, and no file the program opens takes its place.
  for (std::FILE* stream : {stdin, stdout, stderr})
    if (_fileno(stream) >= 0) _setmode(_fileno(stream), _O_BINARY);
  // Standard output in blocks, as elsewhere: what cannot be written is found
  // at the flush, where the reason is still known.
  static char buffer[4096];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
}

}  // namespace kovira
