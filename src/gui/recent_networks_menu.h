#pragma once
// The "Recent networks" submenu: the network files opened or saved last,
// newest first, then "Clear list". Choosing a file opens it; a file that has
// gone is reported as OPEN. reports it, before any question about a changed
// network, and leaves the list.

#include <QObject>
#include <QString>
#include <functional>

#include "core/session/session.h"
#include "gui/recent_networks.h"

class QAction;
class QMenu;

namespace kovira {

class TRecentNetworksMenu : public QObject {
  Q_OBJECT
 public:
  using TOpen = std::function<TSession::TOpenOutcome(const QString& path)>;
  // Adds the submenu at the end of menu; the object is named "RecentNetworks".
  TRecentNetworksMenu(QMenu* menu, TOpen open);

  QMenu* Menu() const { return Submenu; }
  QAction* ClearAction() const { return ClearList; }
  // The menu's actions for the files, newest first.
  QList<QAction*> FileActions() const;
  // A network file was opened or saved.
  void Add(const QString& path);
  // Builds the items again from the kept list.
  void Refresh();

 private:
  void Open(const QString& path);

  TRecentNetworks Files;
  TOpen OpenFile;
  QMenu* Submenu;
  QAction* ClearList;
};

}  // namespace kovira
