// The dot process is bounded: a flood of output is cut off at the limit and
// dot killed, and whenever a layout ends (time-out, cancel, the runner
// destroyed, dot ending by itself) nothing that dot started lives on: a
// script's children die with it, and no zombie of ours stays behind.

#include <sys/resource.h>
#include <sys/types.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <memory>

#include "gui/picture/dot_layout_runner.h"
#include "picture/fake_dot.h"

using namespace kovira;

namespace {

struct TProcState {
  char State = 0;  // 0: no such process
  pid_t Group = 0;
};

TProcState ProcState(pid_t pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return {};
  // "pid (name) state ppid pgrp ...": the name may hold anything but the last ')'.
  const QByteArray text = stat.readAll();
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 3 || fields[0].isEmpty()) return {};
  return {fields[0][0], static_cast<pid_t>(fields[2].toInt())};
}

// Running, or stopped: anything but gone or a zombie waiting for its parent.
bool Alive(pid_t pid) {
  const char state = ProcState(pid).State;
  return state != 0 && state != 'Z' && state != 'X';
}

QList<pid_t> LiveMembers(pid_t group) {
  QList<pid_t> members;
  for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = static_cast<pid_t>(entry.toInt(&number));
    if (number && ProcState(pid).Group == group && Alive(pid)) members << pid;
  }
  return members;
}

// Not even a zombie: its parent has reaped it.
bool Reaped(pid_t pid) {
  return ::kill(pid, 0) == -1 && errno == ESRCH;
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

const QByteArray kDot = "digraph network { n1 -> n2; }\n";

}  // namespace

class DotLayoutRunnerTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> Dir;
  std::unique_ptr<test::TPathOverride> Path;

  // dot is this script, run in the scratch folder's "bin", where it notes
  // its own pid in "leader" and whatever else it likes.
  void UseDot(const QByteArray& script) {
    const QString bin = test::WriteFakeDot(Dir->filePath("bin"),
                                           "cd \"${0%/*}\"; echo $$ > leader\n" + script);
    QVERIFY(!bin.isEmpty());
    Path = std::make_unique<test::TPathOverride>(bin.toLocal8Bit());
  }
  pid_t NotedPid(const QString& name) const {
    QFile file(Dir->filePath("bin/" + name));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray text = file.readAll();
    return text.endsWith('\n') ? static_cast<pid_t>(text.trimmed().toInt()) : 0;
  }

 private slots:
  void init() {
    Dir = std::make_unique<QTemporaryDir>();
    QVERIFY(Dir->isValid());
  }
  void cleanup() {
    Path.reset();
    Dir.reset();
  }

  // First, while the peak memory of the process is still that of its start.
  void aFloodOfOutputIsCutOffAtTheLimit() {
    UseDot("/usr/bin/yes 'edge n1 n2 1073741824 1 1' | /bin/cat");
    const long peakBefore = PeakKilobytes();
    TDotLayoutRunner runner;
    QSignalSpy failed(&runner, &TDotLayoutRunner::Failed);
    QSignalSpy finished(&runner, &TDotLayoutRunner::Finished);
    runner.Start(kDot, 120000);
    QVERIFY(failed.wait(30000));  // long before the time limit
    QCOMPARE(finished.count(), 0);
    QVERIFY2(failed.at(0).at(0).toString().contains("more than"),
             qPrintable(failed.at(0).at(0).toString()));
    QVERIFY(!runner.Running());
    // What was read is bounded by the limit, not by how long dot went on.
    QVERIFY2(PeakKilobytes() - peakBefore < 16 * kDotOutputLimit / 1024,
             qPrintable(QString("peak grew by %1 KB").arg(PeakKilobytes() - peakBefore)));
    const pid_t leader = NotedPid("leader");
    QVERIFY(leader > 0);
    QVERIFY(Reaped(leader));
    QTRY_VERIFY_WITH_TIMEOUT(LiveMembers(leader).isEmpty(), 5000);
  }

  void nothingDotStartedOutlivesTheLayout_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("ending");
    const QByteArray background = "/bin/sleep 1000 & echo $! > child; wait";
    const QByteArray pipeline = "(/bin/sleep 1000 & echo $! > child; wait) | /bin/cat";
    QTest::newRow("time-out, a child in the background") << background << "time-out";
    QTest::newRow("time-out, a child in a pipeline") << pipeline << "time-out";
    QTest::newRow("cancelled, a child in the background") << background << "cancelled";
    QTest::newRow("runner destroyed, a child in the background") << background << "destroyed";
    QTest::newRow("runner destroyed, a child in a pipeline") << pipeline << "destroyed";
    QTest::newRow("dot ends, leaving a child behind")
        << QByteArray("/bin/sleep 1000 & echo $! > child; /bin/cat > /dev/null; echo stop")
        << "finished";
  }
  void nothingDotStartedOutlivesTheLayout() {
    QFETCH(QByteArray, script);
    QFETCH(QString, ending);
    UseDot(script);
    auto runner = std::make_unique<TDotLayoutRunner>();
    QSignalSpy failed(runner.get(), &TDotLayoutRunner::Failed);
    QSignalSpy finished(runner.get(), &TDotLayoutRunner::Finished);
    const int timeLimitMs = 3000;
    runner->Start(kDot, ending == "time-out" ? timeLimitMs : 120000);
    QTRY_VERIFY_WITH_TIMEOUT(NotedPid("leader") > 0 && NotedPid("child") > 0, timeLimitMs);
    const pid_t leader = NotedPid("leader"), child = NotedPid("child");
    if (ending != "finished") {
      QVERIFY2(runner->Running(), "dot was ended before its child started");
      // dot leads a group of its own, and its child is in it.
      QCOMPARE(ProcState(leader).Group, leader);
      QVERIFY(LiveMembers(leader).contains(child));
    }

    if (ending == "time-out") {
      QVERIFY(failed.wait(10000));
      QCOMPARE(failed.at(0).at(0).toString(), QString("dot took too long"));
    } else if (ending == "cancelled") {
      runner->Cancel();
    } else if (ending == "destroyed") {
      runner.reset();
    } else {
      QVERIFY(finished.count() > 0 || finished.wait(10000));
      QCOMPARE(finished.at(0).at(0).toByteArray(), QByteArray("stop\n"));
    }
    if (runner) QVERIFY(!runner->Running());
    QVERIFY(Reaped(leader));
    QTRY_VERIFY_WITH_TIMEOUT(!Alive(child) && LiveMembers(leader).isEmpty(), 5000);
  }
};

QTEST_GUILESS_MAIN(DotLayoutRunnerTest)
#include "dot_layout_runner_test.moc"
