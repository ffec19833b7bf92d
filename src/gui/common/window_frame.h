#pragma once
// The frame shared by the secondary windows: fixed size, a title bar with no
// buttons at all, the window font, the button-face colour.

#include <QString>
#include <QWidget>

#include "gui/common/ui_scale.h"

namespace kovira {

inline constexpr Qt::WindowFlags kFixedWindowWithoutButtons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Sets caption, font and a fixed client size, both at the given scale.
void PrepareFixedWindow(QWidget* window, const QString& caption, const TUiScale& scale,
                        int clientWidth, int clientHeight);

// Centres a window on its screen (or the primary screen).
void CentreOnScreen(QWidget* window);

}  // namespace kovira
