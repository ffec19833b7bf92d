#pragma once
// Standard input, output and error at the start and the end of the program.
// Each system has its own KeepStandardStreamsOpen and CloseStandardStream
// (standard_streams_posix.cpp here); CloseStandardStreams is shared.

#include <cstdio>

namespace kovira {

// Opens /dev/null on each of the three that the program was started
// without, the wrong way round (for writing on input, for reading on
// outputs): using it still fails, as it would have, and no file the program
// opens takes its place and receives its text.
void KeepStandardStreamsOpen();

// Closes standard output and then standard error as the standard tools do,
// and gives the exit status: status, or 1 when it was 0 and text written to
// either could not all reach it (a full disk, a closed pipe or stream). A
// stream closed from the start fails only when something was written to it.
// A failure of standard output is named on standard error.
int CloseStandardStreams(int status);

// Closes the stream; false when text written to it was lost, with errno the
// reason, or 0 when the reason was met and forgotten earlier.
bool CloseStandardStream(std::FILE* stream);

}  // namespace kovira
