// Tells whether two pictures show the same thing: same size, and no colour
// channel of any pixel apart by more than a tolerance (renderers round
// anti-aliased edges differently).
//   same_picture A.png B.png TOLERANCE
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>

namespace {

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 4) {
    err << "usage: same_picture A.png B.png TOLERANCE\n";
    return 2;
  }
  const QImage a = QImage(args[1]).convertToFormat(QImage::Format_ARGB32);
  const QImage b = QImage(args[2]).convertToFormat(QImage::Format_ARGB32);
  if (a.isNull() || b.isNull()) {
    err << "cannot read " << (a.isNull() ? args[1] : args[2]) << '\n';
    return 2;
  }
  if (a.size() != b.size()) {
    err << "sizes differ: " << a.width() << 'x' << a.height() << " and " << b.width() << 'x'
        << b.height() << '\n';
    return 1;
  }
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      worst = std::max(worst, ChannelDistance(a.pixel(x, y), b.pixel(x, y)));
  if (worst > args[3].toInt()) {
    err << "pixels differ by up to " << worst << '\n';
    return 1;
  }
  return 0;
}
