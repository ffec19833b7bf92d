// The dot process is bounded: a flood of output is cut off at the limit and
// dot killed, and whenever a layout ends (time-out, cancel, the runner
// destroyed, dot ending by itself) nothing that dot started lives on: a
// script's children die with it, and no zombie of ours stays behind.

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <QDeadlineTimer>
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

// The reading end of a named pipe through which a fake dot tells the test
// that it has got as far as the pipe. Opened before dot starts, without
// waiting for a writer; dot's write waits for nothing either.
class THandshake {
 public:
  explicit THandshake(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) == 0) Fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
  }
  ~THandshake() {
    if (Fd >= 0) ::close(Fd);
  }
  THandshake(const THandshake&) = delete;
  THandshake& operator=(const THandshake&) = delete;

  bool IsValid() const { return Fd >= 0; }

  // The first line written into the pipe; empty when none came in time. The
  // event loop does not run meanwhile, so neither does the runner: its time
  // limit cannot strike and it sees nothing of dot until the test goes on,
  // however long dot takes to get there.
  QByteArray Line(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    QByteArray text;
    while (!text.contains('\n')) {
      pollfd ready{Fd, POLLIN, 0};
      const int waitMs = static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
      const int polled = ::poll(&ready, 1, waitMs);
      if (polled < 0 && errno == EINTR) continue;
      if (polled <= 0) return {};
      char buffer[64];
      const ssize_t got = ::read(Fd, buffer, sizeof buffer);
      if (got > 0)
        text.append(buffer, got);
      else if (got == 0 || (errno != EAGAIN && errno != EINTR))
        return {};  // the writer closed the pipe before a whole line
    }
    return text.left(text.indexOf('\n'));
  }

 private:
  int Fd = -1;
};

const QByteArray kDot = "digraph network { n1 -> n2; }\n";

}  // namespace

class DotLayoutRunnerTest : public QObject {
  Q_OBJECT
  std::unique_ptr<QTemporaryDir> Dir;
  std::unique_ptr<test::TPathOverride> Path;

  // dot is this script, run in the scratch folder's "bin", where it notes
  // its own pid in "leader" and whatever else it likes.
  void UseDot(const QByteArray& script) {
    const QString bin =
        test::WriteFakeDot(Dir->filePath("bin"), "cd \"${0%/*}\"; echo $$ > leader\n" + script);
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

  void aFloodOfOutputIsCutOffAtTheLimit() {
    UseDot("/usr/bin/yes 'edge n1 n2 1073741824 1 1' | /bin/cat");
    TDotLayoutRunner runner;
    QSignalSpy failed(&runner, &TDotLayoutRunner::Failed);
    QSignalSpy finished(&runner, &TDotLayoutRunner::Finished);
    runner.Start(kDot, 120000);
    QVERIFY(failed.wait(30000));  // long before the time limit
    QCOMPARE(finished.count(), 0);
    QVERIFY2(failed.at(0).at(0).toString().contains("more than"),
             qPrintable(failed.at(0).at(0).toString()));
    QVERIFY(!runner.Running());
    const pid_t leader = NotedPid("leader");
    QVERIFY(leader > 0);
    QTRY_VERIFY_WITH_TIMEOUT(Reaped(leader), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(LiveMembers(leader).isEmpty(), 10000);
  }

  // dot's child tells its pid through the named pipe "started" once it runs.
  void nothingDotStartedOutlivesTheLayout_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("ending");
    const QByteArray background = "/bin/sleep 1000 & echo $! > started; wait";
    const QByteArray pipeline = "(/bin/sleep 1000 & echo $! > started; wait) | /bin/cat";
    QTest::newRow("time-out, a child in the background") << background << "time-out";
    QTest::newRow("time-out, a child in a pipeline") << pipeline << "time-out";
    QTest::newRow("cancelled, a child in the background") << background << "cancelled";
    QTest::newRow("runner destroyed, a child in the background") << background << "destroyed";
    QTest::newRow("runner destroyed, a child in a pipeline") << pipeline << "destroyed";
    QTest::newRow("dot ends, leaving a child behind")
        << QByteArray("/bin/sleep 1000 & echo $! > started; /bin/cat > /dev/null; echo stop")
        << "finished";
  }
  void nothingDotStartedOutlivesTheLayout() {
    QFETCH(QByteArray, script);
    QFETCH(QString, ending);
    UseDot(script);
    THandshake started(Dir->filePath("bin/started"));
    QVERIFY(started.IsValid());
    auto runner = std::make_unique<TDotLayoutRunner>();
    QSignalSpy failed(runner.get(), &TDotLayoutRunner::Failed);
    QSignalSpy finished(runner.get(), &TDotLayoutRunner::Finished);
    // A short time limit, which strikes only once the test runs the event
    // loop again, after the handshake: by then the child has started.
    runner->Start(kDot, ending == "time-out" ? 100 : 120000);
    const pid_t child = static_cast<pid_t>(started.Line(60000).toInt());
    QVERIFY2(child > 0, "dot's child did not start");
    const pid_t leader = NotedPid("leader");
    QVERIFY(leader > 0);
    if (ending != "finished") {
      QVERIFY(runner->Running());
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
    QTRY_VERIFY_WITH_TIMEOUT(Reaped(leader), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!Alive(child) && LiveMembers(leader).isEmpty(), 10000);
  }
};

QTEST_GUILESS_MAIN(DotLayoutRunnerTest)
#include "dot_layout_runner_test.moc"
