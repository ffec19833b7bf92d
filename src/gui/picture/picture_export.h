#pragma once
// Writes the picture of the network to a file: SVG (drawn as vectors) or PNG
// (at twice the picture's natural size).

#include <QString>

class QGraphicsScene;

namespace kovira {

inline constexpr double kPngScale = 2.0;

// False when the file could not be written.
bool WriteSvgPicture(QGraphicsScene& scene, const QString& path, const QString& title);
bool WritePngPicture(QGraphicsScene& scene, const QString& path);

}  // namespace kovira
