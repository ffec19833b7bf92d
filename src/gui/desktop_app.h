#pragma once

namespace kovira {

// Runs the desktop program until its main window has closed; returns the
// exit status.
int RunDesktop(int argc, char** argv);

}  // namespace kovira
