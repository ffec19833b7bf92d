#pragma once
// The frame shared by the secondary windows: fixed size, a title bar with no
// buttons at all, the window font, the button-face colour.

#include <QString>
#include <QWidget>

namespace kovira {

inline constexpr Qt::WindowFlags kFixedWindowWithoutButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Sets caption, font and a fixed client size.
void PrepareFixedWindow(QWidget* window, const QString& caption, int clientWidth, int clientHeight);

// Centres a window on its screen (or the primary screen).
void CentreOnScreen(QWidget* window);

}  // namespace kovira
