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
#include <QGraphicsScene>
#include <QImage>
#include <QPushButton>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <memory>

#include "gui/dialogs/dialog_seam.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/network_view.h"
#include "gui_test_support.h"
#include "picture/fake_dot.h"

using namespace kovira;

namespace {

QList<QGraphicsItem*> ItemsOf(const QGraphicsScene& scene, const QString& role) {
  QList<QGraphicsItem*> found;
  for (QGraphicsItem* item : scene.items())
    if (item->data(kItemRole).toString() == role) found << item;
  return found;
}

}  // namespace

class NetworkPictureTest : public QObject {
  Q_OBJECT
  std::unique_ptr<test::TScratchWorkingFolder> Dir;
  std::unique_ptr<test::TRecordingConsole> Console;
  std::unique_ptr<TKnowledgeBase> Kb;
  TDialogSeam Seam;
  std::unique_ptr<TNetworkPicture> Picture;

  // A folder holding only a program called dot with this shell text.
  QString FakeDot(const QString& folder, const QByteArray& script) {
    return test::WriteFakeDot(Dir->Path(folder), script);
  }

  // Rebuilds the picture and waits until its final layout is drawn.
  bool RebuildAndSettle() {
    QSignalSpy settled(Picture.get(), &TNetworkPicture::LayoutSettled);
    Picture->Rebuild(*Kb);
    return settled.count() > 0 || settled.wait(15000);
  }

  void CheckDrawing() {
    const TNetworkGraph& graph = Picture->Graph();
    const QGraphicsScene& scene = *Picture->Scene();
    const QList<QGraphicsItem*> nodes = ItemsOf(scene, "node");
    QCOMPARE(nodes.size(), static_cast<qsizetype>(graph.Nodes.size()));
    QCOMPARE(ItemsOf(scene, "link").size(), static_cast<qsizetype>(graph.Edges.size()));
    QCOMPARE(ItemsOf(scene, "arrow").size(), static_cast<qsizetype>(graph.Edges.size()));
    qsizetype labelled = 0;
    for (const TGraphEdge& edge : graph.Edges) labelled += edge.Link.Kind == lkSlot ? 1 : 0;
    QCOMPARE(ItemsOf(scene, "label").size(), labelled);
    // Readable: no two boxes overlap, and each name fits its box.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
      const QRectF box = nodes[i]->sceneBoundingRect().adjusted(1.5, 1.5, -1.5, -1.5);
      QVERIFY(scene.sceneRect().contains(box));
      for (qsizetype j = i + 1; j < nodes.size(); ++j)
        QVERIFY2(!box.intersects(nodes[j]->sceneBoundingRect().adjusted(1.5, 1.5, -1.5, -1.5)),
                 qPrintable(QString("boxes of slots %1 and %2 overlap")
                                .arg(nodes[i]->data(kItemSlot).toInt())
                                .arg(nodes[j]->data(kItemSlot).toInt())));
    }
    for (QGraphicsItem* name : ItemsOf(scene, "name")) {
      const int slot = name->data(kItemSlot).toInt();
      const auto box = std::find_if(nodes.begin(), nodes.end(), [&](QGraphicsItem* node) {
        return node->data(kItemSlot).toInt() == slot;
      });
      QVERIFY(box != nodes.end());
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
    Kb = std::make_unique<TKnowledgeBase>(*Console);
    Seam = TDialogSeam{};
    test::Attach(Seam);
    Picture = std::make_unique<TNetworkPicture>(*Console, Seam);
    Picture->resize(800, 600);
  }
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
    QTest::newRow("dot that hangs") << QByteArray("exec /bin/sleep 60") << false;
    QTest::newRow("dot that prints garbage")
        << QByteArray("echo 'Warning: whatever'; echo 'graph x'") << false;
    QTest::newRow("dot that echoes its input") << QByteArray("exec /bin/cat") << false;
    QTest::newRow("dot that fails") << QByteArray("echo 'graph 1 1 1'; exit 3") << false;
    QTest::newRow("dot that stops short")
        << QByteArray("exec /usr/bin/dot -Tplain | /usr/bin/head -n 60") << false;
    QTest::newRow("dot that floods its output")
        << QByteArray("exec /usr/bin/yes 'edge n1 n2 1073741824'") << false;
    // Graphviz's layout with one number made absurd: the picture would be blank.
    QTest::newRow("dot whose layout is absurdly large")
        << QByteArray("/usr/bin/dot -Tplain | /bin/sed '1s/^graph 1 [^ ]*/graph 1 1e307/'")
        << false;
    QTest::newRow("dot whose layout is absurdly scaled")
        << QByteArray("/usr/bin/dot -Tplain | /bin/sed '1s/^graph 1 /graph 1e307 /'") << false;
    QTest::newRow("dot that claims a billion points for a link")
        << QByteArray(
               "/usr/bin/dot -Tplain | /bin/sed '0,/^edge/s/^\\(edge [^ ]* [^ ]*\\) [0-9]*/\\1 "
               "1073741824/'")
        << false;
  }
  void fullNetworkIsDrawnWhateverDotDoes() {
    QFETCH(QByteArray, dotScript);
    QFETCH(bool, dotLayout);
    const bool needsGraphviz = dotScript == "real" || dotScript.contains("/usr/bin/dot");
    if (needsGraphviz && QStandardPaths::findExecutable("dot").isEmpty())
      QSKIP("Graphviz dot is not installed");
    test::FillFullNetwork(*Kb);
    QCOMPARE(Kb->NodeCount(), kMaxNames);

    QByteArray path = qgetenv("PATH");
    if (dotScript.isEmpty())
      path = FakeDot("empty", "").toLocal8Bit() + "/none";
    else if (dotScript != "real")
      path = FakeDot("fake", dotScript).toLocal8Bit();
    test::TPathOverride override(path);
    Picture->SetTimeLimit(dotScript.contains("sleep") ? 300 : 10000);

    QVERIFY(RebuildAndSettle());  // a dot that hangs is killed long before it would end
    QVERIFY(!Picture->LayoutPending());
    QCOMPARE(Picture->Source(), dotLayout ? TLayoutSource::Dot : TLayoutSource::Own);
    QCOMPARE(Picture->DotProblem().isEmpty(), dotLayout);
    CheckDrawing();
  }

  void aFreeSlotNamedByALinkIsDrawnToo() {
    const int cat = test::Put(*Kb, "CAT");
    const int free = Kb->FindSlot("NOBODY");
    Kb->AddLink(cat, lkSubc, static_cast<std::uint8_t>(free), 1);
    test::TPathOverride override(FakeDot("empty", "").toLocal8Bit() + "/none");
    QVERIFY(RebuildAndSettle());
    CheckDrawing();
    QCOMPARE(ItemsOf(*Picture->Scene(), "node").size(), 2);
  }

  void highlightEmphasisesExactlyTheSearchedNodesAndLinks() {
    test::FillFullNetwork(*Kb);
    const int pet = Kb->FindSlot("PET17"), cat = Kb->FindSlot("DOG"),
              animal = Kb->FindSlot("ANIMAL");
    TGraphHighlight highlight;
    highlight.Nodes = {static_cast<std::uint8_t>(pet), static_cast<std::uint8_t>(cat),
                       static_cast<std::uint8_t>(animal)};
    highlight.Links = {
        {static_cast<std::uint8_t>(pet), lkInst, static_cast<std::uint8_t>(cat), 1},
        {static_cast<std::uint8_t>(cat), lkSubc, static_cast<std::uint8_t>(animal), 1}};
    for (const TLinkRef& link : highlight.Links) {
      const auto& links = Kb->Node(link.From).Links;
      QVERIFY(std::find(links.begin(), links.end(), TLink{link.Kind, link.Slot, link.Fill}) !=
              links.end());
    }
    QVERIFY(RebuildAndSettle());
    Picture->SetHighlight(highlight);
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
          const TGraphEdge& edge =
              Picture->Graph().Edges.at(static_cast<std::size_t>(item->data(kItemEdge).toInt()));
          QCOMPARE(emphasised, highlight.HasLink(edge.Link));
          emphasisedLinks += emphasised;
          const auto* path = static_cast<QGraphicsPathItem*>(item);
          QCOMPARE(path->pen().widthF() > 2, emphasised);
        }
      }
      QCOMPARE(emphasisedNodes, 3);
      QCOMPARE(emphasisedLinks, 2);
    };
    check();
    QVERIFY(RebuildAndSettle());  // kept through a rebuild
    check();
    Picture->SetHighlight({});
    for (QGraphicsItem* item : Picture->Scene()->items())
      QVERIFY(!item->data(kItemEmphasised).toBool());
  }

  void zoomByButtonsKeysAndCtrlWheel() {
    test::FillFullNetwork(*Kb);
    QVERIFY(RebuildAndSettle());
    Picture->show();
    QVERIFY(QTest::qWaitForWindowExposed(Picture.get()));
    TNetworkView* view = Picture->View();
    view->FitToWindow();
    const double fitted = view->Zoom();
    const QRect whole = view->mapFromScene(view->sceneRect()).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(whole));  // all in sight

    struct TStep {
      const char* Name;
      std::function<void()> Act;
      double Factor;
    };
    const TStep steps[] = {
        {"+ button", [&] { Picture->btZoomIn->click(); }, TNetworkView::kStep},
        {"- button", [&] { Picture->btZoomOut->click(); }, 1 / TNetworkView::kStep},
        {"+ key", [&] { QTest::keyClick(view, Qt::Key_Plus); }, TNetworkView::kStep},
        {"- key", [&] { QTest::keyClick(view, Qt::Key_Minus); }, 1 / TNetworkView::kStep},
        {"Ctrl+wheel up",
         [&] {
           QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), {}, {0, 120},
                             Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(view->viewport(), &wheel);
         },
         TNetworkView::kStep},
        {"wheel alone scrolls",
         [&] {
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
    TNodeTable table = Kb->NodeTable();
    table[static_cast<std::size_t>(odd)].Name = TName("A<B & \"C\">");
    Kb->ReplaceNodeTable(table);
    QVERIFY(RebuildAndSettle());
    Seam.FileNames = {typed};
    Picture->btSavePicture->click();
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
      QCOMPARE(image.width(), static_cast<int>(std::ceil(area.width() * 2)));
      QCOMPARE(image.height(), static_cast<int>(std::ceil(area.height() * 2)));
      QVERIFY(image.pixelColor(0, 0) == QColor(Qt::white));
    } else {
      QXmlStreamReader xml(bytes);
      QStringList texts;
      bool svgRoot = false;
      while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !svgRoot)
          svgRoot = xml.name() == QString("svg");
        if (xml.isCharacters()) texts << xml.text().toString().trimmed();
      }
      QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
      QVERIFY(svgRoot);
      QVERIFY(texts.contains("Pets & <friends>"));  // the title, escaped
      for (const char* name : {"THING", "PET59", "VALUE19", "COLOUR", "A<B & \"C\">"})
        QVERIFY2(texts.contains(name), name);
    }
  }

  // The save dialog offers the folder and type chosen last, and a name typed
  // without an extension takes the type chosen, in the dialog as through the
  // seam. It asks before replacing a file.
  void saveDialogFollowsTheTypeChosen() {
    QVERIFY(RebuildAndSettle());
    QVERIFY(QDir().mkdir("pictures"));
    Seam.FileNames = {QString("pictures/first.png"), QString("second")};
    Picture->btSavePicture->click();
    Picture->btSavePicture->click();
    QImage second;
    QVERIFY(second.load(QDir::current().filePath("pictures/second.png"), "PNG"));

    QFileDialog shown;
    shown.setOption(QFileDialog::DontUseNativeDialog);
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
    QCOMPARE(shown.defaultSuffix(), QString("svg"));
  }

  void cancelledOrFailedSave() {
    QVERIFY(RebuildAndSettle());
    Seam.FileNames = {std::nullopt};
    Picture->btSavePicture->click();
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
    QVERIFY(Console->Calls.empty());

    Seam.FileNames = {QString("missing/net.png")};
    Picture->btSavePicture->click();
    QCOMPARE(Console->Calls.size(), std::size_t{1});
    const QString expected =
        "Cannot create file " + QDir::current().filePath("missing/net.png") + ".";
    QVERIFY2(QString::fromStdString(Console->Calls[0]).contains(expected),
             Console->Calls[0].c_str());
  }

  // A picture saved onto a link goes to the link's file and the link stays;
  // one saved onto a FIFO is refused at once, with the reason.
  void savingKeepsLinksAndRefusesWhatIsNoFile() {
    QVERIFY(RebuildAndSettle());
    QVERIFY(QFile::link("target.png", "link.png"));
    QVERIFY(::mkfifo("fifo.png", 0644) == 0);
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
    QVERIFY(QFileInfo("fifo.png").exists() && !QFileInfo("fifo.png").isFile());
  }
};

QTEST_MAIN(NetworkPictureTest)
#include "network_picture_test.moc"
