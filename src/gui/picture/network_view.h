#pragma once
// A graphics view for the picture of the network: scroll bars, dragging with
// the mouse, zoom by Ctrl+wheel, "+", "-" and "0" (fit the whole picture).

#include <QGraphicsView>

namespace kovira {

class TNetworkView : public QGraphicsView {
  Q_OBJECT
 public:
  explicit TNetworkView(QWidget* parent = nullptr);

  void ZoomIn() { ZoomBy(kStep); }
  void ZoomOut() { ZoomBy(1 / kStep); }
  // Shows the whole picture as large as the window allows, up to kMaxFitZoom.
  void FitToWindow();
  // Fits the picture when its names can still be read so; otherwise shows
  // its beginning at the smallest readable size.
  void ShowReadable();
  double Zoom() const { return transform().m11(); }

  static constexpr double kStep = 1.25;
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

 private:
  void ZoomBy(double factor);
};

}  // namespace kovira
