#pragma once
// The main window's place kept between runs: its normal rectangle (also
// while it is maximized) and whether it was maximized, as the text
// "left top right bottom" and a flag. Put back whole on a screen that is
// still there; a place on no screen left is forgotten.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira::win {

struct TPlaceRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TPlaceRect&, const TPlaceRect&) = default;
};

std::string FormatPlace(const TPlaceRect& place);
// Nothing for a text that is not four whole numbers making a rectangle
// of some size.
std::optional<TPlaceRect> ParsePlace(std::string_view text);

// Where a kept rectangle goes now: onto the work area that holds most of
// it, moved and made smaller until it lies whole within it (no smaller than
// least). Nothing when no work area holds any of it.
std::optional<TPlaceRect> PlaceOnScreens(const TPlaceRect& kept,
                                         const std::vector<TPlaceRect>& workAreas, int leastWidth,
                                         int leastHeight);

}  // namespace kovira::win
