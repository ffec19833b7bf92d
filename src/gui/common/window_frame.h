#pragma once
// The frame shared by the secondary windows: fixed size, a title bar with no
// buttons at all, the window font, the button-face colour. Also what keeps
// every window whole on its screen: each is placed, and made smaller where
// it may be, within the screen's available area, title bar and frame
// included (a display scale of 2 on a 1366 x 768 screen leaves 683 x 384).

#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>

#include "gui/common/ui_scale.h"

namespace kovira {

inline constexpr Qt::WindowFlags kFixedWindowWithoutButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The same frame for a window of its own: a dialog is kept above the main
// window (the window manager takes it as belonging to it), while a window
// that stays open beside the main window must be able to go behind it.
inline constexpr Qt::WindowFlags kOwnWindowWithoutButtons =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Sets caption, font and a fixed client size, both at the given scale.
void PrepareFixedWindow(QWidget* window, const QString& caption, const TUiScale& scale,
                        int clientWidth, int clientHeight);

// Centres a window on its screen (or the primary screen), whole on it.
void CentreOnScreen(QWidget* window);

// The widths of a window's frame: the window manager's once the window has
// been shown with one; before that, those of another window that has one
// shown, else the style's title bar (the window's own is not known yet).
QMargins FrameMargins(const QWidget* window);

// A frame moved, and made smaller when it is larger, to lie within screen.
QRect OnScreen(const QRect& frame, const QRect& screen);

// Makes a window no larger than its screen's available area, frame
// included, where its least size lets it; one not sized yet is taken at the
// size it would open at. Its place is left to whoever places it.
void FitSizeToScreen(QWidget* window);

// Keeps a window whole within its screen's available area: made smaller
// where its least size lets it, then moved. A window whose least size is
// larger than the screen keeps its top left corner, the title bar, on it.
void KeepOnScreen(QWidget* window);

// KeepOnScreen once more when the window manager has given the window its
// frame, which is only guessed before its first showing.
void KeepOnScreenOnceFramed(QWidget* window);

}  // namespace kovira
