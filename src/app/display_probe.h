#pragma once
// Whether the desktop program can reach the display it would open. Qt aborts
// the process when its platform cannot connect, so the program asks first and
// falls back to the terminal front end instead.

namespace kovira {

// True when an X server answers at display (the DISPLAY value). libxcb is
// loaded at run time, as Qt's own platform plugin loads it; when it cannot be
// loaded the display counts as reachable and Qt has the last word.
bool XDisplayReachable(const char* display);

}  // namespace kovira
