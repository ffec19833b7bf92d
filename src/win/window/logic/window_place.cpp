/*
 * Writes a window's rectangle as text, reads it back and fits it onto the work areas given.
 * PlaceOnScreens picks the area with the largest overlap and then runs FitSpan once for each axis.
 */
#include "win/window/logic/window_place.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kovira::win {

namespace {

std::int64_t OverlapArea(const TPlaceRect& a, const TPlaceRect& b) {
  // Widened before subtracting, since the difference of two ints, and the product below, may not
  // fit an int. Rectangles that only touch have no overlap.
  const std::int64_t w = std::int64_t{std::min(a.Right, b.Right)} - std::max(a.Left, b.Left);
  const std::int64_t h = std::int64_t{std::min(a.Bottom, b.Bottom)} - std::max(a.Top, b.Top);
  return w > 0 && h > 0 ? w * h : 0;
}

// Moves [low, high) inside [from, to), shrinking it when it is longer.
void FitSpan(int& low, int& high, int from, int to, int least) {
  const int length = std::max(std::min(high - low, to - from), std::min(least, to - from));
  // The length is at most the room, so moving low down in the second step cannot take it below
  // from. In [0, 100) a span of 90 to 150 with a least of 20 keeps its length 60 and becomes 40 to
  // 100.
  if (low < from) low = from;
  if (low + length > to) low = to - length;
  high = low + length;
}

}  // namespace

std::string FormatPlace(const TPlaceRect& p) {
  return std::to_string(p.Left) + " " + std::to_string(p.Top) + " " + std::to_string(p.Right) +
         " " + std::to_string(p.Bottom);
}

std::optional<TPlaceRect> ParsePlace(std::string_view text) {
  int values[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int& value : values) {
    while (at != end && *at == ' ') ++at;
    // from_chars does not skip blanks itself, and a number too large for an int is an error here.
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  while (at != end && *at == ' ') ++at;
  if (at != end) return std::nullopt;
  const TPlaceRect place{values[0], values[1], values[2], values[3]};
  // A size beyond any screen is a file edited by hand.
  constexpr int kLargest = 1 << 20;
  if (place.Width() <= 0 || place.Height() <= 0 || place.Width() > kLargest ||
      place.Height() > kLargest)
    return std::nullopt;
  return place;
}

std::optional<TPlaceRect> PlaceOnScreens(const TPlaceRect& kept,
                                         const std::vector<TPlaceRect>& workAreas, int leastWidth,
                                         int leastHeight) {
  const TPlaceRect* best = nullptr;
  // From 0 and with a strict comparison, an area without overlap is never chosen, and of two equal
  // ones the earlier stays.
  std::int64_t bestArea = 0;
  for (const TPlaceRect& area : workAreas)
    if (const std::int64_t overlap = OverlapArea(area, kept); overlap > bestArea) {
      best = &area;
      bestArea = overlap;
    }
  if (best == nullptr) return std::nullopt;
  TPlaceRect placed = kept;
  FitSpan(placed.Left, placed.Right, best->Left, best->Right, leastWidth);
  FitSpan(placed.Top, placed.Bottom, best->Top, best->Bottom, leastHeight);
  return placed;
}

}  // namespace kovira::win
