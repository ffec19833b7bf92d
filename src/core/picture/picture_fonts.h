#pragma once
// The fonts of the picture of the network. Names are drawn at the front
// end's size for them (its pixels at the picture's 100%, 12 at 96 DPI); the
// other texts follow from it, so that every front end draws them alike.
// Texts are measured by the front end, in its own font of that size: the
// picture asks through a TTextMeasure.

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/picture/geometry.h"

namespace kovira {

enum class TTextStyle : std::uint8_t {
  Name,           // in a node's box
  Label,          // a slot link's slot name: italic
  Legend,         // the legend's lines: a little smaller than the names
  LegendLabel,    // the slot name on the legend's sample: smaller, italic
  StartHint,      // an empty network's first line: larger, bold
  StartHintMore,  // and its second
  Note,           // a crowded picture's note
};

struct TFontSpec {
  int Size = 12;  // the height of the font's em, in the picture's units
  bool Bold = false;
  bool Italic = false;
  friend bool operator==(const TFontSpec&, const TFontSpec&) = default;
};

TFontSpec PictureFont(TTextStyle style, int nameSize);

// A one-line UTF-8 text's advance (width) and the font's line height
// (ascent and descent), in the picture's units.
using TTextMeasure = std::function<TSizeF(std::string_view utf8, const TFontSpec& font)>;

}  // namespace kovira
