#include "gui/search_messages_item.h"

#include <QAction>
#include <QMenu>

#include "core/reasoning/inheritance_search.h"
#include "gui/common/user_settings.h"

namespace kovira {

namespace {

constexpr const char* kKey = "Edit/showSearchMessages";

}  // namespace

QAction* AddSearchMessagesItem(QMenu* menu) {
  QAction* item = menu->addAction("Show &search messages");
  item->setObjectName("mnSearchMessages");
  item->setCheckable(true);
  item->setChecked(ReadSetting(kKey, true).toBool());
  QObject::connect(item, &QAction::toggled, item,
                   [](bool checked) { WriteSetting(kKey, checked); });
  return item;
}

bool HidesSearchMessage(const QAction* item, std::string_view text, TMsgKind kind) {
  return !item->isChecked() && IsSearchMessage(text, kind);
}

}  // namespace kovira
