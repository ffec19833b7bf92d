// Where the main window's controls go.

#include "win/window/logic/main_layout.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

TEST(MainLayout, TheDesignedClientAreaGivesTheDesignedPlaces) {
  const TMainLayout l = LayoutMainWindow(535, 307, TMainRowSizes{});
  EXPECT_EQ(l.History, (TBox{0, 0, 535, 247}));
  EXPECT_EQ(l.Label, (TBox{0, 252, 50, 13}));
  EXPECT_EQ(l.Command, (TBox{0, 267, 505, 21}));
  EXPECT_EQ(l.Ok, (TBox{505, 267, 30, 21}));
  EXPECT_EQ(l.Status, (TBox{0, 288, 535, 19}));
}

// At 150% with a taller command line: nothing overlaps, OK keeps to the
// right edge and the status bar to the bottom.
TEST(MainLayout, LargerPartsStackWithoutOverlap) {
  TMainRowSizes s{29, 34, 45, 75, 23, 3, 8};
  const TMainLayout l = LayoutMainWindow(803, 461, s);
  EXPECT_EQ(l.Status.Top + l.Status.Height, 461);
  EXPECT_EQ(l.Command.Top + l.Command.Height, l.Status.Top);
  EXPECT_EQ(l.Ok.Left + l.Ok.Width, 803);
  EXPECT_EQ(l.Command.Width, l.Ok.Left);
  EXPECT_EQ(l.Label.Top + l.Label.Height + 3, l.Command.Top);
  EXPECT_EQ(l.History.Height + 8, l.Label.Top);
}

TEST(MainLayout, TheLeastSizeKeepsTheBandAndTheCommandLine) {
  const TMainRowSizes s;
  const TClientSize least = LeastClientSize(s, 60, 120);
  EXPECT_EQ(least.Height, 60 + 5 + 13 + 2 + 21 + 19);
  EXPECT_EQ(least.Width, 120 + 30);
  const TMainLayout l = LayoutMainWindow(least.Width, least.Height, s);
  EXPECT_EQ(l.History.Height, 60);
  EXPECT_EQ(l.Command.Width, 120);
}

}  // namespace
}  // namespace kovira::win
