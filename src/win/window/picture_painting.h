#pragma once
// The picture plan drawn with GDI+: antialiased lines and Bezier curves,
// dashes, rounded boxes, and the texts in a family of the system's (the
// message font's), measured in the same family so that the boxes fit them.
// Also the plan as a PNG image, encoded in memory.

#include <memory>
#include <optional>
#include <string>

#include "core/picture/picture_fonts.h"
#include "core/picture/picture_plan.h"
#include "win/window/picture_gdiplus.h"

namespace kovira::win {

// The fonts of the picture in one family, made as they are first asked for.
class TPlanFonts {
 public:
  explicit TPlanFonts(std::wstring family);
  ~TPlanFonts();
  TPlanFonts(const TPlanFonts&) = delete;
  TPlanFonts& operator=(const TPlanFonts&) = delete;

  Gdiplus::Font* Get(const TFontSpec& spec);
  // A one-line text's advance and the font's line height (TTextMeasure).
  TSizeF Measure(std::string_view utf8, const TFontSpec& spec);

 private:
  struct TState;
  std::unique_ptr<TState> State;
};

// A measure for the core's layout and plan; it shares fonts.
TTextMeasure PlanTextMeasure(const std::shared_ptr<TPlanFonts>& fonts);

// Draws the plan into graphics, whose transform maps the plan's units.
void DrawPlan(Gdiplus::Graphics& graphics, const TPicturePlan& plan, TPlanFonts& fonts);

// The plan as PNG bytes, scale pixels per unit (less for a huge picture);
// nothing when it could not be drawn or encoded.
std::optional<std::string> PlanPng(const TPicturePlan& plan, TPlanFonts& fonts, double scale);

}  // namespace kovira::win
