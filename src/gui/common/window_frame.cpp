#include "gui/common/window_frame.h"

#include <QGuiApplication>
#include <QScreen>

namespace kovira {

void PrepareFixedWindow(QWidget* window, const QString& caption, const TUiScale& scale,
                        int clientWidth, int clientHeight) {
  window->setWindowTitle(caption);
  window->setFont(scale.Font());
  window->setFixedSize(scale.Size(clientWidth, clientHeight));
}

void CentreOnScreen(QWidget* window) {
  QScreen* screen =
      window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

}  // namespace kovira
