/*
 * Takes the font from a window scale worked out afresh at each call.
 */
#include "gui/common/ui_font.h"

#include "gui/common/ui_scale.h"

namespace kovira {

QFont WindowFont() {
  return WindowScale().Font();
}

}  // namespace kovira
