#pragma once
// The font of every window: the platform's ordinary sans-serif face at 11
// pixels, the nearest thing to the small dialog font the layouts were drawn
// for. Dialog units are always measured on the font actually used.

#include <QFont>

namespace kovira {

QFont WindowFont();

}  // namespace kovira
