/*
 * Searches kZoomSteps, which must stay in ascending order for the binary searches and for the
 * limits taken from its ends.
 */
#include "win/window/logic/zoom_steps.h"

#include <algorithm>
#include <cstdlib>

namespace kovira::win {

int NearestZoomStep(int percent) {
  const int wanted = std::clamp(percent, kZoomSteps.front(), kZoomSteps.back());
  // The first of equal distances wins, so 105 goes to 100, not 110.
  return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(), [wanted](int a, int b) {
    return std::abs(a - wanted) < std::abs(b - wanted);
  });
}

int ZoomStepUp(int percent) {
  const auto next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return next != kZoomSteps.end() ? *next : kZoomSteps.back();
}

int ZoomStepDown(int percent) {
  // A percentage between steps works too: 105 goes down to 100.
  const auto here = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return here != kZoomSteps.begin() ? *(here - 1) : kZoomSteps.front();
}

}  // namespace kovira::win
