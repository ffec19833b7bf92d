#pragma once
// The history's zoom: one of a few steps between 70% and 400% of the window
// font. Ctrl++ goes one step up, Ctrl+- one down, Ctrl+0 back to 100%.

#include <array>

namespace kovira::win {

inline constexpr std::array<int, 12> kZoomSteps = {70,  80,  90,  100, 110, 125,
                                                   150, 175, 200, 250, 300, 400};
inline constexpr int kNormalZoom = 100;

// The nearest step to a percentage (a kept value edited by hand).
int NearestZoomStep(int percent);
// The step above and below (the same at the ends).
int ZoomStepUp(int percent);
int ZoomStepDown(int percent);

}  // namespace kovira::win
