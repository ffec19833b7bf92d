#pragma once
// Writes the picture of the network to a file: SVG (drawn as vectors) or PNG
// (at twice the picture's natural size).

#include <QString>

#include "core/storage/safe_file_write.h"

class QGraphicsScene;

namespace kovira {

inline constexpr double kPngScale = 2.0;

// The picture is drawn in memory, then written as every file is (safe_file_write.h).
TFileWriteOutcome WriteSvgPicture(QGraphicsScene& scene, const QString& path, const QString& title);
TFileWriteOutcome WritePngPicture(QGraphicsScene& scene, const QString& path);

}  // namespace kovira
