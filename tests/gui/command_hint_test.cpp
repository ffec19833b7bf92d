// The empty command line shows how to begin until the first line is sent,
// however it is sent; the hint is never text of the line: not sent, not
// echoed, not in the list of earlier commands, not recalled by Up.

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>
#include <functional>

#include "main_window_fixture.h"

using namespace kovira;

namespace {

const QString kHint = "Type a sentence, e.g. TOM IS A CAT.";

}  // namespace

Q_DECLARE_METATYPE(std::function<void(kovira::test::TMainWindowFixture&)>)

class CommandHintTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;
  QLineEdit* CommandLine() { return Main.CommandBox()->lineEdit(); }

  // Nowhere but in the empty field's hint.
  void ExpectHintNotTaken() {
    for (const QString& line : test::Lines(Main.HistoryView()))
      QVERIFY2(!line.contains("Type a sentence"), qPrintable(line));
    for (const QString& entry : test::Entries(Main.CommandBox()))
      QVERIFY2(!entry.contains("Type a sentence"), qPrintable(entry));
  }

 private slots:
  void cleanup() { Main.Close(); }

  // Shown at start, in an empty field with the keyboard in it; typing
  // hides it, emptying the field shows it again, Up at start recalls nothing.
  void shownUntilTheFirstLine() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    QCOMPARE(CommandLine()->placeholderText(), kHint);
    QVERIFY(CommandLine()->hasFocus());
    QCOMPARE(Main.CommandBox()->currentText(), QString());
    QTest::keyClick(CommandLine(), Qt::Key_Up);
    QCOMPARE(CommandLine()->text(), QString());
    QTest::keyClicks(CommandLine(), "TOM");
    QTest::keyClick(CommandLine(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(CommandLine(), Qt::Key_Backspace);
    QCOMPARE(CommandLine()->text(), QString());
    QCOMPARE(CommandLine()->placeholderText(), kHint);
    ExpectHintNotTaken();
  }

  // Every way of sending the first line takes the hint away for good; a new
  // window (the next run) shows it again.
  void goneAfterTheFirstLine_data() {
    QTest::addColumn<std::function<void(test::TMainWindowFixture&)>>("send");
    QTest::addColumn<QStringList>("recalled");  // by Up, newest first
    QTest::newRow("typed, Enter") << std::function<void(test::TMainWindowFixture&)>([](auto& main) {
      main.Type("TOM IS A CAT.");
    }) << QStringList{"TOM IS A CAT."};
    QTest::newRow("OK clicked") << std::function<void(test::TMainWindowFixture&)>([](auto& main) {
      test::TypeText(main.CommandBox()->lineEdit(), "TOM IS A CAT.");
      QTest::mouseClick(main.OkButton(), Qt::LeftButton);
    }) << QStringList{"TOM IS A CAT."};
    QTest::newRow("Enter in the empty field")
        << std::function<void(test::TMainWindowFixture&)>(
               [](auto& main) { QTest::keyClick(main.CommandBox()->lineEdit(), Qt::Key_Return); })
        << QStringList{};
    QTest::newRow("two lines pasted")
        << std::function<void(test::TMainWindowFixture&)>([](auto& main) {
             QGuiApplication::clipboard()->setText("TOM IS A CAT.\nIS TOM A CAT?\n");
             QTest::keyClick(main.CommandBox()->lineEdit(), Qt::Key_V, Qt::ControlModifier);
           })
        << QStringList{"IS TOM A CAT?", "TOM IS A CAT."};
  }
  void goneAfterTheFirstLine() {
    QFETCH(std::function<void(test::TMainWindowFixture&)>, send);
    QFETCH(QStringList, recalled);
    Main.Open(test::TMainWindowFixture::TShow::Active);
    QCOMPARE(CommandLine()->placeholderText(), kHint);
    send(Main);
    QCOMPARE(CommandLine()->text(), QString());
    QCOMPARE(CommandLine()->placeholderText(), QString());
    ExpectHintNotTaken();
    // Up walks the lines sent and then stays on the oldest; Down comes back
    // to an empty field, with no hint in it.
    QStringList walked;
    for (int i = 0; i < recalled.size() + 1; ++i) {
      QTest::keyClick(CommandLine(), Qt::Key_Up);
      walked << CommandLine()->text();
    }
    QStringList expected = recalled;
    expected << (recalled.isEmpty() ? QString() : recalled.back());
    QCOMPARE(walked, expected);
    for (int i = 0; i < recalled.size() + 1; ++i) QTest::keyClick(CommandLine(), Qt::Key_Down);
    QCOMPARE(CommandLine()->text(), QString());
    QCOMPARE(CommandLine()->placeholderText(), QString());
    // A line typed now goes as typed.
    Main.Type("IS TOM AN ANIMAL?");
    QVERIFY(test::Lines(Main.HistoryView()).contains(" > IS TOM AN ANIMAL?"));
    ExpectHintNotTaken();

    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    QCOMPARE(CommandLine()->placeholderText(), kHint);
  }
};

QTEST_MAIN(CommandHintTest)
#include "command_hint_test.moc"
