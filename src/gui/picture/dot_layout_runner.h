#pragma once
// Runs Graphviz's `dot -Tplain` as a separate process on a DOT text, without
// blocking the window, and gives up when it takes longer than a time limit or
// writes more than any layout of a network needs. dot runs in a process group
// of its own, and giving up ends the whole group: a `dot` that is a script
// takes its children with it.

#include <sys/types.h>
#include <QByteArray>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

namespace kovira {

// A full network's layout is some 40 KB; dot takes minutes over networks far
// smaller than one whose layout would reach this.
inline constexpr qsizetype kDotOutputLimit = 4 * 1024 * 1024;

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
  void Read();
  void Fail(const QString& why);
  void Done();

  QProcess* Process = nullptr;
  pid_t Group = 0;  // dot's process group: its own process id
  QTimer* Limit;
  QByteArray Output;
};

}  // namespace kovira
