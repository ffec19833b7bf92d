#pragma once
// The font of every window: the platform's ordinary sans-serif face at 11
// pixels. The windows place their controls at fixed pixel positions, which
// leave room for text this small; a larger face would run text into its
// neighbours. The dialogs that size themselves measure their dialog units on
// the font actually used.

#include <QFont>

namespace kovira {

QFont WindowFont();

}  // namespace kovira
