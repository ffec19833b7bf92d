#include "gui/picture/network_view.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace kovira {

TNetworkView::TNetworkView(QWidget* parent) : QGraphicsView(parent) {
  setRenderHint(QPainter::Antialiasing);
  setRenderHint(QPainter::TextAntialiasing);
  setDragMode(QGraphicsView::ScrollHandDrag);
  setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
  setBackgroundBrush(Qt::white);
  viewport()->grabGesture(Qt::PinchGesture);
}

void TNetworkView::SetZoom(double zoom) {
  const double target = std::clamp(zoom, kMinZoom * Base, kMaxZoom * Base);
  const double applied = target / Zoom();
  if (applied != 1.0) scale(applied, applied);
}

void TNetworkView::ZoomByHand(double factor) {
  FitKept = false;
  SetZoom(Zoom() * factor);
}

void TNetworkView::SetBaseZoom(double base, bool neverBelow) {
  if (!(base > 0) || (base == Base && neverBelow == NeverBelowBase)) return;
  Base = base;
  NeverBelowBase = neverBelow;
  if (FitKept) ApplyFit(true);
}

void TNetworkView::FitToWindow() {
  FitKept = true;
  ApplyFit(false);
}

void TNetworkView::ApplyFit(bool keepPlace) {
  if (scene() == nullptr) return;
  const QRectF area = sceneRect();
  if (area.isEmpty()) return;
  // Measured against the room the view has without scroll bars: a picture
  // made to fit needs none, and Qt takes them away only later.
  const QSizeF room = QSizeF(maximumViewportSize()) - QSizeF(4, 4);  // fitInView's margin
  const double fit = std::min(room.width() / area.width(), room.height() / area.height());
  const double least = NeverBelowBase ? Base : kMinZoom * Base;
  const double most = kMaxFitZoom * Base;
  const int left = horizontalScrollBar()->value();
  const int top = verticalScrollBar()->value();
  const double zoom = std::clamp(fit, least, std::max(least, most));
  // A picture that was scrolled before stays where it was; one that grows
  // too large now starts at its top left corner.
  const bool scrolled = keepPlace && Overflows;
  Overflows = zoom > fit;
  resetTransform();
  scale(zoom, zoom);
  if (zoom > fit && scrolled) {
    horizontalScrollBar()->setValue(left);
    verticalScrollBar()->setValue(top);
  } else if (zoom > fit) {
    ensureVisible(QRectF(area.topLeft(), QSizeF(1, 1)), 0, 0);
  } else {
    centerOn(area.center());
  }
}

void TNetworkView::ShowReadable() {
  FitToWindow();
  if (Zoom() >= kReadableZoom * Base) return;
  // Too small to read: names at a readable size, from the top left corner on.
  FitKept = false;
  SetZoom(kReadableZoom * Base);
  ensureVisible(QRectF(sceneRect().topLeft(), QSizeF(1, 1)), 0, 0);
}

void TNetworkView::PictureRedrawn() {
  if (FitKept) ApplyFit(true);
}

void TNetworkView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  if (FitKept) ApplyFit(true);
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

// A pinch arrives as a gesture from a touch screen, or as a native gesture
// from a touchpad (and from touch screens where the platform makes those).
bool TNetworkView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    Pinch(static_cast<QGestureEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::NativeGesture) {
    NativeGesture(static_cast<QNativeGestureEvent*>(event));
    return true;
  }
  return QGraphicsView::viewportEvent(event);
}

void TNetworkView::Pinch(QGestureEvent* event) {
  auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
  if (pinch == nullptr) return;
  event->accept(pinch);
  if (!(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)) return;
  // The point between the fingers stays where it is.
  const QPoint at = viewport()->mapFromGlobal(pinch->centerPoint().toPoint());
  const QPointF held = mapToScene(at);
  const ViewportAnchor anchor = transformationAnchor();
  setTransformationAnchor(QGraphicsView::NoAnchor);
  ZoomByHand(pinch->scaleFactor());
  setTransformationAnchor(anchor);
  const QPoint moved = mapFromScene(held) - at;
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + moved.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() + moved.y());
}

void TNetworkView::NativeGesture(QNativeGestureEvent* event) {
  if (event->gestureType() != Qt::ZoomNativeGesture) return;
  // value(): how much larger since the last event (0.1 is 10% larger).
  ZoomByHand(1.0 + event->value());
  event->accept();
}

}  // namespace kovira
