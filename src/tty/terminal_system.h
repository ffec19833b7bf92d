#pragma once
// The few things the terminal front end asks of the system about its
// streams. terminal_system_posix.cpp answers them on POSIX systems; the
// Windows console program has its own answers.

#include <cstddef>
#include <cstdio>

namespace kovira {

// Whether stream is a terminal (a console on Windows) that a person reads.
bool IsTerminal(std::FILE* stream);

// Whether lines written to out and err end up in one place where their order
// can be seen: the same terminal, file or pipe. A device that is not a
// terminal (the null device) keeps no order.
bool SharesOrderedSink(std::FILE* out, std::FILE* err);

// Reads at most room bytes of input from the descriptor fd into into; input
// that is not ready yet is waited for. Gives the number of bytes read: 0 at
// the end of input, or with error set (an errno value) when it cannot be
// read.
std::size_t ReadInput(int fd, char* into, std::size_t room, int& error);

}  // namespace kovira
