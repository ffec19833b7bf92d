// Reading dot's plain layout back: boxes and curves in points with y
// downwards, each curve given to its own link (two links between the same
// nodes told apart by their labels), and output that is not a layout of the
// graph refused whole.

// Before Qt, which makes "slots" a keyword.
#include "support/network_samples.h"
#include "support/recording_console.h"

#include <QtTest>

#include "core/views/network_graph.h"
#include "gui/picture/dot_plain_parser.h"

using namespace kovira;

namespace {

// dot -Tplain for TOM IS A CAT. TOM'S COLOUR IS BLACK. TOM'S MOOD IS BLACK.,
// laid out from the bottom up. COLOUR and MOOD only name slots: they are the
// labels of their links and have no node.
const char* const kSample = R"(graph 1 2.8056 1.25
node n14 0.91667 1.0972 0.75 0.30556 CAT rounded box black lightgrey
node n38 1.375 0.15278 0.75 0.30556 TOM rounded box black lightgrey
node n46 2 1.0972 0.75 0.30556 BLACK rounded box black lightgrey
edge n38 n14 7 1.2686 0.30558 1.2166 0.37757 1.1559 0.46847 1.1111 0.55556 1.071 0.63373 1.035 0.72216 1.0053 0.80399 dashed #1f5fbf
edge n38 n46 7 1.3446 0.30618 1.3279 0.41844 1.3221 0.5764 1.3889 0.69444 1.4268 0.76147 1.4816 0.81869 1.543 0.86695 MOOD 1.5833 0.625 solid #8a5a14
edge n38 n46 7 1.5515 0.30851 1.6284 0.37703 1.7151 0.46415 1.7778 0.55556 1.8303 0.63226 1.8742 0.72337 1.9086 0.80812 COLOUR 2.1042 0.625 solid #8a5a14
stop
)";

// Turns a position as dot prints it (inches, y upwards) into the parser's points with y downwards.
// 1.25 is the height in kSample's graph line, so this fits that sample only. Point(1.375, 0.15278)
// gives x = 99 and y = (1.25 - 0.15278) * 72, about 79.
QPointF Point(double x, double y) {
  return {x * 72, (1.25 - y) * 72};
}

// Compares by distance, since both sides come from decimal fractions multiplied by 72 and may
// differ in the last bits.
bool Near(const QPointF& a, const QPointF& b) {
  return QLineF(a, b).length() < 1e-6;
}

}  // namespace

// The tests share one knowledge base, filled once in initTestCase and only read afterwards, so
// every row of the data-driven tests is judged against the same graph.
// quotedLabelsAreReadWithTheirEscapes builds its own, because it needs other names.
class DotPlainParserTest : public QObject {
  Q_OBJECT
  test::TRecordingConsole Console;
  // Built with Console, so it has to stay declared after it: members are constructed in the order
  // they are declared.
  TKnowledgeBase Kb{Console};
  int Tom = 0, Cat = 0, Colour = 0, Black = 0, Mood = 0;

  // Finds where a link's curve is stored: curves are held in the order of the graph's edges, not
  // of dot's lines. The graph is built afresh here, so this counts on the same knowledge base
  // giving the same edge order each time. A link that is not found gives the number of edges, an
  // index out of range for Curves.at().
  std::size_t EdgeIndex(std::uint8_t kind, int slot) const {
    const TNetworkGraph graph = BuildNetworkGraph(Kb);
    for (std::size_t i = 0; i < graph.Edges.size(); ++i)
      if (graph.Edges[i].Link.Kind == kind && graph.Edges[i].Link.Slot == slot) return i;
    return graph.Edges.size();
  }

 private slots:
  void initTestCase() {
    Tom = test::Put(Kb, "TOM"), Cat = test::Put(Kb, "CAT");
    Colour = test::Put(Kb, "COLOUR"), Black = test::Put(Kb, "BLACK"), Mood = test::Put(Kb, "MOOD");
    Kb.AddLink(Tom, lkInst, static_cast<std::uint8_t>(Cat), 1);
    // This link and the next join the same two nodes, TOM and BLACK, and differ only in the slot
    // name. In dot's output only the label tells their curves apart.
    Kb.AddLink(Tom, lkSlot, static_cast<std::uint8_t>(Colour), static_cast<std::uint8_t>(Black));
    Kb.AddLink(Tom, lkSlot, static_cast<std::uint8_t>(Mood), static_cast<std::uint8_t>(Black));
    // The sample names the nodes by these slots.
    QCOMPARE(QList<int>({Tom, Cat, Colour, Black, Mood}), QList<int>({38, 14, 64, 46, 1}));
  }

  void boxesAndCurvesInPointsWithYDownwards() {
    const TNetworkGraph graph = BuildNetworkGraph(Kb);
    const auto layout = ParseDotPlain(kSample, graph);
    // Has to come before anything is read through layout, which is empty when the text was
    // refused.
    QVERIFY(layout.has_value());
    // Three boxes for five stored names: COLOUR and MOOD only label links.
    QCOMPARE(layout->Boxes.size(), graph.Nodes.size());
    const QRectF tom = layout->Boxes.at(Tom);
    QVERIFY(Near(tom.center(), Point(1.375, 0.15278)));
    // 0.75 inch is 54 points. Sizes are scaled like positions but not flipped.
    QVERIFY(qAbs(tom.width() - 0.75 * 72) < 1e-6);
    QVERIFY(qAbs(tom.height() - 0.30556 * 72) < 1e-6);
    // Classes above their members: CAT's box is higher up than TOM's.
    QVERIFY(layout->Boxes.at(Cat).bottom() < tom.top());

    const TEdgeCurve& inst = layout->Curves.at(EdgeIndex(lkInst, Cat));
    // A start point and three more for each cubic piece: 1 + 2 * 3 = 7.
    QCOMPARE(inst.Points.size(), 7);
    QVERIFY(Near(inst.Points.first(), Point(1.2686, 0.30558)));
    QVERIFY(Near(inst.Points.last(), Point(1.0053, 0.80399)));
    QVERIFY(!inst.HasLabel);
    // The arrow goes on from the curve's end towards CAT, an arrow's length.
    QVERIFY(qAbs(QLineF(inst.Points.last(), inst.ArrowTip).length() - 10) < 1e-6);
    QVERIFY(inst.ArrowTip.y() < inst.Points.last().y());
    for (const QPointF& p : inst.Points) QVERIFY(layout->Bounds.contains(p));
  }

  void slotLinksBetweenTheSameNodesKeepTheirOwnCurves() {
    const auto layout = ParseDotPlain(kSample, BuildNetworkGraph(Kb));
    QVERIFY(layout.has_value());
    // The links were added with COLOUR first, while the sample lists MOOD first, so handing out
    // curves in the order of the lines would swap them.
    const TEdgeCurve& colour = layout->Curves.at(EdgeIndex(lkSlot, Colour));
    const TEdgeCurve& mood = layout->Curves.at(EdgeIndex(lkSlot, Mood));
    QVERIFY(colour.HasLabel && mood.HasLabel);
    QVERIFY(Near(colour.LabelCentre, Point(2.1042, 0.625)));
    QVERIFY(Near(mood.LabelCentre, Point(1.5833, 0.625)));
    // The curve has to arrive together with its label, not only the label's position.
    QVERIFY(Near(colour.Points.first(), Point(1.5515, 0.30851)));
  }

  void outputThatIsNotALayoutOfTheGraphIsRefused_data() {
    QTest::addColumn<QByteArray>("plain");
    const QByteArray sample(kSample);
    // Drops every line that begins with the given text. The space at the end of a text such as
    // "node n46 " keeps it from matching a longer number.
    auto without = [&](const QByteArray& start) {
      QList<QByteArray> lines = sample.split('\n');
      lines.removeIf([&](const QByteArray& line) { return line.startsWith(start); });
      return lines.join('\n');
    };
    // Replaces every occurrence in a copy of the sample, so the text looked for should occur only
    // where the damage is wanted. If it did not occur at all, the sample would stay whole, be
    // accepted, and fail the row.
    auto replaced = [&](const char* from, const char* to) {
      return QByteArray(sample).replace(from, to);
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("Error: <stdin>: syntax error in line 1\n");
    QTest::newRow("cut short") << sample.left(sample.size() / 2);
    QTest::newRow("no stop") << without("stop");
    QTest::newRow("no graph line") << without("graph ");
    QTest::newRow("a node missing") << without("node n46 ");
    QTest::newRow("a link missing") << without("edge n38 n14 ");
    QTest::newRow("a node it does not have") << replaced("node n14 ", "node n2 ");
    QTest::newRow("a slot name as a node")
        << replaced("stop", "node n64 2.4 0.15 0.8 0.3 COLOUR rounded box black lightgrey\nstop");
    QTest::newRow("a link it does not have") << replaced("edge n38 n14", "edge n14 n38");
    // Ends, points and line style stay as they were. Only the colour changes, so the colour has to
    // count when a line is matched to a link.
    QTest::newRow("a link of another kind") << replaced("dashed #1f5fbf", "dashed #1e7b3c");
    // The added line is well formed, with four points all at (1, 1), so that the repeated link is
    // what is wrong with it.
    QTest::newRow("a link twice") << replaced(
        "stop", "edge n38 n14 4 1 1 1 1 1 1 1 1 dashed #1f5fbf\nstop");
    QTest::newRow("points miscounted") << replaced("edge n38 n14 7", "edge n38 n14 6");
    QTest::newRow("not a number") << replaced("0.91667", "0.9x667");
    QTest::newRow("not finite") << replaced("0.91667", "nan");
    QTest::newRow("open quote") << replaced("MOOD 1.5833", "\"MOOD 1.5833");
    QTest::newRow("unknown line") << replaced("stop", "stop\nfoo bar");
    // Numbers meant to overflow, exhaust memory or make the picture blank.
    const char* const firstEdge = "edge n38 n14 7";
    // Some counts go wrong only in arithmetic: 1073741824 doubled, for an x and a y each, no
    // longer fits a signed 32-bit int. Others have the right form but the wrong size: 1 and 10
    // both fit 3n + 1, yet 1 makes no curve and 10 needs 20 numbers where the line has 14.
    for (const char* count :
         {"1073741824", "2147483647", "-2147483648", "99999999999", "-5", "1", "10", "-1"})
      QTest::addRow("a link's count of points %s", count)
          << replaced(firstEdge, QByteArray("edge n38 n14 ") + count);
    // The last two lines are made of finite, positive numbers and are refused for their size
    // alone: 1e5 inches is 7.2 million points. A scale of 100 on the sample's own size is accepted
    // in oddButSaneOutputIsRead.
    const char* const graphLine = "graph 1 2.8056 1.25";
    for (const char* line :
         {"graph 1e307 2.8056 1.25", "graph 0 2.8056 1.25", "graph -1 2.8056 1.25",
          "graph 1e-300 2.8056 1.25", "graph 1e9 2.8056 1.25", "graph 1 1e307 1.25",
          "graph 1 2.8056 1e307", "graph 1 inf 1.25", "graph 1 2.8056 nan", "graph 1 -2.8056 1.25",
          "graph 1 2.8056 -1.25", "graph 1 1e5 1.25", "graph 1000 1e4 1.25"})
      QTest::addRow("%s", line) << replaced(graphLine, line);
    // Besides values that are not finite, the rows try an empty box, a negative height and centres
    // 2e4 inches away from a picture less than 3 inches wide.
    const char* const tomLine = "node n38 1.375 0.15278 0.75 0.30556";
    for (const char* line :
         {"node n38 1e300 0.15278 0.75 0.30556", "node n38 1.375 -1e300 0.75 0.30556",
          "node n38 1.375 0.15278 1e300 0.30556", "node n38 1.375 0.15278 0.75 -0.30556",
          "node n38 1.375 0.15278 0 0", "node n38 1.375 0.15278 -inf 0.30556",
          "node n38 1.375 2e4 0.75 0.30556", "node n38 -2e4 0.15278 0.75 0.30556"})
      QTest::addRow("%s", line) << replaced(tomLine, line);
    QTest::newRow("a point of a link far away") << replaced("1.2166 0.37757", "1.2166 1e7");
    QTest::newRow("a point of a link not finite") << replaced("1.2166 0.37757", "1.2166 inf");
    QTest::newRow("a label far away") << replaced("MOOD 1.5833 0.625", "MOOD -1e300 0.625");
    // 4294967297 is 2^32 + 1: cut down to 32 bits it would pass for slot 1.
    QTest::newRow("a node id beyond any slot") << replaced("node n14 ", "node n4294967297 ");
  }
  void outputThatIsNotALayoutOfTheGraphIsRefused() {
    QFETCH(QByteArray, plain);
    QVERIFY(!ParseDotPlain(plain, BuildNetworkGraph(Kb)).has_value());
  }

  // Output that differs from dot's only in ways that do not matter, or that
  // is large but still a layout a network could have.
  void oddButSaneOutputIsRead_data() {
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<double>("width");  // of the graph, in inches
    const QByteArray sample(kSample);
    QTest::newRow("as dot writes it") << sample << 2.8056;
    // Each line now ends in a carriage return, which must not stick to the last word, or "stop"
    // would not be recognised.
    QTest::newRow("Windows line ends") << QByteArray(sample).replace("\n", "\r\n") << 2.8056;
    QTest::newRow("runs of spaces") << QByteArray(sample).replace(" ", "   ") << 2.8056;
    // The first number of the graph line scales the layout, so the width becomes 100 * 2.8056 =
    // 280.56 inches.
    QTest::newRow("scaled up a hundredfold")
        << QByteArray(sample).replace("graph 1 ", "graph 100 ") << 280.56;
    QTest::newRow("numbers in other forms")
        << QByteArray(sample).replace("graph 1 2.8056", "graph 1.0 2805.6e-3") << 2.8056;
  }
  void oddButSaneOutputIsRead() {
    QFETCH(QByteArray, plain);
    QFETCH(double, width);
    const auto layout = ParseDotPlain(plain, BuildNetworkGraph(Kb));
    QVERIFY(layout.has_value());
    QCOMPARE(layout->Bounds.left(), 0.0);
    QVERIFY(qAbs(layout->Bounds.width() - width * 72) < 1e-6);
  }

  void quotedLabelsAreReadWithTheirEscapes() {
    test::TRecordingConsole console;
    TKnowledgeBase kb(console);
    // The labels are chosen to be confused: SAY is also the first word of the quoted one. A reader
    // that split at the spaces inside the quotes, or left the backslashes in, could not match the
    // curves to their links.
    const int a = test::Put(kb, "A"), b = test::Put(kb, "B");
    const int quoted = test::Put(kb, R"(SAY "HI" \ )"), plain = test::Put(kb, "SAY");
    kb.AddLink(a, lkSlot, static_cast<std::uint8_t>(quoted), static_cast<std::uint8_t>(b));
    kb.AddLink(a, lkSlot, static_cast<std::uint8_t>(plain), static_cast<std::uint8_t>(b));
    // Nodes are called n and their slot number, so the text is put together from the slots that
    // Put returned.
    const QByteArray ids[] = {QByteArray::number(a), QByteArray::number(b)};
    // The quoted label's curve is listed first, though its link is the older.
    // The two slot names have no nodes: they only label the links.
    const QByteArray text =
        "graph 1 3 3\n"
        "node n" +
        ids[0] +
        " 1 2.5 0.5 0.3 A rounded box black lightgrey\n"
        "node n" +
        ids[1] +
        " 1 0.5 0.5 0.3 B rounded box black lightgrey\n"
        "edge n" +
        ids[0] + " n" + ids[1] +
        " 4 1 2.3 1 2 1 1 1 0.7 \"SAY \\\"HI\\\" \\\\ \" 0.5 1.5 solid #8a5a14\n"
        "edge n" +
        ids[0] + " n" + ids[1] +
        " 4 1.2 2.3 1.2 2 1.2 1 1.2 0.7 SAY 1.5 1.5 solid #8a5a14\n"
        "stop\n";
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    const auto layout = ParseDotPlain(text, graph);
    QVERIFY(layout.has_value());
    for (std::size_t i = 0; i < graph.Edges.size(); ++i) {
      // The quoted label stands at x = 0.5 inch (36 points) and the plain one at 1.5 inches (108
      // points), so a swap of the two curves shows here.
      const double labelX = graph.Edges[i].Link.Slot == quoted ? 0.5 : 1.5;
      QCOMPARE(layout->Curves[i].LabelCentre.x(), labelX * 72);
    }
  }
};

QTEST_MAIN(DotPlainParserTest)
#include "dot_plain_parser_test.moc"
