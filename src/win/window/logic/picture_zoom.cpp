/*
 * Keeps a zoom within bounds that scale with its base, and works out scroll positions to go with
 * it. Current changes only through Set, which clamps it; FitKept decides whether Refit and SetBase
 * compute the zoom from the sizes or respect the one set by hand.
 */
#include "win/window/logic/picture_zoom.h"

#include <algorithm>
#include <cmath>

namespace kovira::win {

void TPictureZoom::Set(double zoom) {
  Current = std::clamp(zoom, kMinZoom * BaseZoom, kMaxZoom * BaseZoom);
}

void TPictureZoom::ZoomByHand(double factor) {
  FitKept = false;
  Set(Current * factor);
}

double TPictureZoom::FitZoom(TSizeF area, TSizeF room) const {
  if (area.Width <= 0 || area.Height <= 0 || room.Width <= 0 || room.Height <= 0) return Current;
  const double fit = std::min(room.Width / area.Width, room.Height / area.Height);
  const double least = NeverBelowBase ? BaseZoom : kMinZoom * BaseZoom;
  const double most = std::max(least, kMaxFitZoom * BaseZoom);
  return std::clamp(fit, least, most);
}

void TPictureZoom::Fit(TSizeF area, TSizeF room) {
  FitKept = true;
  Set(FitZoom(area, room));
}

void TPictureZoom::Refit(TSizeF area, TSizeF room) {
  if (FitKept) Set(FitZoom(area, room));
}

void TPictureZoom::ShowReadable(TSizeF area, TSizeF room) {
  Fit(area, room);
  if (Current >= kReadableZoom * BaseZoom) return;
  // Without this the next Refit would shrink the names below the readable size again.
  FitKept = false;
  Set(kReadableZoom * BaseZoom);
}

void TPictureZoom::SetBase(double base, bool neverBelow, TSizeF area, TSizeF room) {
  // Written as a negation so that NaN is refused too; "base <= 0" would let it through.
  if (!(base > 0)) return;
  // The zoom by hand stays as large against the new 100% as it was.
  const double relative = Current / BaseZoom;
  BaseZoom = base;
  NeverBelowBase = neverBelow;
  if (FitKept)
    Set(FitZoom(area, room));
  else
    Set(relative * base);
}

int ScrollLimit(double content, int view) {
  return std::max(0, static_cast<int>(std::ceil(content)) - view);
}

int PageOffset(double content, int view) {
  return content < view ? static_cast<int>((view - content) / 2) : 0;
}

int ScrollKeepingPoint(int scroll, int at, double before, double after, double content, int view) {
  if (!(before > 0)) return 0;
  // With scroll 100, at 50 and a zoom from 1 to 2 the point is 150, and the new scroll 150 * 2 -
  // 50 = 250, if the range reaches that far.
  const double point = (scroll + at) / before;  // in the picture's units
  const int wanted = static_cast<int>(std::lround(point * after - at));
  return std::clamp(wanted, 0, ScrollLimit(content, view));
}

}  // namespace kovira::win
