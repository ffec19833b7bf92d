// The history's zoom steps.

#include "win/window/logic/zoom_steps.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

// Checks that stepping moves to the neighbouring zoom percentage, holds at 70 and 400, and that
// arbitrary values snap to a step.
TEST(ZoomSteps, StepsUpAndDownAndStopsAtTheEnds) {
  EXPECT_EQ(ZoomStepUp(100), 110);
  EXPECT_EQ(ZoomStepDown(100), 90);
  EXPECT_EQ(ZoomStepUp(400), 400);
  EXPECT_EQ(ZoomStepDown(70), 70);
  int percent = 70;
  // Starts at 1 because n steps have n - 1 moves between them.
  for (std::size_t i = 1; i < kZoomSteps.size(); ++i) percent = ZoomStepUp(percent);
  EXPECT_EQ(percent, 400);
}

TEST(ZoomSteps, AKeptValueGoesToTheNearestStep) {
  EXPECT_EQ(NearestZoomStep(100), 100);
  // 120 is 5 away from 125 but 10 from 110.
  EXPECT_EQ(NearestZoomStep(120), 125);
  EXPECT_EQ(NearestZoomStep(1), 70);
  EXPECT_EQ(NearestZoomStep(100000), 400);
  EXPECT_EQ(NearestZoomStep(-5), 70);
}

}  // namespace
}  // namespace kovira::win
