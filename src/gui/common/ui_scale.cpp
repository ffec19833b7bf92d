/*
 * Derives one font size and one growth factor from the application's font, then applies the factor
 * to designed lengths. WindowScale converts the font to pixels, and the constructor decides
 * whether it is large enough to matter.
 */
#include "gui/common/ui_scale.h"

#include <QApplication>
#include <QScreen>
#include <cmath>

namespace kovira {

namespace {

// A desktop font of 10 points, computed in any order, counts as usual.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

// 13.33 pixels gives font 11 and factor 1; 16 pixels gives font 16 and factor 16/11. Pixels must
// stay declared before ScaleFactor, which is computed from it.
TUiScale::TUiScale(double desktopFontPixels)
    : Pixels(desktopFontPixels > kUsualFontPixels + kRoundingSlack
                 ? static_cast<int>(std::lround(desktopFontPixels))
                 : kDesignFontPixels),
      ScaleFactor(static_cast<double>(Pixels) / kDesignFontPixels) {}

TUiScale WindowScale() {
  const QFont font = QApplication::font();
  // Qt gives -1 here for a font set in points, which is converted below: 12 points at 96 dpi make
  // 16 pixels.
  if (font.pixelSize() > 0) return TUiScale(font.pixelSize());
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
  return TUiScale(font.pointSizeF() * dpi / 72.0);
}

int TUiScale::Px(int designed) const {
  return static_cast<int>(std::lround(designed * ScaleFactor));
}

QSize TUiScale::Size(int width, int height) const {
  return QSize(Px(width), Px(height));
}

QRect TUiScale::Rect(int left, int top, int width, int height) const {
  const int l = Px(left), t = Px(top);
  // At factor 16/11, left 1 and width 1 give edges 1 and 3, so a neighbour designed at 2 starts at
  // 3 and still touches.
  return QRect(l, t, Px(left + width) - l, Px(top + height) - t);
}

QFont TUiScale::Font() const {
  QFont font = QApplication::font();
  font.setPixelSize(Pixels);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace kovira
