#include "gui/picture/network_view.h"

#include <QKeyEvent>
#include <QWheelEvent>
#include <algorithm>

namespace kovira {

TNetworkView::TNetworkView(QWidget* parent) : QGraphicsView(parent) {
  setRenderHint(QPainter::Antialiasing);
  setRenderHint(QPainter::TextAntialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setBackgroundBrush(Qt::white);
}

void TNetworkView::ZoomBy(double factor) {
  const double target = std::clamp(Zoom() * factor, kMinZoom, kMaxZoom);
  const double applied = target / Zoom();
  if (applied != 1.0) scale(applied, applied);
}

void TNetworkView::FitToWindow() {
  if (scene() == nullptr) return;
  resetTransform();
  // Twice: the first fit may take the scroll bars away and so gain room.
  fitInView(sceneRect(), Qt::KeepAspectRatio);
  fitInView(sceneRect(), Qt::KeepAspectRatio);
  if (Zoom() > kMaxFitZoom) {
    resetTransform();
    scale(kMaxFitZoom, kMaxFitZoom);
  }
  if (Zoom() < kMinZoom) ZoomBy(1.0);
}

void TNetworkView::ShowReadable() {
  FitToWindow();
  if (Zoom() >= kReadableZoom) return;
  // Too small to read: names at a readable size, from the top left corner on.
  ZoomBy(kReadableZoom / Zoom());
  const QRectF area = sceneRect();
  ensureVisible(QRectF(area.topLeft(), QSizeF(1, 1)), 0, 0);
}

void TNetworkView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);  // scrolls
    return;
  }
  const int steps = event->angleDelta().y();
  if (steps > 0) ZoomIn();
  if (steps < 0) ZoomOut();
  event->accept();
}

void TNetworkView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      ZoomIn();
      return;
    case Qt::Key_Minus:
      ZoomOut();
      return;
    case Qt::Key_0:
      FitToWindow();
      return;
    default:
      QGraphicsView::keyPressEvent(event);
  }
}

}  // namespace kovira
