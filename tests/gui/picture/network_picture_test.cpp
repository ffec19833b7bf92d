// The picture of the network: a full network drawn with Graphviz's layout
// and with our own when dot is missing, fails, prints garbage or hangs; the
// emphasis of a search's nodes and links; zoom; Save picture as SVG and PNG.

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/network_samples.h"
#include "support/recording_console.h"

#include <sys/stat.h>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPushButton>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <memory>

#include "core/views/network_dot.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/network_view.h"
#include "gui_test_support.h"
#include "picture/fake_dot.h"

using namespace kovira;

namespace {

// Picks items by the role string stored under kItemRole. A role that no item carries gives an
// empty list, not an error, so a misspelt role makes an isEmpty check pass. The order is the
// scene's stacking order, which callers must not rely on.
QList<QGraphicsItem*> ItemsOf(const QGraphicsScene& scene, const QString& role) {
  QList<QGraphicsItem*> found;
  for (QGraphicsItem* item : scene.items())
    if (item->data(kItemRole).toString() == role) found << item;
  return found;
}

// The texts of the items of a role, sorted.
QStringList TextsOf(const QGraphicsScene& scene, const QString& role) {
  QStringList texts;
  // A role can mix texts with shapes, as the legend does; whatever is not a simple text item is
  // skipped. Sorting makes the result independent of stacking order, so expected lists must be
  // written in sorted order.
  for (QGraphicsItem* item : ItemsOf(scene, role))
    if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
  texts.sort();
  return texts;
}

// The union starts from a null rectangle, which adds nothing. An empty list therefore returns a
// null rectangle, and since QRectF::contains is false for a null one, a containment check also
// fails when the items are missing.
QRectF AreaOf(const QList<QGraphicsItem*>& items) {
  QRectF area;
  for (const QGraphicsItem* item : items) area |= item->sceneBoundingRect();
  return area;
}

// Compares colour, width and line style; cap, join and the other pen settings may differ.
bool SamePen(const QPen& a, const QPen& b) {
  return a.color() == b.color() && a.widthF() == b.widthF() && a.style() == b.style();
}

}  // namespace

// Drives a real TNetworkPicture and judges it by the items in its scene, which carry their role,
// slot, edge index and emphasis as item data. QtTest runs init before and cleanup after each test
// and each data row, so no network, dialog answer or console message carries over. A test usually
// fills Kb, sets PATH to choose which dot is found, calls RebuildAndSettle and then inspects the
// scene, because the layout may finish after Rebuild has returned.
class NetworkPictureTest : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TScratchWorkingFolder> Dir;
  std::unique_ptr<test::TRecordingConsole> Console;
  std::unique_ptr<TKnowledgeBase> Kb;
  // Stands in for the dialogs. Tests put answers into it after the picture is built and expect the
  // picture to find them, so the two must share this one object.
  TDialogSeam Seam;
  // Declared last, so that it is destroyed before the console and the seam it was built with.
  std::unique_ptr<TNetworkPicture> Picture;

  // A folder holding only a program called dot with this shell text.
  QString FakeDot(const QString& folder, const QByteArray& script) {
    // The returned folder serves as the whole PATH. Callers that want no dot at all append "/none"
    // to it.
    return test::WriteFakeDot(Dir->Path(folder), script);
  }

  // Rebuilds the picture and waits until its final layout is drawn.
  bool RebuildAndSettle() {
    // The spy must exist before Rebuild, because the layout may settle inside that call. The count
    // is tested first since wait() looks only for a further signal. The 15 seconds leave room
    // beyond the longest time limit set by these tests, 10000; running out returns false.
    QSignalSpy settled(Picture.get(), &TNetworkPicture::LayoutSettled);
    Picture->Rebuild(*Kb);
    return settled.count() > 0 || settled.wait(15000);
  }

  // Compares the scene with the picture's graph. It needs a network with at least one name, as it
  // demands a legend and no hint, and one small enough for each link to have its own item. A
  // failed check returns from this method alone: the calling test is marked as failed but goes on.
  void CheckDrawing() {
    const TNetworkGraph& graph = Picture->Graph();
    const QGraphicsScene& scene = *Picture->Scene();
    const QList<QGraphicsItem*> nodes = ItemsOf(scene, "node");
    QCOMPARE(nodes.size(), static_cast<qsizetype>(graph.Nodes.size()));
    QCOMPARE(ItemsOf(scene, "link").size(), static_cast<qsizetype>(graph.Edges.size()));
    QCOMPARE(ItemsOf(scene, "arrow").size(), static_cast<qsizetype>(graph.Edges.size()));
    // Slot links are the ones that carry a label, so the number expected is that of lkSlot edges,
    // not of all edges.
    qsizetype labelled = 0;
    for (const TGraphEdge& edge : graph.Edges) labelled += edge.Link.Kind == lkSlot ? 1 : 0;
    QCOMPARE(ItemsOf(scene, "label").size(), labelled);
    // The legend: in the picture, above the network and clear of it.
    const QRectF legend = AreaOf(ItemsOf(scene, "legend"));
    QVERIFY(!legend.isEmpty());
    QVERIFY(scene.sceneRect().contains(legend));
    QVERIFY(ItemsOf(scene, "hint").isEmpty());
    // Readable: no two boxes overlap, and each name fits its box.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
      // Each box is shrunk by 1.5 on each side so that borders may touch. If one box ends at x =
      // 100 and the next begins at 97, both edges move to 98.5 and do not count as overlapping; a
      // start at 96 would.
      const QRectF box = nodes[i]->sceneBoundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
      QVERIFY(scene.sceneRect().contains(box));
      QVERIFY(legend.bottom() < box.top());
      // Starting at i + 1 tests each pair once and never a box against itself: 4 boxes give 6
      // pairs.
      for (qsizetype j = i + 1; j < nodes.size(); ++j)
        QVERIFY2(!box.intersects(nodes[j]->sceneBoundingRect().adjusted(1.5, 1.5, -1.5, -1.5)),
                 qPrintable(QString("boxes of slots %1 and %2 overlap")
                                .arg(nodes[i]->data(kItemSlot).toInt())
                                .arg(nodes[j]->data(kItemSlot).toInt())));
    }
    // A name is matched to its box by slot number, not by position, so a text drawn in the wrong
    // box is caught.
    for (QGraphicsItem* name : ItemsOf(scene, "name")) {
      const int slot = name->data(kItemSlot).toInt();
      const auto box = std::find_if(nodes.begin(), nodes.end(), [&](QGraphicsItem* node) {
        return node->data(kItemSlot).toInt() == slot;
      });
      QVERIFY(box != nodes.end());
      // The box grows by 1 and the text shrinks by 2 on each side, so the text's bounding
      // rectangle may stick out by up to 3 units before this fails.
      QVERIFY((*box)
                  ->sceneBoundingRect()
                  .adjusted(-1, -1, 1, 1)
                  .contains(name->sceneBoundingRect().adjusted(2, 2, -2, -2)));
    }
  }

 private slots:
  void init() {
    Dir = std::make_unique<test::TScratchWorkingFolder>();
    Console = std::make_unique<test::TRecordingConsole>();
    Kb = std::make_unique<TKnowledgeBase>();
    // The seam is a plain member that outlives a single test, so it is overwritten to drop the log
    // and any unused answers. Attach must follow, as the assignment would undo what it sets.
    Seam = TDialogSeam{};
    test::Attach(Seam);
    Picture = std::make_unique<TNetworkPicture>(*Console, Seam);
    // Sets a size without showing the window. Tests that measure the view show it themselves and
    // wait until it is exposed.
    Picture->resize(800, 600);
  }
  // Releases in the reverse order of init: the picture goes while its console and seam still
  // exist, and the scratch folder goes last.
  void cleanup() {
    Picture.reset();
    Kb.reset();
    Console.reset();
    Dir.reset();
  }

  void fullNetworkIsDrawnWhateverDotDoes_data() {
    QTest::addColumn<QByteArray>("dotScript");  // empty: no dot at all; "real": Graphviz's
    QTest::addColumn<bool>("dotLayout");
    QTest::newRow("Graphviz dot") << QByteArray("real") << true;
    QTest::newRow("no dot on the path") << QByteArray() << false;
    // With exec the sleep takes the place of the shell, so killing the started process ends the
    // sleep itself and leaves no child behind.
    QTest::newRow("dot that hangs") << QByteArray("exec /bin/sleep 60") << false;
    QTest::newRow("dot that prints garbage")
        << QByteArray("echo 'Warning: whatever'; echo 'graph x'") << false;
    QTest::newRow("dot that echoes its input") << QByteArray("exec /bin/cat") << false;
    // The output begins like a plain layout, but the exit status is 3: a layout from a failed run
    // must not be used.
    QTest::newRow("dot that fails") << QByteArray("echo 'graph 1 1 1'; exit 3") << false;
    // The exit status of a pipeline is that of its last command, so head reports success here and
    // the missing part can be noticed only in the text.
    QTest::newRow("dot that stops short")
        << QByteArray("exec /usr/bin/dot -Tplain | /usr/bin/head -n 60") << false;
    // yes never stops by itself, so the picture has to give up on the output without waiting for
    // its end.
    QTest::newRow("dot that floods its output")
        << QByteArray("exec /usr/bin/yes 'edge n1 n2 1073741824'") << false;
    // Graphviz's layout with one number made absurd: the picture would be blank.
    QTest::newRow("dot whose layout is absurdly large")
        << QByteArray("/usr/bin/dot -Tplain | /bin/sed '1s/^graph 1 [^ ]*/graph 1 1e307/'")
        << false;
    // Replaces the scale in the first line and leaves all coordinates valid, so the numbers become
    // absurd only once the scale is applied.
    QTest::newRow("dot whose layout is absurdly scaled")
        << QByteArray("/usr/bin/dot -Tplain | /bin/sed '1s/^graph 1 /graph 1e307 /'") << false;
    // The range 0,/^edge/ ends at the first edge line, so one link alone has its point count
    // replaced while its actual points stay as they were. Such a count must not be believed before
    // the points are read.
    QTest::newRow("dot that claims a billion points for a link")
        << QByteArray(
               "/usr/bin/dot -Tplain | /bin/sed '0,/^edge/s/^\\(edge [^ ]* [^ ]*\\) [0-9]*/\\1 "
               "1073741824/'")
        << false;
  }
  void fullNetworkIsDrawnWhateverDotDoes() {
    QFETCH(QByteArray, dotScript);
    QFETCH(bool, dotLayout);
    // Several of the fakes run the real program and alter its output, so they need Graphviz as
    // much as the "real" row does.
    const bool needsGraphviz = dotScript == "real" || dotScript.contains("/usr/bin/dot");
    // Must come before PATH is overridden, since findExecutable searches the current PATH.
    if (needsGraphviz && QStandardPaths::findExecutable("dot").isEmpty())
      QSKIP("Graphviz dot is not installed");
    test::FillFullNetwork(*Kb);
    QCOMPARE(Kb->NodeCount(), kMaxNames);

    QByteArray path = qgetenv("PATH");
    // Three cases: an empty script gives a folder without dot, "real" keeps the PATH of the
    // environment, and anything else gives a folder holding just the fake.
    if (dotScript.isEmpty())
      path = FakeDot("empty", "").toLocal8Bit() + "/none";
    else if (dotScript != "real")
      path = FakeDot("fake", dotScript).toLocal8Bit();
    // From here on PATH may hold nothing but the fake, which is why the scripts call programs by
    // absolute path. The object must live until the layout has settled.
    test::TPathOverride override(path);
    // The hanging row gets a short limit to keep the test quick; the others get enough time that a
    // slow machine does not turn a good layout into a timeout.
    Picture->SetTimeLimit(dotScript.contains("sleep") ? 300 : 10000);

    QVERIFY(RebuildAndSettle());  // a dot that hangs is killed long before it would end
    QVERIFY(!Picture->LayoutPending());
    QCOMPARE(Picture->Source(), dotLayout ? TLayoutSource::Dot : TLayoutSource::Own);
    // The problem text is empty exactly when dot's layout was used, so falling back to our own
    // layout always comes with a reason.
    QCOMPARE(Picture->DotProblem().isEmpty(), dotLayout);
    CheckDrawing();
  }

  // The largest network a file holds (101 names, 255 links each): every link
  // is drawn, together by kind and without slot names, with a note that says
  // so; the links of the search keep theirs; dot gives up within its limit.
  void theLargestNetworkIsDrawnTogetherWithANote() {
    test::FillLargestNetwork(*Kb);
    const TNetworkGraph graph = BuildNetworkGraph(*Kb);
    // 101 names with 255 links each make 25755 edges.
    QCOMPARE(graph.Edges.size(), std::size_t{101 * 255});
    const TGraphEdge searched = graph.Edges.front();
    TGraphHighlight highlight;
    highlight.Links.push_back(searched.Link);
    // Set before the rebuild, so that the first drawing already has to keep the searched link
    // apart from the merged ones.
    Picture->SetHighlight(highlight);
    Picture->SetTimeLimit(500);
    QVERIFY(RebuildAndSettle());
    const QGraphicsScene& scene = *Picture->Scene();
    QCOMPARE(ItemsOf(scene, "node").size(), 101);
    // One path item for each of the three kinds of link, however many links there are.
    QCOMPARE(ItemsOf(scene, "links").size(), 3);
    QCOMPARE(ItemsOf(scene, "link").size(), 1);
    QCOMPARE(ItemsOf(scene, "link")[0]->data(kItemEmphasised).toBool(), true);
    QCOMPARE(ItemsOf(scene, "label").size(), searched.Link.Kind == lkSlot ? 1 : 0);
    QCOMPARE(TextsOf(scene, "note"),
             QStringList{QString::fromStdString(CrowdedNote(graph.Edges.size()))});
    // The point of merging: with an item for each link the scene would hold more than 25000.
    QVERIFY(scene.items().size() < 500);
    // Every link is in one of the paths of its kind: as many curves as links.
    int curves = 0;
    for (QGraphicsItem* item : ItemsOf(scene, "links"))
      curves += static_cast<int>(
          qgraphicsitem_cast<QGraphicsPathItem*>(item)->path().toSubpathPolygons().size());
    // Each link must start a subpath of its own to be counted. One link is missing from the merged
    // paths because the searched one has its own item: 25755 - 1 = 25754.
    QCOMPARE(curves, static_cast<int>(graph.Edges.size()) - 1);
    QVERIFY(scene.sceneRect().contains(AreaOf(ItemsOf(scene, "note"))));
  }

  void aFreeSlotNamedByALinkIsDrawnToo() {
    const int cat = test::Put(*Kb, "CAT");
    // NOBODY was never put into the network, so FindSlot yields a slot that is still free. The
    // link then points to a slot without a name, and the picture must show two boxes: CAT and the
    // free slot.
    const int free = Kb->FindSlot("NOBODY");
    Kb->AddLink(cat, lkSubc, static_cast<std::uint8_t>(free), 1);
    test::TPathOverride override(FakeDot("empty", "").toLocal8Bit() + "/none");
    QVERIFY(RebuildAndSettle());
    CheckDrawing();
    QCOMPARE(ItemsOf(*Picture->Scene(), "node").size(), 2);
  }

  void highlightEmphasisesExactlyTheSearchedNodesAndLinks() {
    test::FillFullNetwork(*Kb);
    // The variable cat holds the slot of DOG: the chain searched is PET17, DOG, ANIMAL.
    const int pet = Kb->FindSlot("PET17"), cat = Kb->FindSlot("DOG"),
              animal = Kb->FindSlot("ANIMAL");
    TGraphHighlight highlight;
    highlight.Nodes = {static_cast<std::uint8_t>(pet), static_cast<std::uint8_t>(cat),
                       static_cast<std::uint8_t>(animal)};
    highlight.Links = {
        {static_cast<std::uint8_t>(pet), lkInst, static_cast<std::uint8_t>(cat), 1},
        {static_cast<std::uint8_t>(cat), lkSubc, static_cast<std::uint8_t>(animal), 1}};
    // Makes sure that the links to be emphasised exist in the network. Otherwise the count of two
    // below would fail for a reason that has nothing to do with the drawing.
    for (const TLinkRef& link : highlight.Links) {
      const auto& links = Kb->Node(link.From).Links;
      QVERIFY(std::find(links.begin(), links.end(), TLink{link.Kind, link.Slot, link.Fill}) !=
              links.end());
    }
    QVERIFY(RebuildAndSettle());
    Picture->SetHighlight(highlight);
    // Reads the scene anew on each call, because a rebuild replaces the items. A failed check
    // leaves the lambda alone, not the test.
    auto check = [&] {
      int emphasisedNodes = 0, emphasisedLinks = 0;
      for (QGraphicsItem* item : Picture->Scene()->items()) {
        const QString role = item->data(kItemRole).toString();
        const bool emphasised = item->data(kItemEmphasised).toBool();
        if (role == "node") {
          QCOMPARE(emphasised, highlight.HasNode(item->data(kItemSlot).toInt()));
          emphasisedNodes += emphasised;
        }
        if (role == "link") {
          // The item stores an index into Graph().Edges, valid for the graph now drawn; at()
          // throws if the two no longer agree.
          const TGraphEdge& edge =
              Picture->Graph().Edges.at(static_cast<std::size_t>(item->data(kItemEdge).toInt()));
          QCOMPARE(emphasised, highlight.HasLink(edge.Link));
          emphasisedLinks += emphasised;
          const auto* path = static_cast<QGraphicsPathItem*>(item);
          // The emphasis must be visible, not just recorded in the item data: a pen wider than 2
          // if and only if the link is emphasised.
          QCOMPARE(path->pen().widthF() > 2, emphasised);
        }
      }
      // The comparisons in the loop would also pass if the items had not been drawn at all, so the
      // totals are checked too.
      QCOMPARE(emphasisedNodes, 3);
      QCOMPARE(emphasisedLinks, 2);
    };
    check();
    QVERIFY(RebuildAndSettle());  // kept through a rebuild
    check();
    // An empty highlight takes the emphasis off the existing items without a rebuild.
    Picture->SetHighlight({});
    for (QGraphicsItem* item : Picture->Scene()->items())
      QVERIFY(!item->data(kItemEmphasised).toBool());
  }

  // Names that only name slots are the labels of their links, whichever
  // layout draws the picture; a slot name with links of its own keeps its box.
  void slotNamesAreOnlyLabelsInBothLayouts_data() {
    QTest::addColumn<bool>("graphviz");
    QTest::newRow("our own layout") << false;
    QTest::newRow("Graphviz dot") << true;
  }
  void slotNamesAreOnlyLabelsInBothLayouts() {
    QFETCH(bool, graphviz);
    if (graphviz && QStandardPaths::findExecutable("dot").isEmpty())
      QSKIP("Graphviz dot is not installed");
    auto byte = [](int slot) { return static_cast<std::uint8_t>(slot); };
    // TOM IS A CAT. A CAT'S COLOUR IS GREY. TOM'S COVERING IS FUR. TOM'S PET IS REX. A PET IS AN
    // ANIMAL.
    const int tom = test::Put(*Kb, "TOM"), cat = test::Put(*Kb, "CAT"), pet = test::Put(*Kb, "PET");
    Kb->AddLink(tom, lkInst, byte(cat), 1);
    // In a slot link the third argument names the slot and becomes the label; the fourth is the
    // filler and gets the box. COLOUR has no links of its own, so it must not get a box.
    Kb->AddLink(cat, lkSlot, byte(test::Put(*Kb, "COLOUR")), byte(test::Put(*Kb, "GREY")));
    Kb->AddLink(tom, lkSlot, byte(test::Put(*Kb, "COVERING")), byte(test::Put(*Kb, "FUR")));
    Kb->AddLink(tom, lkSlot, byte(pet), byte(test::Put(*Kb, "REX")));
    // This link gives PET a box of its own, although the line above uses it as a slot name. It is
    // thus expected among both the names and the labels: nine names are stored, and seven boxes
    // are drawn.
    Kb->AddLink(pet, lkSubc, byte(test::Put(*Kb, "ANIMAL")), 1);
    QByteArray path = qgetenv("PATH");
    if (!graphviz) path = FakeDot("empty", "").toLocal8Bit() + "/none";
    test::TPathOverride override(path);
    Picture->SetTimeLimit(10000);
    QVERIFY(RebuildAndSettle());
    QCOMPARE(Picture->Source(), graphviz ? TLayoutSource::Dot : TLayoutSource::Own);
    CheckDrawing();
    const QGraphicsScene& scene = *Picture->Scene();
    QCOMPARE(TextsOf(scene, "name"),
             (QStringList{"ANIMAL", "CAT", "FUR", "GREY", "PET", "REX", "TOM"}));
    QCOMPARE(TextsOf(scene, "label"), (QStringList{"COLOUR", "COVERING", "PET"}));
  }

  // The legend shows each kind of link with the very pen its links are drawn
  // with, and the red of the search; a line for free slots only when the
  // picture has one.
  void legendShowsTheStylesThePictureUses() {
    test::FillFullNetwork(*Kb);
    test::TPathOverride override(FakeDot("empty", "").toLocal8Bit() + "/none");
    QVERIFY(RebuildAndSettle());
    const QGraphicsScene& scene = *Picture->Scene();
    QList<QPen> legendPens;
    QList<QColor> legendFills;
    // The cast asks for an abstract base class, which qgraphicsitem_cast cannot test for, hence
    // dynamic_cast. Text items derive from it as well, so their pens and brushes are collected
    // too.
    for (QGraphicsItem* item : ItemsOf(scene, "legend"))
      if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(item)) {
        legendPens << shape->pen();
        legendFills << shape->brush().color();
      }
    auto inLegend = [&](const QPen& pen) {
      return std::any_of(legendPens.begin(), legendPens.end(),
                         [&](const QPen& shown) { return SamePen(shown, pen); });
    };
    QSet<int> kinds;
    for (QGraphicsItem* item : ItemsOf(scene, "link")) {
      const auto edge = static_cast<std::size_t>(item->data(kItemEdge).toInt());
      kinds << Picture->Graph().Edges.at(edge).Link.Kind;
      QVERIFY2(inLegend(static_cast<QGraphicsPathItem*>(item)->pen()),
               qPrintable(QString("no legend for a link of kind %1")
                              .arg(Picture->Graph().Edges.at(edge).Link.Kind)));
    }
    // Proves that the loop met all three kinds; a kind absent from the network would otherwise go
    // unchecked.
    QCOMPARE(kinds.size(), 3);
    // Built from data and size, so the constant need not end in a null character.
    const QColor red(QString::fromLatin1(kHighlightColor.data(), kHighlightColor.size()));
    const QColor lightRed(QString::fromLatin1(kHighlightFill.data(), kHighlightFill.size()));
    QVERIFY(std::any_of(legendPens.begin(), legendPens.end(),
                        [&](const QPen& pen) { return pen.color() == red && pen.widthF() > 2; }));
    QVERIFY(legendFills.contains(lightRed));
    const QStringList lines = TextsOf(scene, "legend");
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.filter("red").size() == 1 && lines.filter("search").size() == 1);

    const int free = Kb->FindSlot("NOBODY");
    Kb->AddLink(Kb->FindSlot("CAT"), lkSubc, static_cast<std::uint8_t>(free), 1);
    QVERIFY(RebuildAndSettle());
    // The reference to the scene was taken before the rebuild: the test counts on the picture
    // redrawing into the same scene. The free slot adds the fifth line.
    QCOMPARE(TextsOf(scene, "legend").size(), 5);
  }

  // Fit fills the window with a small picture too, up to a limit, and shows
  // every picture whole.
  void fitEnlargesUpToALimit_data() {
    QTest::addColumn<int>("names");  // 0, 2 or the full network
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    const double max = TNetworkView::kMaxFitZoom;
    QTest::newRow("two names") << 2 << QSize(800, 600) << 1.2 << max;
    // Both bounds are the limit, so here the fit must reach it exactly; in the smaller window it
    // need only enlarge by a fifth.
    QTest::newRow("two names, large window") << 2 << QSize(1600, 1200) << max << max;
    QTest::newRow("empty network") << 0 << QSize(800, 600) << 1.2 << max;
    // A full network must never be enlarged by a fit. The 100 merely selects FillFullNetwork
    // below.
    QTest::newRow("full network") << 100 << QSize(800, 600) << 0.0 << 1.0;
  }
  void fitEnlargesUpToALimit() {
    QFETCH(int, names);
    QFETCH(QSize, window);
    QFETCH(double, least);
    QFETCH(double, most);
    if (names == 2)
      Kb->AddLink(test::Put(*Kb, "TOM"), lkInst, static_cast<std::uint8_t>(test::Put(*Kb, "CAT")),
                  1);
    if (names == 100) test::FillFullNetwork(*Kb);
    test::TPathOverride override(FakeDot("empty", "").toLocal8Bit() + "/none");
    QVERIFY(RebuildAndSettle());
    // Fitting depends on the real size of the viewport, so the window is resized, shown and
    // exposed before the button is pressed.
    Picture->resize(window);
    Picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(Picture.get()));
    TNetworkView* view = Picture->View();
    // Moves away from whatever zoom showing the window has set, so that the button has something
    // to do.
    view->ZoomOut();
    Picture->btZoomFit->click();
    QVERIFY2(view->Zoom() >= least - 1e-9 && view->Zoom() <= most + 1e-9,
             qPrintable(QString::number(view->Zoom())));
    const QRect whole = view->mapFromScene(view->sceneRect()).boundingRect();
    // mapFromScene rounds to whole pixels, hence the 2 pixels of slack on each side.
    QVERIFY(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(whole));
  }

  // An empty network's picture says how to start; the legend comes with the
  // first name.
  void emptyNetworkShowsHowToStart() {
    test::TPathOverride override(FakeDot("empty", "").toLocal8Bit() + "/none");
    QVERIFY(RebuildAndSettle());
    const QGraphicsScene& scene = *Picture->Scene();
    // TextsOf sorts, so this holds only while kStartHint sorts before kStartHintMore; keep that in
    // mind when changing either text.
    QCOMPARE(TextsOf(scene, "hint"), (QStringList{kStartHint, kStartHintMore}));
    QCOMPARE(QString(kStartHint), QString("Teach me: TOM IS A CAT."));
    QVERIFY(ItemsOf(scene, "legend").isEmpty());
    QVERIFY(scene.sceneRect().contains(AreaOf(ItemsOf(scene, "hint"))));

    Kb->AddLink(test::Put(*Kb, "TOM"), lkInst, static_cast<std::uint8_t>(test::Put(*Kb, "CAT")), 1);
    QVERIFY(RebuildAndSettle());
    QVERIFY(ItemsOf(scene, "hint").isEmpty());
    CheckDrawing();
  }

  void zoomByButtonsKeysAndCtrlWheel() {
    test::FillFullNetwork(*Kb);
    QVERIFY(RebuildAndSettle());
    Picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(Picture.get()));
    TNetworkView* view = Picture->View();
    view->FitToWindow();
    // Kept for the end of the test, where the 0 key must return to exactly this zoom.
    const double fitted = view->Zoom();
    const QRect whole = view->mapFromScene(view->sceneRect()).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(whole));  // all in sight

    struct TStep {
      const char* Name;
      std::function<void()> Act;
      double Factor;
    };
    // The steps run in order on one view, and each is measured against the zoom just before it. In
    // and out alternate, so the zoom stays near the fitted one, away from the limits, where a step
    // would be cut short.
    const TStep steps[] = {
        {"+ button", [&] { Picture->btZoomIn->click(); }, TNetworkView::kStep},
        {"- button", [&] { Picture->btZoomOut->click(); }, 1 / TNetworkView::kStep},
        {"+ key", [&] { QTest::keyClick(view, Qt::Key_Plus); }, TNetworkView::kStep},
        {"- key", [&] { QTest::keyClick(view, Qt::Key_Minus); }, 1 / TNetworkView::kStep},
        {"Ctrl+wheel up",
         [&] {
           // An angle delta of 120 is one notch of a usual wheel. The event goes to the viewport,
           // since that is where a scroll area receives its wheel events.
           QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, 120},
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(view->viewport(), &wheel);
         },
         TNetworkView::kStep},
        {"wheel alone scrolls",
         [&] {
           // The same notch downwards without Ctrl must leave the zoom alone, hence the factor
           // 1.0.
           QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(view->viewport(), &wheel);
         },
         1.0},
    };
    for (const TStep& step : steps) {
      const double before = view->Zoom();
      step.Act();
      QVERIFY2(qAbs(view->Zoom() - before * step.Factor) < 1e-9, step.Name);
    }
    QTest::keyClick(view, Qt::Key_0);
    QVERIFY(qAbs(view->Zoom() - fitted) < 1e-9);
    // Far more steps than needed to reach the limit, to show that the zoom stops there. The way
    // down starts from the maximum, so it gets more steps.
    for (int i = 0; i < 100; ++i) view->ZoomIn();
    QVERIFY(view->Zoom() <= TNetworkView::kMaxZoom + 1e-9);
    for (int i = 0; i < 200; ++i) view->ZoomOut();
    QVERIFY(view->Zoom() >= TNetworkView::kMinZoom - 1e-9);
  }

  void savePictureAsSvgOrPng_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("png");
    QTest::newRow("svg") << "net.svg"
                         << "net.svg" << false;
    QTest::newRow("png") << "net.png"
                         << "net.png" << true;
    QTest::newRow("PNG in capitals") << "NET.PNG"
                                     << "NET.PNG" << true;
    // Without an extension the type offered first applies, which is SVG.
    QTest::newRow("no extension") << "net"
                                  << "net.svg" << false;
  }
  void savePictureAsSvgOrPng() {
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(bool, png);
    test::FillFullNetwork(*Kb);
    Kb->SetNetTitle("Pets & <friends>");
    const int odd = Kb->FindSlot("PET0");  // a name that XML must escape: renamed in place
    // Changes a copy of the table and puts it back whole, so the node keeps its slot and the links
    // to it stay valid.
    TNodeTable table = Kb->NodeTable();
    table[static_cast<std::size_t>(odd)].Name = TName("A<B & \"C\">");
    Kb->ReplaceNodeTable(table);
    QVERIFY(RebuildAndSettle());
    Seam.FileNames = {typed};
    Picture->btSavePicture->click();
    // One dialog and nothing else: no question about replacing, as the scratch folder holds no
    // such file.
    QCOMPARE(Seam.Log, QStringList{"file: Save picture"});
    QVERIFY(Console->Calls.empty());  // no error
    const QString path = QDir::current().filePath(file);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const QRectF area = Picture->Scene()->sceneRect();
    if (png) {
      QImage image;
      QVERIFY(image.loadFromData(bytes, "PNG"));
      // The image has two pixels for each scene unit, rounded up so that no edge is cut: a width
      // of 400.3 gives 800.6 and so 801 pixels.
      QCOMPARE(image.width(), static_cast<int>(std::ceil(area.width() * 2)));
      QCOMPARE(image.height(), static_cast<int>(std::ceil(area.height() * 2)));
      QVERIFY(image.pixelColor(0, 0) == QColor(Qt::white));
      // Nothing is emphasised: the red there is the legend's.
      const QRectF legend = AreaOf(ItemsOf(*Picture->Scene(), "legend"));
      // Moves the legend from scene to image coordinates. With the scene starting at (-5, 0), a
      // legend at (10, 20) lies at (15, 20) from its corner and so at pixel (30, 40).
      const QRect inImage((legend.topLeft() - area.topLeft()).toPoint() * 2,
                          legend.size().toSize() * 2);
      int red = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          // Bounds rather than one exact colour, because smoothed edges blend the red with white.
          if (c.red() > 180 && c.green() < 70 && c.blue() < 80) {
            QVERIFY2(inImage.contains(x, y), qPrintable(QString("red at %1,%2").arg(x).arg(y)));
            ++red;
          }
        }
      // Guards against a legend that was not painted, in which case the loop would find no red and
      // pass.
      QVERIFY2(red > 50, qPrintable(QString::number(red)));
    } else {
      QXmlStreamReader xml(bytes);
      QStringList texts;
      bool svgRoot = false;
      while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot)
          svgRoot = xml.name() == QString("svg");
        // The reader gives the text with its entities resolved, so the names are compared below as
        // typed, not in escaped form.
        if (xml.isCharacters()) texts << xml.text().toString().trimmed();
      }
      // The loop also ends on a parse error, so only this check tells a complete document from a
      // broken one.
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY(svgRoot);
      QVERIFY(texts.contains("Pets & <friends>"));  // the title, escaped
      for (const char* name : {"THING", "PET59", "VALUE19", "COLOUR", "A<B & \"C\">"})
        QVERIFY2(texts.contains(name), name);
      const QStringList legend = TextsOf(*Picture->Scene(), "legend");
      QCOMPARE(legend.size(), 4);
      for (const QString& line : legend) QVERIFY2(texts.contains(line), qPrintable(line));
    }
  }

  // The save dialog offers the folder and type chosen last, and a name typed
  // without an extension takes the type chosen, in the dialog as through the
  // seam. It asks before replacing a file.
  void saveDialogFollowsTheTypeChosen() {
    QVERIFY(RebuildAndSettle());
    QVERIFY(QDir().mkdir("pictures"));
    // The second answer has neither folder nor extension, so the file can appear as
    // pictures/second.png only if both are remembered from the first save.
    Seam.FileNames = {QString("pictures/first.png"), QString("second")};
    Picture->btSavePicture->click();
    Picture->btSavePicture->click();
    QImage second;
    QVERIFY(second.load(QDir::current().filePath("pictures/second.png"), "PNG"));

    QFileDialog shown;
    // Qt's own dialog is needed, because a native one has no fileTypeCombo child to find and
    // operate.
    shown.setOption(QFileDialog::DontUseNativeDialog);
    // Sets the dialog up as for a real save but does not open it, so its state can be inspected
    // here.
    Picture->sdSavePicture.Prepare(shown);
    QCOMPARE(QDir(shown.directory()).absolutePath(), QDir::current().filePath("pictures"));
    QCOMPARE(shown.defaultSuffix(), QString("png"));
    QVERIFY(!shown.testOption(QFileDialog::DontConfirmOverwrite));
    auto* types = shown.findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types != nullptr);
    QCOMPARE(test::Entries(types), (QStringList{"SVG picture (*.svg)", "PNG image (*.png)"}));
    QCOMPARE(types->currentIndex(), 1);
    QTest::keyClick(types, Qt::Key_Up);  // the person chooses SVG
    QCOMPARE(types->currentIndex(), 0);
    // The suffix must follow the type while the dialog is open, not just when it is prepared.
    QCOMPARE(shown.defaultSuffix(), QString("svg"));
  }

  void cancelledOrFailedSave() {
    QVERIFY(RebuildAndSettle());
    // nullopt is the answer of a person who cancels: no file and no message may result.
    Seam.FileNames = {std::nullopt};
    Picture->btSavePicture->click();
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    QVERIFY(Console->Calls.empty());

    Seam.FileNames = {QString("missing/net.png")};
    Picture->btSavePicture->click();
    QCOMPARE(Console->Calls.size(), std::size_t{1});
    // The message gives the absolute path although a relative one was typed.
    const QString expected =
        "Cannot create file " + QDir::current().filePath("missing/net.png") + ".";
    QVERIFY2(QString::fromStdString(Console->Calls[0]).contains(expected),
             Console->Calls[0].c_str());
  }

  // A picture saved onto a link goes to the link's file and the link stays;
  // one saved onto a FIFO is refused at once, with the reason.
  void savingKeepsLinksAndRefusesWhatIsNoFile() {
    QVERIFY(RebuildAndSettle());
    // target.png does not exist yet, so the link points to nothing and the save has to create the
    // file at its far end.
    QVERIFY(QFile::link("target.png", "link.png"));
    QVERIFY(::mkfifo("fifo.png", 0644) == 0);
    // The answers are used in order, one for each click.
    Seam.FileNames = {QString("link.png"), QString("fifo.png")};
    Seam.MsgResults = {drYes};  // the FIFO is there: replace it
    Picture->btSavePicture->click();
    QVERIFY(Console->Calls.empty());
    QVERIFY(QFileInfo("link.png").isSymLink());
    QImage image;
    QVERIFY(image.load("target.png", "PNG"));

    Picture->btSavePicture->click();
    QCOMPARE(Console->Calls.size(), std::size_t{1});
    QVERIFY2(QString::fromStdString(Console->Calls[0]).contains("is not a regular file"),
             Console->Calls[0].c_str());
    // The FIFO must still be there and still be no regular file: even the consent to replace it
    // must not put a picture in its place.
    QVERIFY(QFileInfo("fifo.png").exists() && !QFileInfo("fifo.png").isFile());
  }
};

// Supplies main with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(NetworkPictureTest)
#include "network_picture_test.moc"
