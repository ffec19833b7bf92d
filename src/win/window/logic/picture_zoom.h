#pragma once
// The zoom of the picture of the network in its view. Fit is a state, not
// only a step: while the user has not zoomed by hand the picture is fitted
// again whenever the window or the picture changes; a zoom by hand is kept
// until the next Fit. The base zoom is the picture's 100% (1 unless set):
// Fit enlarges a small picture up to kMaxFitZoom times the base, and, where
// told so, never shrinks it below the base (a larger picture is then shown
// from its top left corner, to be scrolled).

#include "core/picture/geometry.h"

namespace kovira::win {

class TPictureZoom {
 public:
  static constexpr double kStep = 1.25;
  // The least and greatest zoom, in times the base zoom.
  static constexpr double kMinZoom = 0.05;
  static constexpr double kMaxZoom = 8.0;
  // Names smaller than this (times the base) are too small to read.
  static constexpr double kReadableZoom = 0.75;
  // A small network fills the window, its names at most this much larger.
  static constexpr double kMaxFitZoom = 2.5;

  double Zoom() const { return Current; }
  double Base() const { return BaseZoom; }
  bool Fitted() const { return FitKept; }

  // By hand: kept across redraws until the next Fit.
  void ZoomIn() { ZoomByHand(kStep); }
  void ZoomOut() { ZoomByHand(1 / kStep); }
  void ZoomByHand(double factor);
  // The whole picture (area) as large as the room allows, and kept so.
  void Fit(TSizeF area, TSizeF room);
  // The picture or the room changed: fitted again unless zoomed by hand.
  void Refit(TSizeF area, TSizeF room);
  // Fit when the names can still be read so; else the least readable zoom.
  void ShowReadable(TSizeF area, TSizeF room);
  // The picture's 100%; with neverBelow, Fit shrinks it no further.
  void SetBase(double base, bool neverBelow, TSizeF area, TSizeF room);

  // What Fit would set.
  double FitZoom(TSizeF area, TSizeF room) const;

 private:
  void Set(double zoom);

  double Current = 1.0;
  double BaseZoom = 1.0;
  bool NeverBelowBase = false;
  bool FitKept = true;
};

// The picture's page, zoomed, in a view: the scroll range of one axis and
// where the page starts (centred when it is smaller than the view).
int ScrollLimit(double content, int view);
int PageOffset(double content, int view);
// The scroll position after a zoom from before to after that keeps the
// picture's point under the view's pixel at where it was.
int ScrollKeepingPoint(int scroll, int at, double before, double after, double content, int view);

}  // namespace kovira::win
