// The lines sent from the command line, walked with Up and Down.

#include <QtTest>

#include "gui/command_recall.h"

using namespace kovira;

namespace {

// Presses each key of keys ('U' for Up, 'D' for Down) on a command line that
// holds text, and gives the text after each press.
QStringList Walk(TCommandRecall& recall, QString text, const QString& keys) {
  QStringList shown;
  for (const QChar key : keys) {
    const std::optional<QString> line = key == 'U' ? recall.Older(text) : recall.Newer();
    if (line) text = *line;
    shown << text;
  }
  return shown;
}

}  // namespace

class CommandRecallTest : public QObject {
  Q_OBJECT
 private slots:
  void walksNewestFirstAndGivesTheTypedTextBack_data() {
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("typed");  // in the command line when the walk starts
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("nothing sent: the text stays") << QStringList{} << "TOM"
                                                  << "UD" << QStringList{"TOM", "TOM"};
    QTest::newRow("newest first, the oldest holds")
        << QStringList{"A.", "B.", "C."} << ""
        << "UUUU" << QStringList{"C.", "B.", "A.", "A."};
    QTest::newRow("down to the half-typed line, which stays")
        << QStringList{"A.", "B."} << "IS TO"
        << "UUDDD" << QStringList{"B.", "A.", "B.", "IS TO", "IS TO"};
    QTest::newRow("Down before any Up does nothing") << QStringList{"A."} << "x"
                                                     << "DU" << QStringList{"x", "A."};
    QTest::newRow("a line sent twice in a row is kept once")
        << QStringList{"A.", "A.", "B.", "B.", "A."} << ""
        << "UUUU" << QStringList{"A.", "B.", "A.", "A."};
    QTest::newRow("empty lines are not kept") << QStringList{"", "A.", ""} << "t"
                                              << "UUD" << QStringList{"A.", "A.", "t"};
  }
  void walksNewestFirstAndGivesTheTypedTextBack() {
    QFETCH(QStringList, sent);
    QFETCH(QString, typed);
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    TCommandRecall recall;
    for (const QString& line : sent) recall.Add(line);
    QCOMPARE(Walk(recall, typed, keys), shown);
  }

  // A line sent ends the walk: the next Up starts again from the newest line
  // and keeps what is typed then.
  void sendingALineEndsTheWalk() {
    TCommandRecall recall;
    recall.Add("A.");
    recall.Add("B.");
    QCOMPARE(Walk(recall, "first", "UU"), (QStringList{"B.", "A."}));
    QVERIFY(recall.Walking());
    recall.Add("A.");  // the recalled line, sent again
    QVERIFY(!recall.Walking());
    QCOMPARE(recall.Lines(), (QStringList{"A.", "B.", "A."}));
    QCOMPARE(Walk(recall, "second", "UDD"), (QStringList{"A.", "second", "second"}));
  }

  // A recalled line edited and left keeps the walk's place; the text given
  // back at the bottom is the one typed before the walk began.
  void editingARecalledLineKeepsThePlace() {
    TCommandRecall recall;
    for (const char* line : {"A.", "B.", "C."}) recall.Add(line);
    QCOMPARE(recall.Older("draft"), std::optional<QString>("C."));
    QCOMPARE(recall.Older("C. edited"), std::optional<QString>("B."));
    QCOMPARE(recall.Newer(), std::optional<QString>("C."));
    QCOMPARE(recall.Newer(), std::optional<QString>("draft"));
  }

  void clearForgetsTheLinesAndTheWalk() {
    TCommandRecall recall;
    recall.Add("A.");
    QCOMPARE(Walk(recall, "x", "U"), QStringList{"A."});
    recall.Clear();
    QVERIFY(!recall.Walking());
    QVERIFY(recall.Lines().isEmpty());
    QCOMPARE(Walk(recall, "y", "UD"), (QStringList{"y", "y"}));
  }
};

QTEST_GUILESS_MAIN(CommandRecallTest)
#include "command_recall_test.moc"
