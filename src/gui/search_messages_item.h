#pragma once
// Edit > "Show search messages": whether the desktop shows the error box that
// the inheritance search raises for every node it passes without a match. It
// is on unless the user turned it off, and the choice is kept between runs.
// Turned off, those boxes are answered as their OK button would answer them;
// every other dialog, and the history, stay as they are.

#include <string_view>

#include "core/console.h"

class QAction;
class QMenu;

namespace kovira {

// Adds the checkable item at the end of menu, checked as last chosen.
QAction* AddSearchMessagesItem(QMenu* menu);

// True for a dialog that the item, unchecked, keeps from being shown.
bool HidesSearchMessage(const QAction* item, std::string_view text, TMsgKind kind);

}  // namespace kovira
