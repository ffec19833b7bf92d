/*
 * Sizes windows and keeps them, frame included, within the available area of their screen.
 * KeepOnScreen is the centre of it: it shrinks the window if needed, adds the frame margins and
 * moves the result inside. Frame margins are real only once the window system has reported them,
 * so until then they are estimated, and a watch can repeat the placing when the real frame is
 * known.
 */
#include "gui/common/window_frame.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace kovira {

namespace {

QScreen* ScreenOf(const QWidget* window) {
  return window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
}

// Gives zero margins while no frame is known, which callers take as "not framed yet".
QMargins MarginsOf(const QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect inner = window->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// Watches a window until the window system shows it with a frame (a move
// or resize that the window system reports, not one the program makes),
// then keeps it on the screen once and goes.
class TFramedWatch : public QObject {
 public:
  explicit TFramedWatch(QWidget* window) : QObject(window), Window(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool reported =
        type == QEvent::Show || ((type == QEvent::Move || type == QEvent::Resize) &&
                                 event->spontaneous() && Window->isVisible());
    if (watched == Window && reported && MarginsOf(Window) != QMargins()) {
      // The filter goes first, because KeepOnScreen may move or resize the window and bring events
      // back here. Deletion is deferred since this object is still handling an event.
      Window->removeEventFilter(this);
      deleteLater();
      KeepOnScreen(Window);
    }
    // The window still receives the event.
    return false;
  }

 private:
  QWidget* Window;
};

}  // namespace

void PrepareFixedWindow(QWidget* window, const QString& caption, const TUiScale& scale,
                        int clientWidth, int clientHeight) {
  window->setWindowTitle(caption);
  window->setFont(scale.Font());
  window->setFixedSize(scale.Size(clientWidth, clientHeight));
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Centres by the size without the frame; KeepOnScreen then corrects a frame that would cross an
  // edge.
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  KeepOnScreen(window);
}

// Tries the best evidence first: the window's own frame, then that of another visible ordinary
// window or dialog, and last the style's measures. If such windows are shown but none has a frame,
// the answer is zero.
QMargins FrameMargins(const QWidget* window) {
  if (MarginsOf(window) != QMargins()) return MarginsOf(window);
  bool framelessShown = false;  // a window shown without a frame: no window manager
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = other->windowType();
    if (other == window || !other->isVisible() || (type != Qt::Window && type != Qt::Dialog) ||
        other->windowFlags().testFlag(Qt::FramelessWindowHint))
      continue;
    if (MarginsOf(other) != QMargins()) return MarginsOf(other);
    framelessShown = true;
  }
  if (framelessShown) return {};
  const QStyle* style = window->style();
  const int side = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
  return {side, title, side, side};
}

QRect OnScreen(const QRect& frame, const QRect& screen) {
  const QSize size = frame.size().boundedTo(screen.size());
  // An empty range (larger than the screen) gives its low end: the top left.
  const auto within = [](int value, int low, int high) {
    return std::max(low, std::min(value, high));
  };
  // On a screen from 0 to 1000, a frame 300 wide at 900 is moved to 700.
  const int x = within(frame.x(), screen.x(), screen.x() + screen.width() - frame.width());
  const int y = within(frame.y(), screen.y(), screen.y() + screen.height() - frame.height());
  return {QPoint(x, y), size};
}

void FitSizeToScreen(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  // The minimum size is applied last and so wins over the screen: a fixed-size window is never
  // asked to shrink.
  const QSize most = screen->availableGeometry()
                         .size()
                         .shrunkBy(FrameMargins(window))
                         .expandedTo(window->minimumSize());
  // Before a size has been set, size() is only a default, so the size hint stands in for it.
  const QSize size = window->testAttribute(Qt::WA_Resized)
                         ? window->size()
                         : window->sizeHint().expandedTo(window->minimumSize());
  if (size.width() > most.width() || size.height() > most.height())
    window->resize(size.boundedTo(most));
}

void KeepOnScreen(QWidget* window) {
  QScreen* screen = ScreenOf(window);
  if (screen == nullptr) return;
  // Must come before the frame is measured, so that the position is worked out from the final
  // size.
  FitSizeToScreen(window);
  const QRect area = screen->availableGeometry();
  const QMargins margins = FrameMargins(window);
  // pos() is the corner of the frame, not of the contents, so it pairs with the size grown by the
  // margins.
  const QRect frame(window->pos(), window->size().grownBy(margins));
  const QPoint at = OnScreen(frame, area).topLeft();
  if (at != window->pos()) window->move(at);
}

void KeepOnScreenOnceFramed(QWidget* window) {
  // The window owns the watch, which goes with it if no frame ever comes.
  new TFramedWatch(window);
}

}  // namespace kovira
