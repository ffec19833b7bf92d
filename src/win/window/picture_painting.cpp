/*
 * Turns a picture plan into GDI+ calls, onto a given graphics or into a PNG held in memory.
 * DrawPlan takes the items in order, so later ones cover earlier ones: a shape becomes one path, a
 * text is drawn with a font from TPlanFonts. Measuring uses the same fonts, text format and
 * rendering hint as drawing, which is why a box sized from Measure fits its text. PlanPng runs
 * DrawPlan on a bitmap and encodes that through a memory stream.
 */
#include "win/window/picture_painting.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "win/window/common/wide_text.h"

namespace kovira::win {

namespace {

using namespace Gdiplus;

constexpr double kLargestPngSide = 16000;  // a bigger image would take far too much memory

Color ToColor(TRgb c) {
  return Color(c.Alpha, c.R, c.G, c.B);
}

PointF ToPoint(TPointF p) {
  return PointF(static_cast<REAL>(p.X), static_cast<REAL>(p.Y));
}

std::unique_ptr<Pen> MakePen(const TStroke& stroke) {
  auto pen = std::make_unique<Pen>(ToColor(stroke.Colour), static_cast<REAL>(stroke.Width));
  pen->SetLineJoin(LineJoinBevel);
  pen->SetStartCap(LineCapFlat);
  pen->SetEndCap(LineCapFlat);
  const std::vector<double> dashes = DashPattern(stroke.Dash);
  // GDI+ refuses an empty pattern, so the pen stays solid then. The lengths count in pen widths: a
  // dash of 3 with a pen of width 2 is 6 units long.
  if (!dashes.empty()) {
    std::vector<REAL> pattern(dashes.begin(), dashes.end());
    pen->SetDashPattern(pattern.data(), static_cast<INT>(pattern.size()));
  }
  return pen;
}

void AddRoundedRect(GraphicsPath& path, const TRectF& box, double radius) {
  const REAL x = static_cast<REAL>(box.Left), y = static_cast<REAL>(box.Top);
  const REAL w = static_cast<REAL>(box.Width), h = static_cast<REAL>(box.Height);
  // At most half of the shorter side, or the arcs would overlap: a box 40 by 10 with radius 8 gets
  // 5, and its ends become half circles.
  const REAL r = static_cast<REAL>(std::min({radius, box.Width / 2, box.Height / 2}));
  if (r <= 0) {
    path.AddRectangle(RectF(x, y, w, h));
    return;
  }
  const REAL d = 2 * r;
  // Angles run clockwise from the x axis, so 180 to 270 is the upper left corner. The path joins
  // one arc to the next with a straight side, and CloseFigure adds the left one.
  path.AddArc(x, y, d, d, 180, 90);
  path.AddArc(x + w - d, y, d, d, 270, 90);
  path.AddArc(x + w - d, y + h - d, d, d, 0, 90);
  path.AddArc(x, y + h - d, d, d, 90, 90);
  path.CloseFigure();
}

void BuildPath(GraphicsPath& path, const TPlanShape& shape) {
  switch (shape.Kind) {
    case TPlanShape::TKind::RoundedRect:
      AddRoundedRect(path, shape.Box, shape.Radius);
      break;
    case TPlanShape::TKind::Polygons:
      for (const std::vector<TPointF>& points : shape.Paths) {
        if (points.size() < 2) continue;
        std::vector<PointF> corners;
        for (const TPointF& p : points) corners.push_back(ToPoint(p));
        path.StartFigure();
        path.AddPolygon(corners.data(), static_cast<INT>(corners.size()));
      }
      break;
    case TPlanShape::TKind::Curves:
      for (const std::vector<TPointF>& points : shape.Paths) {
        if (points.size() < 4) continue;
        std::vector<PointF> chain;
        // A start, then three points a segment.
        const std::size_t used = 1 + (points.size() - 1) / 3 * 3;
        // Nine points give 1 + 8 / 3 * 3 = 7, two segments, and the last two points are left out:
        // AddBeziers accepts only a count of that form.
        for (std::size_t i = 0; i < used; ++i) chain.push_back(ToPoint(points[i]));
        // Without a new figure, a line would join this chain to the end of the one before.
        path.StartFigure();
        path.AddBeziers(chain.data(), static_cast<INT>(chain.size()));
      }
      break;
  }
}

void DrawShape(Graphics& graphics, const TPlanShape& shape) {
  GraphicsPath path;
  BuildPath(path, shape);
  if (shape.Filled) {
    SolidBrush fill(ToColor(shape.Fill));
    graphics.FillPath(&fill, &path);
  }
  // After the fill, which would otherwise cover the inner half of the outline.
  if (shape.Stroke.Visible()) graphics.DrawPath(MakePen(shape.Stroke).get(), &path);
}

// Made at the first call, which needs GDI+ already started; both callers hold a font by then, and
// that implies it.
const StringFormat* TextFormat() {
  // Typographic: no padding before the text, so that it starts where it
  // was measured to start.
  static StringFormat format(StringFormat::GenericTypographic());
  static const bool ready = [] {
    format.SetFormatFlags(format.GetFormatFlags() | StringFormatFlagsNoWrap |
                          StringFormatFlagsMeasureTrailingSpaces);
    return true;
  }();
  (void)ready;
  return &format;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the measurer
// goes before the bitmap it stands on.
struct TPlanFonts::TState {
  std::wstring Family;
  std::unique_ptr<FontFamily> Face;
  std::map<std::tuple<int, bool, bool>, std::unique_ptr<Font>> Fonts;
  // Measured without a window: on a small bitmap.
  std::unique_ptr<Bitmap> Sheet;
  std::unique_ptr<Graphics> Measurer;
};

// An early return leaves Face null, the one sign that Get and Measure go by; the measurer is made
// only when there is a face.
TPlanFonts::TPlanFonts(std::wstring family) : State(std::make_unique<TState>()) {
  State->Family = std::move(family);
  if (!GdiplusReady()) return;
  State->Face = FindFontFamily(State->Family);
  if (State->Face == nullptr) return;
  State->Sheet = std::make_unique<Bitmap>(1, 1, PixelFormat32bppARGB);
  State->Measurer = std::make_unique<Graphics>(State->Sheet.get());
  State->Measurer->SetTextRenderingHint(TextRenderingHintAntiAlias);
}

TPlanFonts::~TPlanFonts() = default;

// The font belongs to the map and lives as long as this object, so callers must not delete it.
// Null means that no family was found. Sizes below 1 share the one-pixel size but keep entries of
// their own.
Font* TPlanFonts::Get(const TFontSpec& spec) {
  if (State->Face == nullptr) return nullptr;
  const auto key = std::make_tuple(spec.Size, spec.Bold, spec.Italic);
  auto found = State->Fonts.find(key);
  if (found == State->Fonts.end()) {
    const INT style = (spec.Bold ? FontStyleBold : 0) | (spec.Italic ? FontStyleItalic : 0);
    found = State->Fonts
                .emplace(key, std::make_unique<Font>(State->Face.get(),
                                                     static_cast<REAL>(std::max(1, spec.Size)),
                                                     style, UnitPixel))
                .first;
  }
  return found->second.get();
}

TSizeF TPlanFonts::Measure(std::string_view utf8, const TFontSpec& spec) {
  Font* font = Get(spec);
  const std::wstring text = WideFromUtf8(utf8);
  if (font == nullptr) {
    // Nothing can be drawn either; a rough size keeps the layout sound.
    return TSizeF{0.6 * spec.Size * static_cast<double>(text.size()), 1.2 * spec.Size};
  }
  // Stays zero for an empty text, which thus has no width but still a full line height.
  RectF bounds;
  if (!text.empty())
    State->Measurer->MeasureString(text.c_str(), static_cast<INT>(text.size()), font, PointF(0, 0),
                                   TextFormat(), &bounds);
  const INT style = font->GetStyle();
  const double em = State->Face->GetEmHeight(style);
  // Taken from the family's metrics and not from the text, so that it is equal for all texts in
  // one font: at size 12, with an em of 2000, ascent 1800 and descent 500, it is 12 * 2300 / 2000
  // = 13.8.
  const double height =
      em > 0 ? font->GetSize() *
                   (State->Face->GetCellAscent(style) + State->Face->GetCellDescent(style)) / em
             : font->GetSize();
  return TSizeF{bounds.Width, height};
}

// The returned function holds its own share of the fonts, so it may outlive the caller's pointer.
TTextMeasure PlanTextMeasure(const std::shared_ptr<TPlanFonts>& fonts) {
  return
      [fonts](std::string_view utf8, const TFontSpec& spec) { return fonts->Measure(utf8, spec); };
}

void DrawPlan(Graphics& graphics, const TPicturePlan& plan, TPlanFonts& fonts) {
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.SetPixelOffsetMode(PixelOffsetModeHalf);
  graphics.SetTextRenderingHint(TextRenderingHintAntiAlias);
  for (const TPlanItem& item : plan.Items) {
    if (const auto* shape = std::get_if<TPlanShape>(&item.What)) {
      DrawShape(graphics, *shape);
      continue;
    }
    const TPlanText& text = std::get<TPlanText>(item.What);
    Font* font = fonts.Get(text.Font);
    // Without a font the text is left out, and the shapes are still drawn.
    if (font == nullptr) continue;
    const std::wstring wide = WideFromUtf8(text.Text);
    SolidBrush ink(ToColor(text.Colour));
    graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), font,
                        ToPoint(text.Box.TopLeft()), TextFormat(), &ink);
  }
}

namespace {

std::optional<CLSID> PngEncoder() {
  UINT count = 0, bytes = 0;
  if (GetImageEncodersSize(&count, &bytes) != Ok || bytes == 0) return std::nullopt;
  // Sized in bytes, not in entries: the strings that the entries point to lie in the same block,
  // after them. The CLSID is returned by value, as the block goes with this function.
  std::vector<unsigned char> room(bytes);
  auto* encoders = reinterpret_cast<ImageCodecInfo*>(room.data());
  if (GetImageEncoders(count, bytes, encoders) != Ok) return std::nullopt;
  for (UINT i = 0; i < count; ++i)
    if (std::wstring_view(encoders[i].MimeType) == L"image/png") return encoders[i].Clsid;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PlanPng(const TPicturePlan& plan, TPlanFonts& fonts, double scale) {
  if (!GdiplusReady()) return std::nullopt;
  const std::optional<CLSID> encoder = PngEncoder();
  if (!encoder) return std::nullopt;
  const TRectF area = plan.Area;
  const double longest = std::max(area.Width, area.Height);
  // An area of 8000 by 3000 at scale 4 would be 32000 wide, so the scale drops to 2 and the image
  // is 16000 by 6000. An empty area never gets to the division, and the sides below are at least
  // 1.
  if (longest * scale > kLargestPngSide) scale = kLargestPngSide / longest;
  const INT width = std::max(1, static_cast<INT>(std::ceil(area.Width * scale)));
  const INT height = std::max(1, static_cast<INT>(std::ceil(area.Height * scale)));
  Bitmap image(width, height, PixelFormat32bppARGB);
  if (image.GetLastStatus() != Ok) return std::nullopt;
  {
    // Ends with this block, so that the drawing is complete before the image is saved.
    Graphics graphics(&image);
    graphics.Clear(Color(255, 255, 255, 255));
    graphics.ScaleTransform(static_cast<REAL>(scale), static_cast<REAL>(scale));
    // Each call is put before the transform already set, so points are first moved, then scaled:
    // at scale 2, a point 10 units right of area.Left lands on pixel 20.
    graphics.TranslateTransform(static_cast<REAL>(-area.Left), static_cast<REAL>(-area.Top));
    DrawPlan(graphics, plan, fonts);
  }
  IStream* stream = nullptr;
  // TRUE ties the memory to the stream: the last Release frees it, so the bytes must be copied out
  // before that.
  if (CreateStreamOnHGlobal(nullptr, TRUE, &stream) != S_OK) return std::nullopt;
  std::optional<std::string> png;
  if (image.Save(stream, &*encoder, nullptr) == Ok) {
    HGLOBAL memory = nullptr;
    STATSTG about{};
    if (GetHGlobalFromStream(stream, &memory) == S_OK &&
        stream->Stat(&about, STATFLAG_NONAME) == S_OK) {
      const void* bytes = GlobalLock(memory);
      if (bytes != nullptr) {
        // The length comes from the stream, since the memory block may be larger than what was
        // written to it.
        png.emplace(static_cast<const char*>(bytes),
                    static_cast<std::size_t>(about.cbSize.QuadPart));
        GlobalUnlock(memory);
      }
    }
  }
  stream->Release();
  return png;
}

}  // namespace kovira::win
