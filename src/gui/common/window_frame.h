#pragma once
// The frame shared by the secondary windows: fixed size, a title bar with no
// buttons at all, the window font, the button-face colour.

#include <QString>
#include <QWidget>

namespace kovira {

inline constexpr Qt::WindowFlags kFixedWindowWithoutButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
// The same frame for a window of its own: a dialog is kept above the main
// window (the window manager takes it as belonging to it), while a window
// that stays open beside the main window must be able to go behind it.
inline constexpr Qt::WindowFlags kOwnWindowWithoutButtons =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Sets caption, font and a fixed client size.
void PrepareFixedWindow(QWidget* window, const QString& caption, int clientWidth, int clientHeight);

// Centres a window on its screen (or the primary screen).
void CentreOnScreen(QWidget* window);

}  // namespace kovira
