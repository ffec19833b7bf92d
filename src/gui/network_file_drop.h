#pragma once
// Takes a network file dropped on the window: exactly one local file whose
// name ends in ".kvr" (in any case). Anything else passes on untouched: the
// window takes no other drop (the pointer shows that it cannot be dropped
// there), and the command line still takes dropped text.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMimeData;

namespace kovira {

// The network file that the data carries, if it carries one and nothing else.
std::optional<QString> DroppedNetworkFile(const QMimeData* data);

class TNetworkFileDrop : public QObject {
 public:
  // open runs once the drop is over (dialogs must not hold up the program
  // the file came from).
  TNetworkFileDrop(QObject* parent, std::function<void(const QString& path)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(const QString&)> Open;
};

}  // namespace kovira
