#include "gui/picture/dot_layout_runner.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace kovira {

TDotLayoutRunner::TDotLayoutRunner(QObject* parent) : QObject(parent), Limit(new QTimer(this)) {
  Limit->setSingleShot(true);
  connect(Limit, &QTimer::timeout, this, [this] { Fail("dot took too long"); });
}

TDotLayoutRunner::~TDotLayoutRunner() {
  Cancel();
}

void TDotLayoutRunner::Start(const QByteArray& dot, int timeLimitMs) {
  Cancel();
  // Looked up at every start: the search path may have changed.
  const QString program = QStandardPaths::findExecutable("dot");
  if (program.isEmpty()) {
    emit Failed("dot not found");
    return;
  }
  Output.clear();
  Process = new QProcess(this);
  Process->setProcessChannelMode(QProcess::SeparateChannels);
  Process->setStandardErrorFile(QProcess::nullDevice());
  QProcess* process = Process;
  connect(process, &QProcess::readyReadStandardOutput, this,
          [this, process] { Output += process->readAllStandardOutput(); });
  connect(process, &QProcess::finished, this,
          [this, process](int code, QProcess::ExitStatus status) {
            if (process != Process) return;
            Output += process->readAllStandardOutput();
            if (status != QProcess::NormalExit || code != 0)
              Fail(QString("dot ended with status %1").arg(code));
            else
              Done();
          });
  connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
    if (process == Process && error == QProcess::FailedToStart) Fail("dot could not be started");
  });
  Limit->start(timeLimitMs);
  Process->start(program, {"-Tplain"});
  if (Process != nullptr) {
    Process->write(dot);
    Process->closeWriteChannel();
  }
}

void TDotLayoutRunner::Cancel() {
  Limit->stop();
  if (Process == nullptr) return;
  QProcess* process = Process;
  Process = nullptr;
  process->disconnect(this);
  if (process->state() != QProcess::NotRunning) {
    process->kill();
    process->waitForFinished(1000);  // a killed process ends at once
  }
  process->deleteLater();
}

void TDotLayoutRunner::Fail(const QString& why) {
  Cancel();
  emit Failed(why);
}

void TDotLayoutRunner::Done() {
  const QByteArray plain = Output;
  Cancel();
  emit Finished(plain);
}

}  // namespace kovira
