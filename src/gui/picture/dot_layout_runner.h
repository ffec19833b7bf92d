#pragma once
// Runs Graphviz's `dot -Tplain` as a separate process on a DOT text, without
// blocking the window, and gives up when it takes longer than a time limit.

#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

namespace kovira {

class TDotLayoutRunner : public QObject {
  Q_OBJECT
 public:
  explicit TDotLayoutRunner(QObject* parent = nullptr);
  ~TDotLayoutRunner() override;

  // Starts a layout, ending one still running. Exactly one of Finished or
  // Failed follows (possibly before Start returns, when dot is not found).
  void Start(const QByteArray& dot, int timeLimitMs);
  // Ends a layout still running; neither signal follows for it.
  void Cancel();
  bool Running() const { return Process != nullptr; }

 signals:
  void Finished(const QByteArray& plain);
  void Failed(const QString& why);

 private:
  void Fail(const QString& why);
  void Done();

  QProcess* Process = nullptr;
  QTimer* Limit;
  QByteArray Output;
};

}  // namespace kovira
