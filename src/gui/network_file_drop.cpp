/*
 * Filters a widget's drag events and hands a dropped network file to Open. Enter, move and drop
 * all pass the same test, so a drag is accepted just when its drop would be.
 */
#include "gui/network_file_drop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace kovira {

std::optional<QString> DroppedNetworkFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  // Two .kvr files together are refused, and so is a web link.
  if (urls.size() != 1 || !urls[0].isLocalFile()) return std::nullopt;
  const QString path = urls[0].toLocalFile();
  if (!path.endsWith(".kvr", Qt::CaseInsensitive)) return std::nullopt;
  return path;
}

TNetworkFileDrop::TNetworkFileDrop(QObject* parent, std::function<void(const QString&)> open)
    : QObject(parent), Open(std::move(open)) {}

bool TNetworkFileDrop::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QObject::eventFilter(watched, event);
  // Drag enter and drag move events are drop events too.
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<QString> path = DroppedNetworkFile(drop->mimeData());
  if (!path) return QObject::eventFilter(watched, event);
  // With a move, the source program might delete its file afterwards.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  // Queued on this object, the call is discarded if the filter is destroyed first.
  if (type == QEvent::Drop)
    QMetaObject::invokeMethod(
        this, [this, file = *path] { Open(file); }, Qt::QueuedConnection);
  return true;
}

}  // namespace kovira
