/*
 * Lays a transparent child widget over a control and paints four bars along its edges. The child
 * watches the control's events: focus shows or hides it, and a resize gives it the control's new
 * area. Painting works from its own rectangle, so no other state has to be kept in step.
 */
#include "gui/common/focus_outline.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

namespace kovira {

TFocusOutline* TFocusOutline::Attach(QWidget* control, int inset) {
  return new TFocusOutline(control, inset);
}

TFocusOutline::TFocusOutline(QWidget* control, int inset)
    : QWidget(control), Control(control), Inset(inset) {
  setObjectName("FocusOutline");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(control->rect());
  // The control may already have the focus, in which case no FocusIn would come to show the frame.
  setVisible(control->hasFocus());
  control->installEventFilter(this);
}

bool TFocusOutline::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Control) {
    switch (event->type()) {
      case QEvent::FocusIn:
        raise();  // over children added since
        show();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Resize:
        setGeometry(Control->rect());
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TFocusOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The Active group keeps the colour the same when the window is inactive.
  const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
  const QRect outer = rect().adjusted(Inset, Inset, -Inset, -Inset);
  // Opposite bars must not overlap: an area 3 pixels high gets bars of 1.
  const int w = std::min(kWidth, std::min(outer.width(), outer.height()) / 2);
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
  // QRect::bottom() is the last row inside: with top 0 and height 20 it is 19, so a 2-pixel bar
  // starts at 18.
  painter.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), w, outer.height()), colour);
  painter.fillRect(QRect(outer.right() - w + 1, outer.top(), w, outer.height()), colour);
}

}  // namespace kovira
