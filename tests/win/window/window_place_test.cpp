// The main window's place between runs.

#include "win/window/logic/window_place.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

TEST(WindowPlace, ReadsBackWhatItWrites) {
  const TPlaceRect place{-20, 40, 600, 400};
  EXPECT_EQ(ParsePlace(FormatPlace(place)), place);
}

TEST(WindowPlace, RefusesTextThatIsNoRectangle) {
  for (const char* text : {"", "1 2 3", "1 2 3 4 5", "10 10 5 20", "0 0 0 0", "a b c d", "1 2 3 4x",
                           "0 0 99999999 10"})
    EXPECT_EQ(ParsePlace(text), std::nullopt) << text;
}

TEST(WindowPlace, GoesWholeOntoTheScreenThatHoldsMostOfIt) {
  const std::vector<TPlaceRect> screens{{0, 0, 1280, 1000}, {1280, 0, 2560, 1000}};
  // Mostly on the second screen, hanging over its right edge.
  EXPECT_EQ(PlaceOnScreens({2200, 100, 2800, 500}, screens, 200, 150),
            (TPlaceRect{1960, 100, 2560, 500}));
  // Larger than the screen: made as large as it.
  EXPECT_EQ(PlaceOnScreens({-100, -100, 1500, 1200}, screens, 200, 150),
            (TPlaceRect{0, 0, 1280, 1000}));
  // On no screen left: forgotten.
  EXPECT_EQ(PlaceOnScreens({3000, 0, 3500, 400}, screens, 200, 150), std::nullopt);
}

}  // namespace
}  // namespace kovira::win
