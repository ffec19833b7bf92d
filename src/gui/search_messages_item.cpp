/*
 * Ties a checkable menu item to a stored setting and the session's switch, which follow it on each
 * toggle.
 */
#include "gui/search_messages_item.h"

#include <QAction>
#include <QMenu>

#include "core/session/session.h"
#include "gui/common/user_settings.h"

namespace kovira {

namespace {

constexpr const char* kKey = "Edit/showSearchMessages";

}  // namespace

QAction* AddSearchMessagesItem(QMenu* menu, TSession& session) {
  QAction* item = menu->addAction("Show &search messages");
  item->setObjectName("mnSearchMessages");
  item->setCheckable(true);
  item->setChecked(ReadSetting(kKey, true).toBool());
  // Nothing is connected to toggled yet, so the session is told the starting state here.
  session.ShowSearchMessages(item->isChecked());
  QObject::connect(item, &QAction::toggled, item, [&session](bool checked) {
    WriteSetting(kKey, checked);
    session.ShowSearchMessages(checked);
  });
  return item;
}

}  // namespace kovira
