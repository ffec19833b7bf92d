#include "core/picture/picture_fonts.h"

#include <algorithm>

namespace kovira {

TFontSpec PictureFont(TTextStyle style, int nameSize) {
  // The legend explains and the network is shown: its text is a little smaller.
  const int legend = std::max(8, nameSize * 5 / 6);
  switch (style) {
    case TTextStyle::Label:
      return {nameSize, false, true};
    case TTextStyle::Legend:
      return {legend, false, false};
    case TTextStyle::LegendLabel:
      return {legend, false, true};
    case TTextStyle::StartHint:
      return {nameSize > 0 ? nameSize * 3 / 2 : 18, true, false};
    case TTextStyle::Name:
    case TTextStyle::StartHintMore:
    case TTextStyle::Note:
      break;
  }
  return {nameSize, false, false};
}

}  // namespace kovira
