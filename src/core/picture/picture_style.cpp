/*
 * Maps a link's kind and its emphasis to colours, widths, dashes and arrowhead geometry. Colours
 * and line styles come from LinkStyle as text and are converted here. Emphasis replaces the colour
 * and widens the line but leaves the dash, so the kind stays recognisable.
 */
#include "core/picture/picture_style.h"

#include "core/model/knowledge_base.h"
#include "core/views/network_dot.h"

namespace kovira {

namespace {

constexpr double kArrowHalfWidth = 4;

// Returns -1 for anything but a hexadecimal digit, which makes ColourFromHex fall back to black.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

TRgb LinkColour(std::uint8_t kind, bool emphasised) {
  return ColourFromHex(emphasised ? kHighlightColor : LinkStyle(kind).Color);
}

}  // namespace

TRgb ColourFromHex(std::string_view hex) {
  if (hex.size() != 7 || hex[0] != '#') return kBlack;
  std::uint8_t parts[3] = {};
  // Part i takes the digits at 1 + 2i and 2 + 2i, after the "#": "#ff8000" gives 255, 128, 0.
  for (int i = 0; i < 3; ++i) {
    const int high = HexDigit(hex[static_cast<std::size_t>(1 + 2 * i)]);
    const int low = HexDigit(hex[static_cast<std::size_t>(2 + 2 * i)]);
    if (high < 0 || low < 0) return kBlack;
    parts[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return {parts[0], parts[1], parts[2]};
}

std::vector<double> DashPattern(TDash dash) {
  switch (dash) {
    case TDash::Dashed:
      return {4, 2};
    case TDash::Dotted:
      return {1, 2};
    case TDash::Solid:
      break;
  }
  return {};
}

TStroke LinkStroke(std::uint8_t kind, bool emphasised) {
  return {LinkColour(kind, emphasised), emphasised ? 3.0 : 1.2,
          LinkStyle(kind).LineStyle == "dashed" ? TDash::Dashed : TDash::Solid};
}

TStroke ArrowStroke(std::uint8_t kind, bool emphasised) {
  return {LinkColour(kind, emphasised), emphasised ? 2.0 : 1.2, TDash::Solid};
}

TRgb ArrowFill(std::uint8_t kind, bool emphasised) {
  // An "empty" head stays white when emphasised; only its outline changes colour.
  return LinkStyle(kind).ArrowHead == "empty" ? kWhite : LinkColour(kind, emphasised);
}

std::vector<TPointF> ArrowHead(TPointF base, TPointF tip) {
  const double length = Distance(base, tip);
  // Keeps the division by the length below from dividing by zero.
  if (length <= 0) return {};
  // The direction turned by a right angle and scaled to 4: from (0,0) to (0,10) it is (-4,0), so
  // the base corners are (-4,0) and (4,0).
  const TPointF normal = TPointF{-(tip.Y - base.Y), tip.X - base.X} / length * kArrowHalfWidth;
  return {tip, base + normal, base - normal};
}

TStroke NodeStroke(bool freeSlot, bool emphasised) {
  return {emphasised ? ColourFromHex(kHighlightColor) : kBlack, emphasised ? 2.5 : 1.0,
          freeSlot ? TDash::Dotted : TDash::Solid};
}

TRgb NodeFill(bool emphasised) {
  return emphasised ? ColourFromHex(kHighlightFill) : kWhite;
}

}  // namespace kovira
