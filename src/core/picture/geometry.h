#pragma once
// Plain geometry of the picture of the network, in points with y growing
// downwards: no toolkit's types, so that every front end reads the same
// layout. A rectangle of no width and no height is "null" and is ignored
// when rectangles are united, so that a sum can start from nothing.

#include <algorithm>
#include <cmath>

namespace kovira {

struct TPointF {
  double X = 0;
  double Y = 0;
  friend bool operator==(const TPointF&, const TPointF&) = default;
};

inline TPointF operator+(TPointF a, TPointF b) {
  return {a.X + b.X, a.Y + b.Y};
}
inline TPointF operator-(TPointF a, TPointF b) {
  return {a.X - b.X, a.Y - b.Y};
}
inline TPointF operator*(TPointF a, double k) {
  return {a.X * k, a.Y * k};
}
inline TPointF operator/(TPointF a, double k) {
  return {a.X / k, a.Y / k};
}
inline double Distance(TPointF a, TPointF b) {
  return std::hypot(b.X - a.X, b.Y - a.Y);
}

struct TSizeF {
  double Width = 0;
  double Height = 0;
  friend bool operator==(const TSizeF&, const TSizeF&) = default;
};

struct TRectF {
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

  static TRectF At(TPointF topLeft, TSizeF size) {
    return {topLeft.X, topLeft.Y, size.Width, size.Height};
  }
  // The rectangle of this size centred on centre.
  static TRectF Around(TPointF centre, TSizeF size) {
    return {centre.X - size.Width / 2, centre.Y - size.Height / 2, size.Width, size.Height};
  }
  double Right() const { return Left + Width; }
  double Bottom() const { return Top + Height; }
  TPointF TopLeft() const { return {Left, Top}; }
  TPointF Centre() const { return {Left + Width / 2, Top + Height / 2}; }
  TSizeF Size() const { return {Width, Height}; }
  bool IsNull() const { return Width == 0 && Height == 0; }
  bool IsEmpty() const { return !(Width > 0) || !(Height > 0); }

  bool Contains(TPointF p) const {
    return p.X >= Left && p.X <= Right() && p.Y >= Top && p.Y <= Bottom();
  }
  bool Contains(const TRectF& r) const {
    return r.Left >= Left && r.Right() <= Right() && r.Top >= Top && r.Bottom() <= Bottom();
  }
  // Whether the two share an area (touching edges do not count).
  bool Intersects(const TRectF& r) const {
    return Left < r.Right() && r.Left < Right() && Top < r.Bottom() && r.Top < Bottom();
  }
  TRectF Adjusted(double left, double top, double right, double bottom) const {
    return {Left + left, Top + top, Width - left + right, Height - top + bottom};
  }
  TRectF Translated(double dx, double dy) const { return {Left + dx, Top + dy, Width, Height}; }
  TRectF United(const TRectF& r) const {
    if (IsNull()) return r;
    if (r.IsNull()) return *this;
    const double left = std::min(Left, r.Left), top = std::min(Top, r.Top);
    return {left, top, std::max(Right(), r.Right()) - left, std::max(Bottom(), r.Bottom()) - top};
  }
  TRectF& operator|=(const TRectF& r) { return *this = United(r); }
  friend bool operator==(const TRectF&, const TRectF&) = default;
};

}  // namespace kovira
