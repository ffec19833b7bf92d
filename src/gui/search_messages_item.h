#pragma once
// Edit > "Show search messages": whether the desktop shows the error box that
// the inheritance search raises for every node it passes without a match. It
// is on unless the user turned it off, and the choice is kept between runs.
// Turned off, the session leaves those boxes out; every other dialog, and the
// history, stay as they are.

class QAction;
class QMenu;

namespace kovira {

class TSession;

// Adds the checkable item at the end of menu, checked as last chosen, and
// keeps the session's switch as the item is.
QAction* AddSearchMessagesItem(QMenu* menu, TSession& session);

}  // namespace kovira
