#include "win/window/logic/picture_zoom.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

const TSizeF kRoom{800, 600};

TEST(PictureZoom, FitEnlargesASmallPictureOnlySoFarAndShrinksALargeOne) {
  struct TCase {
    TSizeF Area;
    double Expected;
  };
  const TCase cases[] = {
      {{100, 100}, TPictureZoom::kMaxFitZoom},  // would be 6x: names no larger than 2.5x
      {{1600, 600}, 0.5},                       // the wider side decides
      {{400, 1200}, 0.5},
      {{400000, 10}, TPictureZoom::kMinZoom},  // never below the least zoom
  };
  for (const TCase& c : cases) {
    TPictureZoom zoom;
    zoom.Fit(c.Area, kRoom);
    EXPECT_DOUBLE_EQ(zoom.Zoom(), c.Expected) << c.Area.Width << "x" << c.Area.Height;
    EXPECT_TRUE(zoom.Fitted());
  }
}

TEST(PictureZoom, AZoomByHandIsKeptAcrossRedrawsUntilTheNextFit) {
  TPictureZoom zoom;
  zoom.Fit({1600, 1200}, kRoom);
  zoom.ZoomIn();
  EXPECT_FALSE(zoom.Fitted());
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 0.5 * TPictureZoom::kStep);
  zoom.Refit({3200, 2400}, kRoom);  // a new picture, a resized window
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 0.5 * TPictureZoom::kStep);
  zoom.Fit({3200, 2400}, kRoom);
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 0.25);
  zoom.Refit({1600, 1200}, kRoom);  // fitted: it follows the picture
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 0.5);
}

TEST(PictureZoom, ZoomByHandStaysWithinItsBoundsAroundTheBase) {
  TPictureZoom zoom;
  zoom.SetBase(2.0, false, {100, 100}, kRoom);
  for (int i = 0; i < 50; ++i) zoom.ZoomIn();
  EXPECT_DOUBLE_EQ(zoom.Zoom(), TPictureZoom::kMaxZoom * 2.0);
  for (int i = 0; i < 100; ++i) zoom.ZoomOut();
  EXPECT_DOUBLE_EQ(zoom.Zoom(), TPictureZoom::kMinZoom * 2.0);
}

TEST(PictureZoom, ABaseThatIsNeverGoneBelowShowsALargePictureAtItsHundredPercent) {
  TPictureZoom zoom;
  zoom.SetBase(1.5, true, {4000, 3000}, kRoom);
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 1.5);
  EXPECT_TRUE(zoom.Fitted());
  // A zoom by hand keeps its size against the new base.
  zoom.ZoomIn();
  zoom.SetBase(3.0, true, {4000, 3000}, kRoom);
  EXPECT_DOUBLE_EQ(zoom.Zoom(), 3.0 * TPictureZoom::kStep);
}

TEST(PictureZoom, ShowReadableFitsUnlessTheNamesWouldBeTooSmall) {
  TPictureZoom small;
  small.ShowReadable({1000, 700}, kRoom);
  EXPECT_TRUE(small.Fitted());
  EXPECT_DOUBLE_EQ(small.Zoom(), 0.8);

  TPictureZoom large;
  large.ShowReadable({8000, 6000}, kRoom);
  EXPECT_FALSE(large.Fitted());
  EXPECT_DOUBLE_EQ(large.Zoom(), TPictureZoom::kReadableZoom);
}

TEST(PictureScroll, AZoomKeepsThePointUnderTheMouseAndStaysInRange) {
  // At 1x, view pixel 100 of a view scrolled to 300 shows picture point 400;
  // at 2x that point is at 800, so the view scrolls to 700.
  EXPECT_EQ(ScrollKeepingPoint(300, 100, 1.0, 2.0, 4000, 500), 700);
  // Zoomed out so far that the page fits: no scrolling at all.
  EXPECT_EQ(ScrollKeepingPoint(300, 100, 1.0, 0.1, 200, 500), 0);
  // Not beyond the end of the page.
  EXPECT_EQ(ScrollKeepingPoint(3000, 400, 1.0, 1.25, 1250, 500), 750);

  EXPECT_EQ(ScrollLimit(1250.2, 500), 751);
  EXPECT_EQ(ScrollLimit(300, 500), 0);
  EXPECT_EQ(PageOffset(300, 500), 100);  // a small page stands in the middle
  EXPECT_EQ(PageOffset(900, 500), 0);
}

}  // namespace
}  // namespace kovira::win
