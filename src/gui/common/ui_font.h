#pragma once
// The font of every window: the platform's ordinary sans-serif face at 11
// pixels, or at the desktop's size where that is larger (see ui_scale.h).
// The windows place their controls at designed pixel positions grown by the
// same factor as the font, so text keeps the room it was given. The dialogs
// that size themselves measure their dialog units on the font actually used.

#include <QFont>

namespace kovira {

QFont WindowFont();

}  // namespace kovira
