#pragma once
// The legend of the picture: a sample of each kind of link, drawn as the
// network draws it, with a sentence that makes such a link, and a sample of
// the red emphasis of the last question's search. It is part of the plan,
// so it is on screen and in every saved picture alike.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/picture/picture_plan.h"

namespace kovira {

struct TLegendLine {
  enum class TSample : std::uint8_t { Link, Search, FreeSlot };
  TSample Sample;
  std::uint8_t Kind;  // of the sample link
  std::string_view Text;
};

// The lines, top down; freeSlots: the picture has stand-ins for free slots,
// which get a line of their own.
std::vector<TLegendLine> LegendLines(bool freeSlots);

// Adds the legend to the plan with its lower left corner at bottomLeft and
// returns the area it takes.
TRectF AddLegend(TPicturePlan& plan, TPointF bottomLeft, int nameSize, const TTextMeasure& measure,
                 bool freeSlots);

}  // namespace kovira
