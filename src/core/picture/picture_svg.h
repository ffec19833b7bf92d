#pragma once
// Writes a picture plan as an SVG document: plain text, the page the plan's
// area, the title and every text escaped for XML, and control characters
// (which XML cannot hold) written as "?".

#include <string>
#include <string_view>

#include "core/picture/picture_plan.h"

namespace kovira {

struct TSvgOptions {
  std::string Title = "Network";  // UTF-8
  // The family the texts ask for; a viewer without it takes its own sans
  // serif. The texts are centred on where the plan puts them, so a viewer's
  // font that is a little wider or narrower still fits its box.
  std::string FontFamily = "sans-serif";
};

std::string PictureSvg(const TPicturePlan& plan, const TSvgOptions& options = {});

// Text for XML character data and attribute values: & < > " ' escaped,
// control characters (C0 but tab, DEL, C1) and bytes that are not UTF-8 as "?".
std::string SvgEscaped(std::string_view utf8);

}  // namespace kovira
