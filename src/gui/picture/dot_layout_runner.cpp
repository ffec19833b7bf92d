#include "gui/picture/dot_layout_runner.h"

#include <unistd.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <utility>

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
  // A group of its own, so that one signal reaches everything dot starts.
  Process->setChildProcessModifier([] { ::setpgid(0, 0); });
  QProcess* process = Process;
  connect(process, &QProcess::readyReadStandardOutput, this, [this, process] {
    if (process == Process) Read();
  });
  connect(process, &QProcess::finished, this,
          [this, process](int code, QProcess::ExitStatus status) {
            if (process != Process) return;
            Read();
            if (process != Process) return;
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
  if (Process == nullptr) return;
  Group = static_cast<pid_t>(Process->processId());
  // Also from this side: a kill straight after the start must find the group.
  if (Group > 0) ::setpgid(Group, Group);
  Process->write(dot);
  Process->closeWriteChannel();
}

void TDotLayoutRunner::Read() {
  Output += Process->readAllStandardOutput();
  if (Output.size() > kDotOutputLimit)
    Fail(QString("dot wrote more than %1 MB").arg(kDotOutputLimit / (1024 * 1024)));
}

void TDotLayoutRunner::Cancel() {
  Limit->stop();
  if (Process == nullptr) return;
  QProcess* process = Process;
  Process = nullptr;
  process->disconnect(this);
  // Until dot is reaped, below, its pid names its group. After dot ended by
  // itself, the group lives on while anything dot started still runs: that
  // is ended too.
  if (Group > 0) ::kill(-Group, SIGKILL);
  Group = 0;
  Output = QByteArray();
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
  const QByteArray plain = std::exchange(Output, {});
  Cancel();
  emit Finished(plain);
}

}  // namespace kovira
