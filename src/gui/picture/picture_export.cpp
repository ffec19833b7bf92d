/*
 * Renders the whole scene rectangle into a file, as vectors through an SVG generator or as pixels
 * through an in-memory image. Both functions map the scene's area, which may begin at any
 * coordinates, to a target starting at (0, 0), and report failure through their return value.
 */
#include "gui/picture/picture_export.h"

#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace kovira {

namespace {

constexpr int kLargestPngSide = 16000;  // a bigger image would take far too much memory

}  // namespace

bool WriteSvgPicture(QGraphicsScene& scene, const QString& path, const QString& title) {
  const QRectF area = scene.sceneRect();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setTitle(title.toHtmlEscaped());  // written into the XML as it stands
    svg.setSize(area.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area.size()));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
  }
  // The painter and generator are gone by now, so the flush covers all they wrote; a full disk may
  // show only here.
  return file.error() == QFileDevice::NoError && file.flush();
}

bool WritePngPicture(QGraphicsScene& scene, const QString& path) {
  const QRectF area = scene.sceneRect();
  double scale = kPngScale;
  const double longest = std::max(area.width(), area.height());
  // A scene 10000 units wide would need 20000 pixels at scale 2, so the scale drops to 16000 /
  // 10000 = 1.6.
  if (longest * scale > kLargestPngSide) scale = kLargestPngSide / longest;
  const QSize size(std::max(1, static_cast<int>(std::ceil(area.width() * scale))),
                   std::max(1, static_cast<int>(std::ceil(area.height() * scale))));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return false;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), area);
  }
  return image.save(path, "PNG");
}

}  // namespace kovira
