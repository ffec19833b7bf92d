#pragma once
// GDI+ for the windows that draw: started once for the process, at the
// first use, and left to end with it (GDI+ is the process's, not a
// window's).

#include <windows.h>

// GDI+ needs the COM interfaces that WIN32_LEAN_AND_MEAN leaves out.
#include <objidl.h>

#include <gdiplus.h>

#include <memory>
#include <string>

namespace kovira::win {

// False when GDI+ could not start: nothing is drawn then.
bool GdiplusReady();

// The font family of that name where GDI+ has it; else the one that the
// system draws for it, else a common sans serif; nothing when GDI+ has no
// font at all.
std::unique_ptr<Gdiplus::FontFamily> FindFontFamily(const std::wstring& wanted);

}  // namespace kovira::win
