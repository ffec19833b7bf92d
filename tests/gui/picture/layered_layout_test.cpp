// Our own layout of the network: classes above their members, no two boxes on
// top of each other, curves from box to box, crossings taken out where a
// tree allows it, long layers wrapped, and subclass cycles and links of a
// node to itself laid out like anything else.

// Before Qt, which makes "slots" a keyword.
#include "support/network_samples.h"

#include <QtTest>
#include <random>

#include "gui/picture/layered_layout.h"

using namespace kovira;

namespace {

QSizeF BoxSize(const TGraphNode& node) {
  return {20.0 + 7.0 * static_cast<double>(node.Label.size()), 20};
}
QSizeF LabelSize(const TGraphEdge& edge) {
  return {6.0 * static_cast<double>(edge.Label.size()), 12};
}

TGraphLayout Layout(const TNetworkGraph& graph) {
  return LayeredLayout(graph, BoxSize, LabelSize);
}

auto Byte(int slot) {
  return static_cast<std::uint8_t>(slot);
}

// Whether two segments cross at a point inside both.
bool Cross(QPointF a, QPointF b, QPointF c, QPointF d) {
  QPointF at;
  return QLineF(a, b).intersects(QLineF(c, d), &at) == QLineF::BoundedIntersection && at != a &&
         at != b && at != c && at != d;
}

}  // namespace

class LayeredLayoutTest : public QObject {
  Q_OBJECT

  // Properties every layout must have, whatever the network.
  void CheckSound(const TNetworkGraph& graph, const TGraphLayout& layout) {
    QCOMPARE(layout.Boxes.size(), graph.Nodes.size());
    QCOMPARE(layout.Curves.size(), graph.Edges.size());
    for (auto a = layout.Boxes.begin(); a != layout.Boxes.end(); ++a) {
      QVERIFY(layout.Bounds.contains(a->second));
      for (auto b = std::next(a); b != layout.Boxes.end(); ++b)
        QVERIFY2(!a->second.intersects(b->second),
                 qPrintable(QString("slots %1 and %2 overlap").arg(a->first).arg(b->first)));
    }
    for (std::size_t e = 0; e < graph.Edges.size(); ++e) {
      const TGraphEdge& edge = graph.Edges[e];
      const TEdgeCurve& curve = layout.Curves[e];
      QVERIFY(curve.Points.size() >= 4 && (curve.Points.size() - 1) % 3 == 0);
      QCOMPARE(curve.HasLabel, !edge.Label.empty());
      const QRectF from = layout.Boxes.at(edge.From).adjusted(-0.5, -0.5, 0.5, 0.5);
      const QRectF to = layout.Boxes.at(edge.To).adjusted(-0.5, -0.5, 0.5, 0.5);
      // The curve leaves its owner's box at the border and the arrow ends on the target's.
      QVERIFY(from.contains(curve.Points.first()));
      QVERIFY(to.contains(curve.ArrowTip));
      if (edge.From != edge.To) {
        QVERIFY(!from.adjusted(1.5, 1.5, -1.5, -1.5).contains(curve.Points.first()));
        QVERIFY(!to.adjusted(1.5, 1.5, -1.5, -1.5).contains(curve.ArrowTip));
      }
      for (const QPointF& p : curve.Points) QVERIFY(layout.Bounds.contains(p));
    }
  }

 private slots:
  void classesStandAboveTheirMembers() {
    TKnowledgeBase kb;
    const int tom = test::Put(kb, "TOM"), cat = test::Put(kb, "CAT"),
              animal = test::Put(kb, "ANIMAL");
    const int colour = test::Put(kb, "COLOUR"), black = test::Put(kb, "BLACK");
    kb.AddLink(tom, lkInst, Byte(cat), 1);
    kb.AddLink(cat, lkSubc, Byte(animal), 1);
    kb.AddLink(tom, lkSlot, Byte(colour), Byte(black));
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    const TGraphLayout layout = Layout(graph);
    CheckSound(graph, layout);
    QVERIFY(layout.Boxes.at(animal).bottom() < layout.Boxes.at(cat).top());
    QVERIFY(layout.Boxes.at(cat).bottom() < layout.Boxes.at(tom).top());
    // A filler below its owner; a name that only names a slot has no box.
    QVERIFY(layout.Boxes.at(tom).bottom() < layout.Boxes.at(black).top());
    QVERIFY(!layout.Boxes.contains(colour));
  }

  void aTreeIsDrawnWithoutCrossings() {
    TKnowledgeBase kb;
    const int classes[] = {test::Put(kb, "A"), test::Put(kb, "B"), test::Put(kb, "C")};
    // Members named so that slot order mixes the classes up.
    for (int i = 0; i < 9; ++i)
      kb.AddLink(test::Put(kb, "M" + std::to_string(i)), lkInst, Byte(classes[i % 3]), 1);
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    const TGraphLayout layout = Layout(graph);
    CheckSound(graph, layout);
    int crossings = 0;
    for (std::size_t i = 0; i < graph.Edges.size(); ++i)
      for (std::size_t j = i + 1; j < graph.Edges.size(); ++j) {
        const auto& a = graph.Edges[i];
        const auto& b = graph.Edges[j];
        crossings += Cross(layout.Boxes.at(a.From).center(), layout.Boxes.at(a.To).center(),
                           layout.Boxes.at(b.From).center(), layout.Boxes.at(b.To).center());
      }
    QCOMPARE(crossings, 0);
  }

  void aLongLayerIsWrappedIntoRows() {
    TKnowledgeBase kb;
    const int cat = test::Put(kb, "CAT");
    for (int i = 0; i < 45; ++i)
      kb.AddLink(test::Put(kb, "PET" + std::to_string(i)), lkInst, Byte(cat), 1);
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    const TGraphLayout layout = Layout(graph);
    CheckSound(graph, layout);
    std::map<double, int> perRow;
    for (const auto& [slot, box] : layout.Boxes)
      if (slot != cat) ++perRow[box.top()];
    QVERIFY(perRow.size() >= 2);
    for (const auto& [top, count] : perRow) QVERIFY(count <= 10);
    QVERIFY(layout.Bounds.width() < 3 * layout.Bounds.height() + 200);
  }

  void cyclesAndLinksToItselfAreLaidOut() {
    TKnowledgeBase kb;
    const int a = test::Put(kb, "A"), b = test::Put(kb, "B"), c = test::Put(kb, "C");
    const int s = test::Put(kb, "S"), t = test::Put(kb, "T");
    kb.AddLink(a, lkSubc, Byte(b), 1);
    kb.AddLink(b, lkSubc, Byte(c), 1);
    kb.AddLink(c, lkSubc, Byte(a), 1);        // a cycle of subclasses
    kb.AddLink(a, lkSubc, Byte(a), 1);        // a class its own subclass
    kb.AddLink(b, lkSlot, Byte(s), Byte(b));  // B'S S IS B.
    kb.AddLink(b, lkSlot, Byte(t), Byte(b));
    kb.AddLink(a, lkSlot, Byte(s), Byte(c));
    kb.AddLink(c, lkSlot, Byte(s), Byte(a));  // the other way round between the same two
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    const TGraphLayout layout = Layout(graph);
    CheckSound(graph, layout);
    // Two links between the same two nodes take different ways.
    QList<QPointF> middles;
    for (std::size_t e = 0; e < graph.Edges.size(); ++e) {
      const TGraphEdge& edge = graph.Edges[e];
      if ((edge.From == a && edge.To == c) || (edge.From == c && edge.To == a))
        middles << layout.Curves[e].Points[1];
    }
    QCOMPARE(middles.size(), 3);
    for (int i = 0; i < middles.size(); ++i)
      for (int j = i + 1; j < middles.size(); ++j)
        QVERIFY(QLineF(middles[i], middles[j]).length() > 5);
  }

  void randomNetworks_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u})
      QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }
  void randomNetworks() {
    QFETCH(unsigned, seed);
    TKnowledgeBase kb;
    std::mt19937 rng(seed);
    test::FillRandomNetwork(kb, rng);
    const TNetworkGraph graph = BuildNetworkGraph(kb);
    CheckSound(graph, Layout(graph));
  }

  void anEmptyNetwork() {
    TKnowledgeBase kb;
    const TGraphLayout layout = Layout(BuildNetworkGraph(kb));
    QVERIFY(layout.Boxes.empty());
    QVERIFY(layout.Curves.empty());
  }
};

QTEST_MAIN(LayeredLayoutTest)
#include "layered_layout_test.moc"
