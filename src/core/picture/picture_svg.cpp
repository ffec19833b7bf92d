/*
 * Builds the SVG text by appending one element for each plan item, in the plan's order, since SVG
 * paints later elements over earlier ones. Shapes and texts each have their own writer, and these
 * share the helpers for numbers, colours and opacity. Plan coordinates are written unshifted; the
 * viewBox moves the page to them. The item texts, the title and the font family pass through
 * SvgEscaped before they enter the document.
 */
#include "core/picture/picture_svg.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/views/visible_text.h"

namespace kovira {

namespace {

// The length of the well-formed UTF-8 character that text starts with that
// XML may hold, or 0.
std::size_t XmlCharLength(std::string_view text) {
  // The text must not be empty, because its first byte is read at once; the loop in SvgEscaped
  // sees to that.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (lead < 0x80) return 1;
  // C0 and C1 could only start overlong forms, and bytes from F5 up would lead past 10FFFF, so
  // none of them is a valid lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0Fu;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07u;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0u) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3Fu);
  }
  // The least code each length may carry, indexed by length, to refuse overlong forms: E0 80 80
  // decodes to 0, which is below 0x800.
  const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF) return 0;
  // Surrogates and the codes FFFE and FFFF are not XML characters, however well they are encoded.
  if ((code >= 0xD800 && code <= 0xDFFF) || code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

// A coordinate to a hundredth, the same in every locale.
std::string Num(double value) {
  // Rounding an infinity or a NaN to an integer has no defined value, so they are written as 0.
  if (!std::isfinite(value)) value = 0;
  // Working in whole hundredths avoids the locale's decimal sign: -3.456 becomes -346 and "-3.46",
  // 2.5 becomes "2.5", and 1.05 keeps its inner zero. A tiny negative such as -0.001 rounds to 0
  // and gets no minus sign.
  const long long hundredths = std::llround(value * 100);
  const unsigned long long magnitude =
      static_cast<unsigned long long>(hundredths < 0 ? -hundredths : hundredths);
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(magnitude / 100);
  const unsigned long long fraction = magnitude % 100;
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

std::string Colour(TRgb colour) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  for (const std::uint8_t part : {colour.R, colour.G, colour.B}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

// Alpha is left out of the "#rrggbb" colour and written as this separate attribute; 200 gives 200
// / 255, written "0.78". An opaque colour needs none, as 1 is SVG's default.
std::string Opacity(const char* name, TRgb colour) {
  if (colour.Alpha == 255) return {};
  return std::string(" ") + name + "=\"" + Num(colour.Alpha / 255.0) + "\"";
}

std::string PaintAttributes(const TPlanShape& shape) {
  std::string text;
  // An unfilled shape has to say "none", because SVG fills with black by default. A missing stroke
  // needs no word, as SVG draws none by default.
  if (shape.Filled)
    text += " fill=\"" + Colour(shape.Fill) + "\"" + Opacity("fill-opacity", shape.Fill);
  else
    text += " fill=\"none\"";
  if (!shape.Stroke.Visible()) return text;
  const TStroke& stroke = shape.Stroke;
  text += " stroke=\"" + Colour(stroke.Colour) + "\"" + Opacity("stroke-opacity", stroke.Colour) +
          " stroke-width=\"" + Num(stroke.Width) +
          "\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\"";
  const std::vector<double> dashes = DashPattern(stroke.Dash);
  if (!dashes.empty()) {
    text += " stroke-dasharray=\"";
    for (std::size_t i = 0; i < dashes.size(); ++i) {
      if (i > 0) text += ',';
      text += Num(dashes[i] * stroke.Width);
    }
    text += "\"";
  }
  return text;
}

std::string Point(TPointF p) {
  return Num(p.X) + " " + Num(p.Y);
}

std::string PathData(const TPlanShape& shape) {
  std::string d;
  for (const std::vector<TPointF>& path : shape.Paths) {
    // ArrowHead gives an empty path when base and tip coincide, and path[0] must not be read then.
    if (path.empty()) continue;
    d += (d.empty() ? "M" : " M") + Point(path[0]);
    if (shape.Kind == TPlanShape::TKind::Curves) {
      // Each step takes three points, so 7 points make two segments. Points left over that do not
      // complete a segment are not drawn.
      for (std::size_t i = 1; i + 2 < path.size(); i += 3)
        d += " C" + Point(path[i]) + " " + Point(path[i + 1]) + " " + Point(path[i + 2]);
    } else {
      for (std::size_t i = 1; i < path.size(); ++i) d += " L" + Point(path[i]);
      d += " Z";
    }
  }
  return d;
}

std::string ShapeElement(const TPlanShape& shape) {
  if (shape.Kind == TPlanShape::TKind::RoundedRect) {
    const TRectF& box = shape.Box;
    std::string text = "<rect x=\"" + Num(box.Left) + "\" y=\"" + Num(box.Top) + "\" width=\"" +
                       Num(box.Width) + "\" height=\"" + Num(box.Height) + "\"";
    if (shape.Radius > 0) text += " rx=\"" + Num(shape.Radius) + "\"";
    return text + PaintAttributes(shape) + "/>\n";
  }
  const std::string d = PathData(shape);
  // Nothing to draw gives no element, as for a kind without links in a crowded picture.
  if (d.empty()) return {};
  return "<path d=\"" + d + "\"" + PaintAttributes(shape) + "/>\n";
}

std::string TextElement(const TPlanText& text) {
  const TPointF centre = text.Box.Centre();
  // The anchor is the middle of the measured box, both ways. The font family is not repeated here;
  // it is inherited from the group that PictureSvg opens.
  std::string element = "<text x=\"" + Num(centre.X) + "\" y=\"" + Num(centre.Y) +
                        "\" text-anchor=\"middle\" dominant-baseline=\"central\" font-size=\"" +
                        std::to_string(text.Font.Size) + "\"";
  if (text.Font.Bold) element += " font-weight=\"bold\"";
  if (text.Font.Italic) element += " font-style=\"italic\"";
  element += " fill=\"" + Colour(text.Colour) + "\"" + Opacity("fill-opacity", text.Colour);
  return element + ">" + SvgEscaped(text.Text) + "</text>\n";
}

}  // namespace

std::string SvgEscaped(std::string_view utf8) {
  std::string escaped;
  escaped.reserve(utf8.size());
  ForEachVisiblePiece(utf8, [&](std::string_view piece) {
    while (!piece.empty()) {
      const std::size_t length = XmlCharLength(piece);
      if (length == 0) {
        escaped += '?';
        piece.remove_prefix(1);
        continue;
      }
      // Looking at the first byte is enough: the lead byte of a longer character is at least C2
      // and cannot equal one of these.
      switch (piece[0]) {
        case '&':
          escaped += "&amp;";
          break;
        case '<':
          escaped += "&lt;";
          break;
        case '>':
          escaped += "&gt;";
          break;
        case '"':
          escaped += "&quot;";
          break;
        case '\'':
          escaped += "&apos;";
          break;
        default:
          escaped.append(piece.substr(0, length));
      }
      piece.remove_prefix(length);
    }
  });
  return escaped;
}

std::string PictureSvg(const TPicturePlan& plan, const TSvgOptions& options) {
  const TRectF& area = plan.Area;
  // The viewBox has the same size as the page, so a plan unit is one SVG unit, and it starts at
  // the area's corner, which may be negative.
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
      Num(area.Width) + "\" height=\"" + Num(area.Height) + "\" viewBox=\"" + Num(area.Left) + " " +
      Num(area.Top) + " " + Num(area.Width) + " " + Num(area.Height) + "\">\n";
  svg += "<title>" + SvgEscaped(options.Title) + "</title>\n";
  // The white page is written before the items so that it lies under them; without it the
  // background would be transparent.
  svg += "<rect x=\"" + Num(area.Left) + "\" y=\"" + Num(area.Top) + "\" width=\"" +
         Num(area.Width) + "\" height=\"" + Num(area.Height) + "\" fill=\"#ffffff\"/>\n";
  svg += "<g font-family=\"" + SvgEscaped(options.FontFamily) + "\">\n";
  for (const TPlanItem& item : plan.Items) {
    if (const auto* shape = std::get_if<TPlanShape>(&item.What))
      svg += ShapeElement(*shape);
    else if (const auto* text = std::get_if<TPlanText>(&item.What))
      svg += TextElement(*text);
  }
  svg += "</g>\n</svg>\n";
  return svg;
}

}  // namespace kovira
