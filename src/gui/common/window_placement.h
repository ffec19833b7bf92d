#pragma once
// Where a secondary window opens: beside the main window, to its right where
// the screen has room and else to its left; with no room on either side,
// against the edge of the screen on the side with more room, over part of
// the main window but never over its command line, so that the user can read
// the window and go on typing. A window that may be lower than it is made
// lower (not below its least height) where that keeps it clear of the line;
// and every window stays whole on the screen, over the line if it must.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace kovira {

// The top-left corner of a window frame of the given size, beside mainFrame,
// clear of keepClear, within screen (all in global coordinates). A screen
// too small for the window beside the command line puts it against the
// screen's edge on the side with more room, whole on the screen, over part
// of the line.
QPoint BesidePosition(const QSize& frameSize, const QRect& mainFrame, const QRect& keepClear,
                      const QRect& screen);

// The frame of a window beside mainFrame: at BesidePosition; where that
// covers keepClear or leaves the screen, made lower, down to leastHeight, to
// fit beside the main window or above or below the line; whole on the screen.
QRect BesideFrame(const QSize& frameSize, int leastHeight, const QRect& mainFrame,
                  const QRect& keepClear, const QRect& screen);

// What a secondary window is placed by: the main window and the controls
// that it must never cover.
struct TPlacementAnchor {
  QPointer<QWidget> MainWindow;
  QList<QPointer<QWidget>> KeepClear;
};

// Moves window beside the anchor's main window; with no main window, to the
// middle of the screen. A window whose least height is less than its
// greatest is first made as high as it may be, then lower where the screen
// needs it.
void PlaceBeside(QWidget* window, const TPlacementAnchor& anchor);

}  // namespace kovira
