#pragma once
// How large the windows are drawn. They are laid out in pixels for an
// 11-pixel font. A desktop font no larger than the usual 10 points (at 96
// dots per inch, 13 1/3 pixels) keeps that font and every described size and
// position exactly. A larger desktop font is taken as it is, and every
// designed size and position grows by the same factor, so that a class can
// read the windows from the back of the room. A display scale factor
// (QT_SCALE_FACTOR, QT_FONT_DPI, a high-density screen) is applied by Qt
// itself to fonts and pixels alike and needs nothing here.

#include <QFont>
#include <QRect>
#include <QSize>

namespace kovira {

class TUiScale {
 public:
  static constexpr int kDesignFontPixels = 11;
  // The largest desktop font that keeps the windows as designed: 10 points.
  static constexpr double kUsualFontPixels = 10.0 * 96.0 / 72.0;

  // desktopFontPixels: the size of the desktop's ordinary font in pixels.
  explicit TUiScale(double desktopFontPixels = kDesignFontPixels);

  double Factor() const { return ScaleFactor; }
  int FontPixels() const { return Pixels; }
  // A designed length, grown by the factor and rounded.
  int Px(int designed) const;
  QSize Size(int width, int height) const;
  // A designed rectangle whose edges are grown: rectangles that touch or
  // keep apart as designed still do after rounding.
  QRect Rect(int left, int top, int width, int height) const;
  // The windows' font: the platform's ordinary face at FontPixels.
  QFont Font() const;

 private:
  int Pixels;
  double ScaleFactor;
};

// The scale of the windows made now, from the application's font as the
// desktop or the user has set it.
TUiScale WindowScale();

}  // namespace kovira
