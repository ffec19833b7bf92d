#include "gui/common/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "gui/common/window_frame.h"

namespace kovira {

namespace {

// Like std::clamp, but a range that is empty (the window is larger than the
// room) gives its low end.
int Within(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

QPoint BesidePosition(const QSize& frameSize, const QRect& mainFrame, const QRect& keepClear,
                      const QRect& screen) {
  const int width = frameSize.width();
  const int height = frameSize.height();
  const int screenRight = screen.x() + screen.width();
  const int screenBottom = screen.y() + screen.height();
  const int besideTop = Within(mainFrame.y(), screen.y(), screenBottom - height);
  const int mainRight = mainFrame.x() + mainFrame.width();
  if (mainRight + width <= screenRight) return {mainRight, besideTop};
  if (mainFrame.x() - width >= screen.x()) return {mainFrame.x() - width, besideTop};

  // No room on either side: against the screen's edge on the side with more
  // room, so that as little of the main window as can be is covered.
  const int roomRight = screenRight - mainRight;
  const int roomLeft = mainFrame.x() - screen.x();
  const int left =
      roomRight >= roomLeft ? Within(screenRight - width, screen.x(), screenRight) : screen.x();
  const int lineTop = keepClear.y();
  const int lineBottom = keepClear.y() + keepClear.height();
  const int roomAbove = lineTop - screen.y();
  const int roomBelow = screenBottom - lineBottom;
  // Above the line: level with the main window's top where it can be, so
  // that the newest lines of the history, just above the command line, stay
  // in view as long as there is room.
  if (height <= roomAbove) return {left, Within(mainFrame.y(), screen.y(), lineTop - height)};
  if (height <= roomBelow) return {left, lineBottom};
  // Room for it neither above nor below: on the screen, from the side of the
  // line with more room.
  return roomAbove >= roomBelow
             ? QPoint(left, screen.y())
             : QPoint(left, Within(lineBottom, screen.y(), screenBottom - height));
}

QRect BesideFrame(const QSize& frameSize, int leastHeight, const QRect& mainFrame,
                  const QRect& keepClear, const QRect& screen) {
  const auto frameOf = [&](int height) {
    const QSize size(frameSize.width(), height);
    return QRect(BesidePosition(size, mainFrame, keepClear, screen), size);
  };
  const auto clear = [&](const QRect& frame) {
    return screen.contains(frame) && !frame.intersects(keepClear);
  };
  QRect frame = frameOf(frameSize.height());
  const int least = std::min(leastHeight, frameSize.height());
  if (!clear(frame) && least < frameSize.height()) {
    // As high as the screen (beside the main window), else as the room above
    // or below the line, else as low as it may be.
    const int roomAbove = keepClear.y() - screen.y();
    const int roomBelow = screen.y() + screen.height() - (keepClear.y() + keepClear.height());
    frame = frameOf(least);
    for (const int room : {screen.height(), std::max(roomAbove, roomBelow)}) {
      const QRect lower = frameOf(Within(room, least, frameSize.height()));
      if (clear(lower)) {
        frame = lower;
        break;
      }
    }
  }
  return OnScreen(frame, screen);
}

void PlaceBeside(QWidget* window, const TPlacementAnchor& anchor) {
  // As high as it may be, before it is made lower for the screen.
  if (window->minimumHeight() < window->maximumHeight() &&
      window->maximumHeight() < QWIDGETSIZE_MAX && window->height() < window->maximumHeight())
    window->resize(window->width(), window->maximumHeight());
  const QWidget* main = anchor.MainWindow.data();
  if (main == nullptr || !main->isVisible()) {
    CentreOnScreen(window);
    return;
  }
  QScreen* screen = main->screen() != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect mainFrame = main->frameGeometry();
  QRect keepClear;
  for (const QPointer<QWidget>& widget : anchor.KeepClear)
    if (widget != nullptr) keepClear |= GlobalRect(widget);
  if (keepClear.isNull()) keepClear = QRect(mainFrame.bottomLeft(), QSize(mainFrame.width(), 1));
  // Before its first showing a window's frame is not known yet: its borders
  // are taken to be those of the main window's frame.
  const QMargins margins = FrameMargins(window);
  const int frameHeight = margins.top() + margins.bottom();
  const QRect frame =
      BesideFrame(window->size().grownBy(margins), window->minimumHeight() + frameHeight, mainFrame,
                  keepClear, screen->availableGeometry());
  const QSize size = frame.size().shrunkBy(margins);
  if (size != window->size()) window->resize(size);
  window->move(frame.topLeft());
}

}  // namespace kovira
