#include "gui/common/ui_font.h"

#include <QApplication>

namespace kovira {

QFont WindowFont() {
  QFont font = QApplication::font();
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

}  // namespace kovira
