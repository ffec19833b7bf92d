#pragma once
// GDI+ for the windows that draw: started once for the process, at the
// first use, and left to end with it (GDI+ is the process's, not a
// window's).

#include <windows.h>

// GDI+ needs the COM interfaces that WIN32_LEAN_AND_MEAN leaves out.
#include <objidl.h>

#include <gdiplus.h>

namespace kovira::win {

// False when GDI+ could not start: nothing is drawn then.
bool GdiplusReady();

}  // namespace kovira::win
