#include "gui/recent_networks_menu.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace kovira {

TRecentNetworksMenu::TRecentNetworksMenu(QMenu* menu, TOpen open)
    : QObject(menu), OpenFile(std::move(open)) {
  setObjectName("RecentNetworks");
  Submenu = menu->addMenu("&Recent networks");
  Submenu->setObjectName("mnRecent");
  ClearList = new QAction("&Clear list", this);
  ClearList->setObjectName("mnClearRecent");
  connect(ClearList, &QAction::triggered, this, [this] {
    Files.Clear();
    Refresh();
  });
  // Another Kovira may have opened files since.
  connect(Submenu, &QMenu::aboutToShow, this, &TRecentNetworksMenu::Refresh);
  Refresh();
}

QList<QAction*> TRecentNetworksMenu::FileActions() const {
  QList<QAction*> actions;
  for (QAction* action : Submenu->actions())
    if (action->data().isValid()) actions << action;
  return actions;
}

void TRecentNetworksMenu::Add(const QString& path) {
  Files.Add(path);
  Refresh();
}

void TRecentNetworksMenu::Refresh() {
  // The action being chosen may be the one that asked for this: it goes only
  // once its signal is over.
  for (QAction* action : FileActions()) {
    Submenu->removeAction(action);
    action->deleteLater();
  }
  Submenu->clear();
  const QStringList files = Files.Files();
  for (int i = 0; i < files.size(); ++i) {
    QString label = QDir::toNativeSeparators(files[i]);
    label.replace('&', "&&");  // a "&" in a name is no access key
    auto* action = new QAction(QString("&%1 %2").arg(i + 1).arg(label), this);
    Submenu->addAction(action);
    action->setData(files[i]);
    const QString path = files[i];
    connect(action, &QAction::triggered, this, [this, path] { Open(path); });
  }
  if (!files.isEmpty()) Submenu->addSeparator();
  Submenu->addAction(ClearList);
  ClearList->setEnabled(!files.isEmpty());
}

void TRecentNetworksMenu::Open(const QString& path) {
  // A successful open puts the file first through the core's report of it;
  // one that no longer opens as a regular file (it has gone, or become a
  // folder) leaves the list, while a damaged file stays to be mended.
  if (OpenFile(path) == TSession::TOpenOutcome::Failed && !QFileInfo(path).isFile()) {
    Files.Remove(path);
    Refresh();
  }
}

}  // namespace kovira
