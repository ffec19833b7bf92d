#pragma once
// A graphics view for the picture of the network: scroll bars, dragging with
// the mouse, zoom by Ctrl+wheel, a pinch on a touch screen or touchpad, "+",
// "-" and "0" (fit the whole picture).
//
// Fit is a state, not only a step: while the user has not zoomed by hand the
// picture is fitted again whenever the window or the picture changes; a zoom
// by hand is kept until the next Fit. The base zoom is the picture's 100%
// (1 unless set): Fit enlarges a small picture up to kMaxFitZoom times the
// base, and, where the view is told so, never shrinks it below the base,
// showing a larger picture from its top left corner to be scrolled instead.

#include <QGraphicsView>

class QGestureEvent;
class QNativeGestureEvent;

namespace kovira {

class TNetworkView : public QGraphicsView {
  Q_OBJECT
 public:
  explicit TNetworkView(QWidget* parent = nullptr);

  // Zoom by hand: kept across redraws until the next Fit.
  void ZoomIn() { ZoomByHand(kStep); }
  void ZoomOut() { ZoomByHand(1 / kStep); }
  void ZoomByHand(double factor);
  // Shows the whole picture as large as the window allows (see above), and
  // keeps doing so.
  void FitToWindow();
  // Fits the picture when its names can still be read so; otherwise shows
  // its beginning at the smallest readable size.
  void ShowReadable();
  // The picture was drawn anew: fitted again unless zoomed by hand.
  void PictureRedrawn();
  double Zoom() const { return transform().m11(); }
  bool Fitted() const { return FitKept; }

  // The zoom at which the picture is at its 100%; with neverBelow, Fit
  // shrinks it no further.
  void SetBaseZoom(double base, bool neverBelow);
  double BaseZoom() const { return Base; }

  static constexpr double kStep = 1.25;
  // The least and greatest zoom, in times the base zoom.
  static constexpr double kMinZoom = 0.05;
  static constexpr double kMaxZoom = 8.0;
  static constexpr double kReadableZoom = 0.75;
  // A small network is enlarged to fill the window, but its names no larger
  // than 2.5 times their size (30 pixels for the picture's 12), which still
  // reads as a picture and not as a poster.
  static constexpr double kMaxFitZoom = 2.5;

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  // keepPlace: a picture larger than the window stays scrolled where it was
  // (a redraw, a resize) instead of showing its top left corner.
  void ApplyFit(bool keepPlace);
  void SetZoom(double zoom);
  void Pinch(QGestureEvent* event);
  void NativeGesture(QNativeGestureEvent* event);

  double Base = 1.0;
  bool NeverBelowBase = false;
  bool FitKept = false;
  bool Overflows = false;  // fitted, the picture was larger than the window
};

}  // namespace kovira
