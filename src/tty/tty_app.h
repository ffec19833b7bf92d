#pragma once

namespace kovira {

// Runs the terminal front end on standard input, output and error until the
// program is closed or the input ends; returns the exit status.
int RunTty();

}  // namespace kovira
