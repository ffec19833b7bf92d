#pragma once
// A window's place kept between runs: its geometry (the normal one while it
// is maximized) and whether it was maximized, in the user's settings under
// a key of its own. Put back whole on a screen that is still there; a place
// on no screen left is forgotten, and the window opens where it would have.

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

namespace kovira {

// Where a kept geometry (without the frame) goes now: on the screen that
// holds most of it, moved and made smaller until it lies whole within that
// screen's area, frame included. None when no screen holds any of it.
std::optional<QRect> RestoredGeometry(const QRect& kept, const QMargins& frame,
                                      const QList<QRect>& screens);

// Puts a window that is not shown yet at the place kept under key, maximized
// when it was; false when nothing usable is kept.
bool RestoreWindowPlace(QWidget* window, const QString& key);

// Keeps the window's place under key.
void KeepWindowPlace(const QWidget* window, const QString& key);

}  // namespace kovira
