#pragma once
// Where a secondary window opens: beside the main window, to its right where
// the screen has room and else to its left; with no room on either side,
// against the edge of the screen on the side with more room, over part of
// the main window but never over its command line, so that the user can read
// the window and go on typing.

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace kovira {

// The top-left corner of a window frame of the given size, beside mainFrame,
// clear of keepClear, within screen (all in global coordinates). A screen
// too small for the window beside the command line leaves the window partly
// off the screen, on the side with more room, rather than over the line.
QPoint BesidePosition(const QSize& frameSize, const QRect& mainFrame, const QRect& keepClear,
                      const QRect& screen);

// What a secondary window is placed by: the main window and the controls
// that it must never cover.
struct TPlacementAnchor {
  QPointer<QWidget> MainWindow;
  QList<QPointer<QWidget>> KeepClear;
};

// Moves window beside the anchor's main window; with no main window, to the
// middle of the screen.
void PlaceBeside(QWidget* window, const TPlacementAnchor& anchor);

}  // namespace kovira
