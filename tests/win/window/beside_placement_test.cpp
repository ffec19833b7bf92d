#include "win/window/logic/beside_placement.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

// A 1280 x 1000 work area; the main window 500 x 400 with its command line
// in its lower part.
const TPlaceRect kScreen{0, 0, 1280, 1000};

TPlaceRect LineOf(const TPlaceRect& main) {
  return {main.X + 8, main.Bottom() - 60, main.Width - 16, 24};
}

TEST(BesidePlacement, GoesRightOfTheMainWindowThenLeftWhereThereIsRoom) {
  struct TCase {
    TPlaceRect Main;
    int ExpectedX;
  };
  const TCase cases[] = {
      {{100, 200, 500, 400}, 600},  // room on the right
      {{700, 200, 500, 400}, 300},  // none on the right: on the left
  };
  for (const TCase& c : cases) {
    const TPlaceRect frame = BesideFrame(400, 350, 150, c.Main, LineOf(c.Main), kScreen);
    EXPECT_EQ(frame, (TPlaceRect{c.ExpectedX, c.Main.Y, 400, 350}));
  }
}

TEST(BesidePlacement, WithoutRoomOnEitherSideItStaysClearOfTheCommandLine) {
  const TPlaceRect main{280, 100, 700, 800};  // 280 free on the left, 300 on the right
  const TPlaceRect line = LineOf(main);
  const TPlaceRect frame = BesideFrame(640, 480, 160, main, line, kScreen);
  EXPECT_TRUE(kScreen.Contains(frame));
  EXPECT_FALSE(frame.Intersects(line));
  EXPECT_EQ(frame.Right(), kScreen.Right());  // the side with more room
  EXPECT_EQ(frame.Y, main.Y);                 // level with the main window's top
}

TEST(BesidePlacement, ALowScreenMakesTheWindowLowerButNotBelowItsLeast) {
  const TPlaceRect screen{0, 0, 1024, 500};
  const TPlaceRect main{100, 20, 820, 460};
  const TPlaceRect line = LineOf(main);
  const TPlaceRect lower = BesideFrame(400, 500, 150, main, line, screen);
  EXPECT_FALSE(lower.Intersects(line));
  EXPECT_TRUE(screen.Contains(lower));
  EXPECT_EQ(lower.Height, 420);  // all the room above the line

  // With no height to give, it stays whole on the screen, over the line.
  const TPlaceRect fixed = BesideFrame(400, 500, 500, main, line, screen);
  EXPECT_EQ(fixed.Height, 500);
  EXPECT_TRUE(screen.Contains(fixed));
}

TEST(BesidePlacement, OnScreenAndCentredKeepTheWindowWhole) {
  EXPECT_EQ(OnScreen({1200, -50, 300, 200}, kScreen), (TPlaceRect{980, 0, 300, 200}));
  // Larger than the screen: cut to it, from its top left corner.
  EXPECT_EQ(OnScreen({-10, 10, 2000, 1200}, kScreen), kScreen);
  EXPECT_EQ(CentredOn(280, 200, {100, 0, 1280, 1000}), (TPlaceRect{600, 400, 280, 200}));
}

}  // namespace
}  // namespace kovira::win
