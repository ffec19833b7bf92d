/*
 * Saves a window's rectangle and maximized flag under two setting names, and puts them back before
 * a later showing. Restoring adds the frame's margins, picks the screen that shows most of the
 * framed rectangle, fits it there through OnScreen and takes the margins off again, since
 * setGeometry works without the frame.
 */
#include "gui/common/window_memory.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>

#include "gui/common/user_settings.h"
#include "gui/common/window_frame.h"

namespace kovira {

namespace {

QString GeometryKey(const QString& key) {
  return key + "/geometry";
}
QString MaximizedKey(const QString& key) {
  return key + "/maximized";
}

// Multiplied in 64 bits so that a large rectangle cannot overflow int; an empty intersection
// counts as 0.
std::int64_t Area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<std::int64_t>(r.width()) * r.height();
}

}  // namespace

std::optional<QRect> RestoredGeometry(const QRect& kept, const QMargins& frame,
                                      const QList<QRect>& screens) {
  // A setting that was never written reads as a null rectangle, so a first run ends here.
  if (!kept.isValid()) return std::nullopt;
  const QRect framed = kept.marginsAdded(frame);
  const QRect* best = nullptr;
  // The strict comparison keeps the earlier screen when two hold equal parts.
  for (const QRect& screen : screens)
    if (Area(screen & framed) > 0 && (!best || Area(screen & framed) > Area(*best & framed)))
      best = &screen;
  if (!best) return std::nullopt;
  return OnScreen(framed, *best).marginsRemoved(frame);
}

bool RestoreWindowPlace(QWidget* window, const QString& key) {
  TUserSettings settings;
  const QRect kept = settings.value(GeometryKey(key)).toRect();
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens << screen->availableGeometry();
  const std::optional<QRect> place = RestoredGeometry(kept, FrameMargins(window), screens);
  if (!place) return false;
  window->setGeometry(*place);
  if (settings.value(MaximizedKey(key), false).toBool())
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
  return true;
}

void KeepWindowPlace(const QWidget* window, const QString& key) {
  TUserSettings settings;
  const bool maximized = window->isMaximized();
  settings.setValue(GeometryKey(key), maximized ? window->normalGeometry() : window->geometry());
  settings.setValue(MaximizedKey(key), maximized);
  settings.sync();
}

}  // namespace kovira
