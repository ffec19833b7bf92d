#pragma once
// The About window's 272 x 81 banner, drawn rather than stored: a sky from
// dark blue to teal, a small network of five names, and the program's name.

#include "win/window/picture_gdiplus.h"

namespace kovira::win {

// Draws the banner with its top left corner at the origin of graphics,
// scale times its designed size; face: the font family of the texts.
void DrawAboutBanner(Gdiplus::Graphics& graphics, double scale, const wchar_t* face);

}  // namespace kovira::win
