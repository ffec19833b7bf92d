#include "gui/picture/picture_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "core/storage/file_system.h"
#include "core/storage/safe_file_write.h"

namespace kovira {

namespace {

constexpr int kLargestPngSide = 16000;  // a bigger image would take far too much memory

// The picture is made in memory and written as every file is, so that a
// failure leaves the old file whole.
TFileWriteOutcome WriteBytes(const QString& path, const QByteArray& bytes) {
  TPosixFileSystem fs;
  return WriteFileSafely(
      fs, QFile::encodeName(path).toStdString(),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

const TFileWriteOutcome kNotDrawn{"The picture could not be drawn."};

}  // namespace

TFileWriteOutcome WriteSvgPicture(QGraphicsScene& scene, const QString& path,
                                  const QString& title) {
  const QRectF area = scene.sceneRect();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return kNotDrawn;
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(title.toHtmlEscaped());  // written into the XML as it stands
    svg.setSize(area.size().toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), area.size()));
    QPainter painter;
    if (!painter.begin(&svg)) return kNotDrawn;
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
  }
  return WriteBytes(path, bytes);
}

TFileWriteOutcome WritePngPicture(QGraphicsScene& scene, const QString& path) {
  const QRectF area = scene.sceneRect();
  double scale = kPngScale;
  const double longest = std::max(area.width(), area.height());
  if (longest * scale > kLargestPngSide) scale = kLargestPngSide / longest;
  const QSize size(std::max(1, static_cast<int>(std::ceil(area.width() * scale))),
                   std::max(1, static_cast<int>(std::ceil(area.height() * scale))));
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return kNotDrawn;
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), area);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return kNotDrawn;
  return WriteBytes(path, bytes);
}

}  // namespace kovira
