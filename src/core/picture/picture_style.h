#pragma once
// How the picture of the network draws its parts, as plain values that any
// front end can turn into its own pens: the colours, dashes and widths of
// the links by kind, their arrowheads, the boxes of the names and the red
// emphasis of a search. The network and its legend both draw with these, so
// the legend cannot drift from what it explains.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/picture/geometry.h"

namespace kovira {

struct TRgb {
  std::uint8_t R = 0, G = 0, B = 0;
  std::uint8_t Alpha = 255;  // 255 opaque
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

inline constexpr TRgb kWhite{255, 255, 255};
inline constexpr TRgb kBlack{0, 0, 0};

// "#rrggbb"; black when it is not such a colour.
TRgb ColourFromHex(std::string_view hex);

enum class TDash : std::uint8_t { Solid, Dashed, Dotted };
// Dash and gap lengths in times the line's width, as the desktop's pens
// draw them: 4 on 2 off for a dashed line, 1 on 2 off for a dotted one;
// empty for a solid line.
std::vector<double> DashPattern(TDash dash);

// A line: no line at all when Width is 0. Ends and corners are square and
// bevelled.
struct TStroke {
  TRgb Colour;
  double Width = 0;
  TDash Dash = TDash::Solid;
  bool Visible() const { return Width > 0; }
  friend bool operator==(const TStroke&, const TStroke&) = default;
};

// A link of this kind, emphasised or not, and its arrowhead's outline.
TStroke LinkStroke(std::uint8_t kind, bool emphasised);
TStroke ArrowStroke(std::uint8_t kind, bool emphasised);
// An open (white) arrowhead for instance and subclass links, a filled one for slots.
TRgb ArrowFill(std::uint8_t kind, bool emphasised);
// The arrowhead from the end of a curve to its tip: the tip, then the two
// corners at the base. Empty when base and tip are one point.
std::vector<TPointF> ArrowHead(TPointF base, TPointF tip);

// A name's box: rounded by kNodeCornerRadius; dotted for a free slot that a
// link names; red on light red when emphasised.
inline constexpr double kNodeCornerRadius = 5;
TStroke NodeStroke(bool freeSlot, bool emphasised);
TRgb NodeFill(bool emphasised);

}  // namespace kovira
