// Our own layout of the network: classes above their members, no two boxes on
// top of each other, curves from box to box, crossings taken out where a
// tree allows it, long layers wrapped, and subclass cycles and links of a
// node to itself laid out like anything else. With the last layout as a
// hint, the boxes drawn keep their order and stay where they were as far as
// the new facts allow, and the same input always gives the same layout.

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/teaching_lesson.h"

#include <QtTest>
#include <random>
#include <set>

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

TGraphLayout Layout(const TNetworkGraph& graph, const TLayoutHint& hint) {
  return LayeredLayout(graph, BoxSize, LabelSize, hint);
}

// The graph of a network with its first links only (and the names they
// join), as a network taught in that order would be drawn.
TNetworkGraph FirstLinks(const TNetworkGraph& full, std::size_t links) {
  TNetworkGraph part;
  part.Edges.assign(full.Edges.begin(), full.Edges.begin() + static_cast<std::ptrdiff_t>(links));
  std::set<int> used;
  for (const TGraphEdge& edge : part.Edges) used.insert({edge.From, edge.To});
  for (const TGraphNode& node : full.Nodes)
    if (used.count(node.Slot)) part.Nodes.push_back(node);
  return part;
}

// The graphs after each line of the lesson.
std::vector<TNetworkGraph> LessonGraphs() {
  test::TSessionUnderTest run;
  std::vector<TNetworkGraph> graphs;
  for (const std::string_view line : test::kTeachingLesson) {
    run.Send(line);
    graphs.push_back(BuildNetworkGraph(run.Session.Network()));
  }
  return graphs;
}

// Box centres by name.
std::map<std::string, QPointF> Centres(const TNetworkGraph& graph, const TGraphLayout& layout) {
  std::map<std::string, QPointF> centres;
  for (const TGraphNode& node : graph.Nodes)
    centres[node.Label] = layout.Boxes.at(node.Slot).center();
  return centres;
}

// Pairs of names drawn in one row both before and after, whose order in it
// changed.
QStringList Reordered(const std::map<std::string, QPointF>& before,
                      const std::map<std::string, QPointF>& after) {
  QStringList swapped;
  for (auto a = after.begin(); a != after.end(); ++a)
    for (auto b = std::next(a); b != after.end(); ++b) {
      const auto wasA = before.find(a->first), wasB = before.find(b->first);
      if (wasA == before.end() || wasB == before.end()) continue;
      if (!qFuzzyCompare(wasA->second.y(), wasB->second.y()) ||
          !qFuzzyCompare(a->second.y(), b->second.y()))
        continue;
      if ((wasA->second.x() < wasB->second.x()) != (a->second.x() < b->second.x()))
        swapped << QString::fromStdString(a->first + " / " + b->first);
    }
  return swapped;
}

// How far the boxes of names drawn before moved, summed.
double Moved(const std::map<std::string, QPointF>& before,
             const std::map<std::string, QPointF>& after) {
  double sum = 0;
  for (const auto& [name, at] : after)
    if (before.count(name)) sum += QLineF(before.at(name), at).length();
  return sum;
}

bool SameLayout(const TGraphLayout& a, const TGraphLayout& b) {
  if (a.Bounds != b.Bounds || a.Boxes != b.Boxes || a.Curves.size() != b.Curves.size())
    return false;
  for (std::size_t e = 0; e < a.Curves.size(); ++e)
    if (a.Curves[e].Points != b.Curves[e].Points || a.Curves[e].ArrowTip != b.Curves[e].ArrowTip ||
        a.Curves[e].LabelCentre != b.Curves[e].LabelCentre)
      return false;
  return true;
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

  // Laid out again after every line of the lesson, with the last layout as
  // the hint: the layout stays sound, names drawn in one row keep their
  // order in it, and the boxes move less in all than when every layout starts
  // from scratch (where they do swap places).
  void aHintKeepsTheOrderOfTheLesson() {
    TNetworkGraph graph;
    TGraphLayout hinted, fresh;
    double movedHinted = 0, movedFresh = 0;
    int swappedFresh = 0;
    for (const TNetworkGraph& next : LessonGraphs()) {
      const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, hinted));
      CheckSound(next, laid);
      const QStringList swapped = Reordered(Centres(graph, hinted), Centres(next, laid));
      QVERIFY2(swapped.isEmpty(), qPrintable(swapped.join(", ")));
      const TGraphLayout scratch = Layout(next);
      movedHinted += Moved(Centres(graph, hinted), Centres(next, laid));
      movedFresh += Moved(Centres(graph, fresh), Centres(next, scratch));
      swappedFresh +=
          static_cast<int>(Reordered(Centres(graph, fresh), Centres(next, scratch)).size());
      graph = next;
      hinted = laid;
      fresh = scratch;
    }
    QVERIFY(swappedFresh > 0);
    QVERIFY2(movedHinted < movedFresh / 2,
             qPrintable(QString("%1 against %2").arg(movedHinted).arg(movedFresh)));
  }

  // Networks grown a few links at a time, each laid out with the last
  // layout as its hint: sound, and no two names of a row swapped.
  void aHintKeepsTheOrderOfGrowingNetworks_data() {
    QTest::addColumn<unsigned>("seed");  // 0: the full network
    for (unsigned seed : {0u, 1u, 2u, 3u, 5u, 8u, 13u})
      QTest::newRow(qPrintable(QString::number(seed))) << seed;
  }
  void aHintKeepsTheOrderOfGrowingNetworks() {
    QFETCH(unsigned, seed);
    TKnowledgeBase kb;
    std::mt19937 rng(seed);
    if (seed == 0)
      test::FillFullNetwork(kb);
    else
      test::FillRandomNetwork(kb, rng);
    const TNetworkGraph full = BuildNetworkGraph(kb);
    TNetworkGraph graph;
    TGraphLayout layout;
    const std::size_t steps = 12;
    for (std::size_t step = 1; step <= steps; ++step) {
      const TNetworkGraph next = FirstLinks(full, full.Edges.size() * step / steps);
      const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, layout));
      CheckSound(next, laid);
      const QStringList swapped = Reordered(Centres(graph, layout), Centres(next, laid));
      QVERIFY2(swapped.isEmpty(), qPrintable(swapped.join(", ")));
      graph = next;
      layout = laid;
    }
  }

  // A name with no links yet (one just stored, or one whose links were
  // all taken back) moves no box drawn; nor does a second one.
  void aNameWithoutLinksMovesNoBox_data() {
    QTest::addColumn<int>("lines");  // of the lesson before the new names
    for (int lines : {1, 6, 12, 21, 30}) QTest::newRow(qPrintable(QString::number(lines))) << lines;
  }
  void aNameWithoutLinksMovesNoBox() {
    QFETCH(int, lines);
    test::TSessionUnderTest run;
    for (int i = 0; i < lines; ++i) run.Send(test::kTeachingLesson[static_cast<std::size_t>(i)]);
    TNetworkGraph graph = BuildNetworkGraph(run.Session.Network());
    TGraphLayout layout = Layout(graph);
    for (const char* name : {"ZEBRA", "AARDVARK"}) {
      // Stored in the next free slot, as a new name is.
      TNetworkGraph next = graph;
      next.Nodes.push_back({graph.Nodes.back().Slot + 1, name, false});
      const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, layout));
      CheckSound(next, laid);
      for (const auto& [name2, at] : Centres(graph, layout)) {
        const QPointF now = Centres(next, laid).at(name2);
        QVERIFY2(QLineF(at, now).length() < 1e-6,
                 qPrintable(QString::fromStdString(name2) + " moved"));
      }
      graph = next;
      layout = laid;
    }
  }

  // The same graph and hint give the same layout, to the last bit; a hint
  // that names none of the graph's names gives the layout from scratch.
  void theSameInputGivesTheSameLayout() {
    const std::vector<TNetworkGraph> graphs = LessonGraphs();
    for (std::size_t i = 1; i < graphs.size(); i += 4) {
      const TLayoutHint hint = LayoutHintFrom(graphs[i - 1], Layout(graphs[i - 1]));
      QVERIFY(!hint.Empty());
      QVERIFY(SameLayout(Layout(graphs[i], hint), Layout(graphs[i], hint)));
      QVERIFY(SameLayout(Layout(graphs[i]), Layout(graphs[i], TLayoutHint{})));
      TLayoutHint strangers;
      strangers.Places["NOBODY"] = {5000, 5000, 0};
      QVERIFY(SameLayout(Layout(graphs[i]), Layout(graphs[i], strangers)));
    }
  }

  // The hint reads a layout as drawn, ours or Graphviz's: names by their
  // boxes' centres, ranked row by row, each row left to right.
  void aHintReadsBoxesRowByRow() {
    TNetworkGraph graph;
    TGraphLayout layout;
    const struct {
      const char* Name;
      QRectF Box;
    } boxes[] = {{"C", {200, 0, 40, 20}},
                 {"A", {0, 2, 60, 16}},
                 {"B", {100, 0, 40, 20}},
                 {"E", {0, 100, 40, 20}},
                 {"D", {50, 100, 40, 20}}};
    int slot = 1;
    for (const auto& box : boxes) {
      graph.Nodes.push_back({slot, box.Name, false});
      layout.Boxes[slot++] = box.Box;
    }
    graph.Nodes.push_back({slot, "UNDRAWN", false});
    const TLayoutHint hint = LayoutHintFrom(graph, layout);
    QCOMPARE(hint.Places.size(), std::size_t(5));
    QVERIFY(hint.Find("UNDRAWN") == nullptr);
    QString order;
    std::vector<std::pair<int, std::string>> ranked;
    for (const auto& [name, place] : hint.Places) ranked.emplace_back(place.Rank, name);
    std::sort(ranked.begin(), ranked.end());
    for (const auto& [rank, name] : ranked) order += QString::fromStdString(name);
    QCOMPARE(order, QString("ABCED"));
    QCOMPARE(hint.Find("A")->CentreX, 30.0);
    QCOMPARE(hint.Find("D")->CentreY, 110.0);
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
