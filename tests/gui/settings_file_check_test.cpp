// A settings file that is no plain file (a FIFO that would stop the program
// before its window, a folder) is set aside: settings are read and written
// in a folder of this run, and the file itself is left as it was.

#include <sys/stat.h>

#include <QTemporaryDir>
#include <QtTest>

#include "gui/common/settings_file_check.h"
#include "gui/common/user_settings.h"

using namespace kovira;

class SettingsFileCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(Config.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, Config.path());
    QVERIFY(QDir(Config.path()).mkpath("kovira"));
  }

  void whatIsNoPlainFileIsSetAside_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("link to a FIFO") << "link";
  }

  void whatIsNoPlainFileIsSetAside() {
    QFETCH(QString, kind);
    const QString file = Config.filePath("kovira/kovira.ini");
    const QByteArray fifo = QFile::encodeName(Config.filePath("kovira/fifo"));
    QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
    if (kind == "fifo") QVERIFY(QFile::rename(QString::fromLocal8Bit(fifo), file));
    if (kind == "folder") QVERIFY(QDir().mkpath(file));
    if (kind == "link") QVERIFY(QFile::link(QString::fromLocal8Bit(fifo), file));

    const TSettingsFileCheck check;
    QCOMPARE(check.SetAside(), QStringList{file});
    // Without the check these would wait for a writer of the FIFO for ever.
    QCOMPARE(ReadSetting("files", "none").toString(), QString("none"));
    WriteSetting("files", "cats.kvr");
    QCOMPARE(ReadSetting("files", "none").toString(), QString("cats.kvr"));
    struct stat st {};
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &st) == 0);
    QCOMPARE(S_ISREG(st.st_mode), false);
  }

  void aPlainFileIsUsed() {
    const QString file = Config.filePath("kovira/kovira.ini");
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nfiles=dogs.kvr\n");
    ini.close();
    const TSettingsFileCheck check;
    QVERIFY(check.SetAside().isEmpty());
    QCOMPARE(ReadSetting("files", "none").toString(), QString("dogs.kvr"));
  }

  void cleanup() { Config.remove(); }

 private:
  QTemporaryDir Config;
};

QTEST_MAIN(SettingsFileCheckTest)
#include "settings_file_check_test.moc"
