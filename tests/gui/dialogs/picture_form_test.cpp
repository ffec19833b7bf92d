// The picture window: opened by F3 and from the network information, beside
// the main window with the keyboard left in the command line; drawn anew
// after each line, menu item, undo and opened file that changes the network
// or asks a question, and not for one that changes nothing; the newest
// line's picture wins over layouts still running; Fit kept over redraws and
// resizes, a zoom by hand over redraws; the names no smaller than the
// history's text; full screen; Save picture.

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/teaching_lesson.h"

#include <QGestureEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QNativeGestureEvent>
#include <QPinchGesture>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QThreadPool>
#include <QWheelEvent>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/storage/network_file.h"
#include "core/storage/outside_file.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/dialogs/picture_form.h"
#include "gui/main_form.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/network_view.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "picture/fake_dot.h"

using namespace kovira;
using kovira::test::WhenModalShown;

namespace {

QStringList TextsOf(const QGraphicsScene& scene, const QString& role) {
  QStringList texts;
  for (QGraphicsItem* item : scene.items())
    if (item->data(kItemRole).toString() == role)
      if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) texts << text->text();
  texts.sort();
  return texts;
}

// Where each name is drawn: the centre of its text.
std::map<QString, QPointF> NamePlaces(const QGraphicsScene& scene) {
  std::map<QString, QPointF> places;
  for (QGraphicsItem* item : scene.items())
    if (item->data(kItemRole).toString() == "name")
      if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item))
        places[text->text()] = item->sceneBoundingRect().center();
  return places;
}

// The slots of the boxes drawn emphasised, and how many links are.
std::set<int> EmphasisedBoxes(const QGraphicsScene& scene) {
  std::set<int> boxes;
  for (QGraphicsItem* item : scene.items())
    if (item->data(kItemRole).toString() == "node" && item->data(kItemEmphasised).toBool())
      boxes.insert(item->data(kItemSlot).toInt());
  return boxes;
}
int EmphasisedLinks(const QGraphicsScene& scene) {
  int links = 0;
  for (QGraphicsItem* item : scene.items())
    links += item->data(kItemRole).toString() == "link" && item->data(kItemEmphasised).toBool();
  return links;
}

// The whole picture is in sight.
bool Whole(const TNetworkView* view) {
  const QRect whole = view->mapFromScene(view->sceneRect()).boundingRect();
  return view->viewport()->rect().adjusted(-2, -2, 2, 2).contains(whole);
}

QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

}  // namespace

class PictureFormTest : public QObject {
  Q_OBJECT
  test::TMainWindowFixture Main;
  std::unique_ptr<test::TPathOverride> Search;

  TfmPictureForm& P() { return *Main->fmPictureForm(); }
  TNetworkPicture& Picture() { return *P().pnPicture; }
  TNetworkView& View() { return *P().pnPicture->View(); }
  const QGraphicsScene& Scene() { return *P().pnPicture->Scene(); }
  QStringList Names() { return TextsOf(Scene(), "name"); }
  QWidget* CommandLine() { return Main.CommandBox()->lineEdit(); }

  // dot: Graphviz's (the real one on the path), or none at all.
  void UseDot(bool graphviz) {
    Search.reset();
    if (!graphviz)
      Search = std::make_unique<test::TPathOverride>(
          test::WriteFakeDot(Main.Path("nodot"), "").toLocal8Bit() + "/none");
  }
  void UseFakeDot(const QByteArray& script) {
    Search.reset();
    Search = std::make_unique<test::TPathOverride>(
        test::WriteFakeDot(Main.Path("fakedot"), script).toLocal8Bit());
  }

  // Waits until the picture has drawn the newest layout.
  bool Settled() {
    if (!Picture().LayoutPending()) return true;
    QSignalSpy settled(&Picture(), &TNetworkPicture::LayoutSettled);
    return settled.wait(20000);
  }
  // F3 in the command line, then the window's events until it is shown.
  void PressF3() {
    QTest::keyClick(CommandLine(), Qt::Key_F3);
    QVERIFY(P().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&P()));
    QCoreApplication::processEvents();
  }
  // A line typed where the keyboard is, as a person goes on typing.
  void TypeWhereTheKeyboardIs(const char* line) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus != nullptr);
    QTest::keyClicks(focus, line);
    QTest::keyClick(focus, Qt::Key_Return);
  }
  // A network file of the full network, 100 names and 203 links.
  QString FullNetworkFile() {
    TKnowledgeBase full;
    test::FillFullNetwork(full);
    TReply reply;
    const QString path = Main.Path("full.kvr");
    if (!SaveNetwork(full, OutsideFilePath(QFile::encodeName(path).toStdString()), reply))
      return {};
    return path;
  }
  // Opens a file as File > Recent networks does.
  void OpenRecent(const QString& path) {
    Main.RecentNetworks().Add(path);
    Main.RecentNetworks().FileActions().first()->trigger();
  }

 private slots:
  void init() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    UseDot(false);
  }
  void cleanup() {
    Main.Close();
    Search.reset();
  }

  // F3 opens the window beside the main window, clear of its command line,
  // and the keyboard stays in the command line: typing goes on there, and
  // the window draws what was typed. F3 again keeps it so, also after the
  // window was closed.
  void f3LeavesTheKeyboardInTheCommandLine() {
    Main.Type("TOM IS A CAT.");
    QVERIFY(!Main->findChild<TfmPictureForm*>());  // made when first asked for
    PressF3();
    QCOMPARE(QApplication::activeWindow(), &*Main);
    QCOMPARE(QApplication::focusWidget(), Main.CommandBox());
    QVERIFY(Settled());
    QCOMPARE(Names(), (QStringList{"CAT", "TOM"}));
    QVERIFY(P().isWindow());
    const QRect frame = P().frameGeometry();
    QVERIFY(!frame.intersects(GlobalRect(Main.CommandBox())));
    QVERIFY(!frame.intersects(GlobalRect(Main.OkButton())));

    TypeWhereTheKeyboardIs("A CAT IS AN ANIMAL.");
    QVERIFY(Main.Transcript().contains(" > A CAT IS AN ANIMAL."));
    QVERIFY(Settled());
    QCOMPARE(Names(), (QStringList{"ANIMAL", "CAT", "TOM"}));

    PressF3();  // already shown
    QCOMPARE(QApplication::activeWindow(), &*Main);
    TypeWhereTheKeyboardIs("REX IS A DOG.");
    QVERIFY(Settled());
    QVERIFY(Names().contains("REX"));
    QCOMPARE(QApplication::focusWidget(), Main.CommandBox());
    // Closed, it draws nothing; opened again, it shows the network as it is.
    P().close();
    QVERIFY(!P().isVisible());
    QSignalSpy drawn(&Picture(), &TNetworkPicture::Drawn);
    Main.Type("A DOG IS AN ANIMAL.");
    QVERIFY(!Picture().LayoutPending() && drawn.isEmpty());
    PressF3();
    QCOMPARE(QApplication::activeWindow(), &*Main);
    QVERIFY(Settled());
    QCOMPARE(Names(), (QStringList{"ANIMAL", "CAT", "DOG", "REX", "TOM"}));
    // The menu item names its key.
    QAction* item = Main.Item("mnPicture");
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F3));
    const QList<QAction*> edit = Main.Menu("mnEdit")->actions();
    QCOMPARE(edit.indexOf(item), edit.indexOf(Main.Item("mnNetInfo")) + 1);
  }

  // Every way the network changes redraws the picture, a question marks its
  // search, and what changes neither draws nothing again.
  void followsEveryChangeAndOnlyChanges_data() {
    QTest::addColumn<bool>("graphviz");
    QTest::newRow("our own layout") << false;
    QTest::newRow("Graphviz dot") << true;
  }
  void followsEveryChangeAndOnlyChanges() {
    QFETCH(bool, graphviz);
    UseDot(graphviz);
    if (graphviz && QStandardPaths::findExecutable("dot").isEmpty())
      QSKIP("Graphviz dot is not installed");
    Main.Item("mnPicture")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&P()));
    QVERIFY(Settled());
    QCOMPARE(TextsOf(Scene(), "hint").size(), 2);  // an empty network: how to start

    const QString cats = Main.Path("cats.kvr");
    {
      TKnowledgeBase kb;
      kb.AddLink(test::Put(kb, "FELIX"), lkInst, static_cast<std::uint8_t>(test::Put(kb, "CAT")),
                 1);
      TReply reply;
      QVERIFY(SaveNetwork(kb, OutsideFilePath(QFile::encodeName(cats).toStdString()), reply));
    }
    struct TStep {
      const char* What;
      std::function<void()> Act;
      bool Redrawn;
      QStringList Names;
      bool Searched;  // the picture must show a search
    };
    const auto yes = [this] { Main->Seam.MsgResults = {drYes}; };  // to "Network is unsaved"
    const std::vector<TStep> steps = {
        {"a statement", [&] { Main.Type("TOM IS A CAT."); }, true, {"CAT", "TOM"}, false},
        {"a line not understood", [&] { Main.Type("HELLO"); }, false, {}, false},
        {"a statement already known", [&] { Main.Type("TOM IS A CAT."); }, false, {}, false},
        {"a menu item that changes nothing (Set title, cancelled)",
         [&] { Main.Item("mnTitle")->trigger(); },
         false,
         {},
         false},
        {"a slot",
         [&] { Main.Type("A CAT'S COLOUR IS GREY."); },
         true,
         {"CAT", "GREY", "TOM"},
         false},
        {"a question",
         [&] { Main.Type("WHAT IS TOM'S COLOUR?"); },
         true,
         {"CAT", "GREY", "TOM"},
         true},
        {"the same question again", [&] { Main.Type("WHAT IS TOM'S COLOUR?"); }, false, {}, false},
        {"undo", [&] { Main.Item("mnUndo")->trigger(); }, true, {"CAT", "TOM"}, false},
        {"redo", [&] { Main.Item("mnRedo")->trigger(); }, true, {"CAT", "GREY", "TOM"}, false},
        {"a file opened from the recent networks",
         [&] {
           yes();
           OpenRecent(cats);
         },
         true,
         {"CAT", "FELIX"},
         false},
        {"NEW.",
         [&] {
           yes();
           Main.Type("NEW.");
         },
         true,
         {},
         false},
    };
    for (const TStep& step : steps) {
      QVERIFY2(Settled(), step.What);
      QSignalSpy drawn(&Picture(), &TNetworkPicture::Drawn);
      step.Act();
      QVERIFY2(Main->Seam.MsgResults.empty(), step.What);  // each answer was asked for
      QVERIFY2(Settled(), step.What);
      if (!step.Redrawn) {
        QVERIFY2(!Picture().LayoutPending() && drawn.isEmpty(), step.What);
        continue;
      }
      QVERIFY2(!drawn.isEmpty(), step.What);
      QVERIFY2(Names() == step.Names, qPrintable(step.What + (": " + Names().join(' '))));
      QCOMPARE(Picture().Source(), graphviz ? TLayoutSource::Dot : TLayoutSource::Own);
      const TGraphHighlight search = Main->Session().SearchHighlight();
      if (step.Searched) QVERIFY2(!search.Nodes.empty() && !search.Links.empty(), step.What);
      const std::set<int> marked(search.Nodes.begin(), search.Nodes.end());
      QVERIFY2(EmphasisedBoxes(Scene()) == marked, step.What);
      QCOMPARE(EmphasisedLinks(Scene()), static_cast<int>(search.Links.size()));
    }
    QCOMPARE(TextsOf(Scene(), "hint").size(), 2);  // NEW.: empty again
    QCOMPARE(QApplication::focusWidget(), Main.CommandBox());
  }

  // The line returns before its picture is laid out; lines sent while
  // layouts still run supersede them, and the newest is what is drawn.
  void theNewestLineWinsOverLayoutsStillRunning_data() {
    QTest::addColumn<QByteArray>("dot");  // empty: none
    QTest::newRow("our own layout") << QByteArray();
    QTest::newRow("a dot that takes its time") << QByteArray("sleep 1; exec /usr/bin/dot \"$@\"");
  }
  void theNewestLineWinsOverLayoutsStillRunning() {
    QFETCH(QByteArray, dot);
    if (!dot.isEmpty()) {
      if (!QFileInfo::exists("/usr/bin/dot")) QSKIP("Graphviz dot is not installed");
      UseFakeDot(dot);
    }
    PressF3();
    QVERIFY(Settled());
    QSignalSpy settled(&Picture(), &TNetworkPicture::LayoutSettled);
    Main.Type("TOM IS A CAT.");
    QVERIFY(Picture().LayoutPending());
    QVERIFY(Names().isEmpty());  // not drawn while the line was carried out
    Main.Type("REX IS A DOG.");
    Main.Type("A DOG IS AN ANIMAL.");
    QVERIFY(Settled());
    QThreadPool::globalInstance()->waitForDone();  // superseded layouts end too
    QCoreApplication::processEvents();
    QCOMPARE(settled.size(), 1);
    QCOMPARE(Names(), (QStringList{"ANIMAL", "CAT", "DOG", "REX", "TOM"}));
    QCOMPARE(Picture().Graph(), BuildNetworkGraph(Main->Session().Network()));
    QCOMPARE(Picture().Source(), dot.isEmpty() ? TLayoutSource::Own : TLayoutSource::Dot);
  }

  // Along a lesson typed line by line, each new fact leaves the boxes already
  // on the board in their order: two names drawn side by side in one row
  // before a line are never swapped by it. (Laid out from scratch, this
  // lesson swaps some.)
  void aNewFactKeepsTheBoardsOrder() {
    PressF3();
    QVERIFY(Settled());
    std::map<QString, QPointF> before;
    for (std::string_view line : test::kTeachingLesson) {
      Main.Type(QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size())));
      QVERIFY(Settled());
      QCOMPARE(Picture().Source(), TLayoutSource::Own);
      const std::map<QString, QPointF> after = NamePlaces(Scene());
      for (const auto& [a, placeA] : before)
        for (const auto& [b, placeB] : before) {
          if (!(placeA.x() < placeB.x()) || placeA.y() != placeB.y()) continue;
          const auto nowA = after.find(a), nowB = after.find(b);
          if (nowA == after.end() || nowB == after.end()) continue;
          if (nowA->second.y() != nowB->second.y()) continue;  // no longer in one row
          QVERIFY2(nowA->second.x() < nowB->second.x(),
                   qPrintable(QString("%1 and %2 swapped after %3")
                                  .arg(a, b, QString::fromLatin1(line.data(), line.size()))));
        }
      before = after;
    }
  }

  // Fit is where the window starts, and it is kept while the picture is
  // drawn anew and while the window is resized: a small picture enlarged to
  // the window, a large one at its 100% and scrolled.
  void fitIsKeptOverRedrawsAndResizes() {
    Main.Type("TOM IS A CAT.");
    PressF3();
    QVERIFY(Settled());
    P().resize(500, 700);
    QVERIFY(View().Fitted());
    QTRY_VERIFY(Whole(&View()));
    const double small = View().Zoom();
    QVERIFY2(small > View().BaseZoom(), qPrintable(QString::number(small)));

    Main.Type("A CAT IS AN ANIMAL.");
    Main.Type("AN ANIMAL IS A THING.");
    QVERIFY(Settled());
    QVERIFY(View().Fitted());
    QTRY_VERIFY(Whole(&View()));
    QVERIFY(View().Zoom() < small);  // a higher picture, made to fit
    QVERIFY(View().Zoom() > View().BaseZoom());

    const double before = View().Zoom();
    P().resize(800, 900);
    QTRY_VERIFY(Whole(&View()));
    QVERIFY(View().Zoom() > before);

    // The full network is larger than the window at its 100%: shown at 100%
    // from its top left corner (the legend), to be scrolled.
    Main->Seam.MsgResults = {drYes};  // "Network is unsaved. Are you sure?"
    OpenRecent(FullNetworkFile());
    QVERIFY(Main->Seam.MsgResults.empty());
    QVERIFY(Settled());
    QCOMPARE(Names().size(), 92);
    QVERIFY(View().Fitted());
    QCOMPARE(View().Zoom(), View().BaseZoom());
    QVERIFY(!Whole(&View()));
    QCOMPARE(View().horizontalScrollBar()->value(), View().horizontalScrollBar()->minimum());
    QCOMPARE(View().verticalScrollBar()->value(), View().verticalScrollBar()->minimum());
    // Scrolled by hand, it stays where it was over a redraw.
    View().verticalScrollBar()->setValue(View().verticalScrollBar()->maximum() / 2);
    const int scrolled = View().verticalScrollBar()->value();
    Main.Type("PET1 IS A BIRD.");
    QVERIFY(Settled());
    QCOMPARE(View().Zoom(), View().BaseZoom());
    QCOMPARE(View().verticalScrollBar()->value(), scrolled);
  }

  // A zoom by hand, whichever way, is kept over redraws until Fit.
  void aZoomByHandIsKeptOverRedrawsUntilFit_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("factor");
    for (const char* key : {"+ key", "- key", "= key"})
      QTest::newRow(key) << QString(key)
                         << (key[0] == '-' ? 1 / TNetworkView::kStep : TNetworkView::kStep);
    QTest::newRow("+ button") << "+ button" << TNetworkView::kStep;
    QTest::newRow("Ctrl+wheel") << "Ctrl+wheel" << TNetworkView::kStep;
    QTest::newRow("pinch") << "pinch" << 1.5;
    QTest::newRow("touchpad pinch") << "native" << 0.8;
  }
  void aZoomByHandIsKeptOverRedrawsUntilFit() {
    QFETCH(QString, how);
    QFETCH(double, factor);
    Main.Type("TOM IS A CAT.");
    PressF3();
    QVERIFY(Settled());
    P().resize(600, 450);
    const double fitted = View().Zoom();
    QWidget* viewport = View().viewport();
    const QPointF middle = viewport->rect().center();
    if (how.endsWith("key")) {
      // Keys go to the window from whichever of its controls has the focus.
      QWidget* control = how == "- key" ? static_cast<QWidget*>(P().btFullScreen) : &View();
      QTest::keyClick(control, how.front().toLatin1());
    } else if (how == "+ button") {
      Picture().btZoomIn->click();
    } else if (how == "Ctrl+wheel") {
      QWheelEvent wheel(middle, viewport->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton,
                        Qt::ControlModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(viewport, &wheel);
    } else if (how == "pinch") {
      QPinchGesture pinch;
      pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
      pinch.setScaleFactor(factor);
      pinch.setCenterPoint(viewport->mapToGlobal(middle));
      QGestureEvent gesture({&pinch});
      QApplication::sendEvent(viewport, &gesture);
    } else {
      QNativeGestureEvent gesture(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, middle, middle, viewport->mapToGlobal(middle), factor - 1, {});
      QApplication::sendEvent(viewport, &gesture);
    }
    const double zoomed = View().Zoom();
    QVERIFY2(qAbs(zoomed - fitted * factor) < 1e-9,
             qPrintable(QString("%1 -> %2").arg(fitted).arg(zoomed)));
    QVERIFY(!View().Fitted());

    Main.Type("FELIX IS A CAT.");
    QVERIFY(Settled());
    QCOMPARE(Names().size(), 3);
    QCOMPARE(View().Zoom(), zoomed);
    P().resize(700, 700);
    QCOMPARE(View().Zoom(), zoomed);

    QTest::keyClick(&View(), Qt::Key_0);  // Fit
    QVERIFY(View().Fitted());
    QTRY_VERIFY(Whole(&View()));
    const double fittedAgain = View().Zoom();
    Main.Type("A CAT IS AN ANIMAL.");
    QVERIFY(Settled());
    QTRY_VERIFY(Whole(&View()));
    QVERIFY(View().Zoom() < fittedAgain);  // higher, fitted anew
  }

  // At the picture's 100% the names are at least as large as the history's
  // text, also when the history is zoomed; Fit never shrinks below that.
  void namesAreAtLeastAsLargeAsTheHistorysText() {
    OpenRecent(FullNetworkFile());
    PressF3();
    QVERIFY(Settled());
    const auto namePixels = [this] {
      return QFontInfo(Picture().PictureFont()).pixelSize() * View().Zoom();
    };
    const auto historyPixels = [this] { return QFontInfo(Main.HistoryView()->font()).pixelSize(); };
    QVERIFY(namePixels() >= historyPixels());
    for (int i = 0; i < 4; ++i) QTest::keyClick(CommandLine(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(historyPixels() > QFontInfo(Picture().PictureFont()).pixelSize());
    QVERIFY2(namePixels() >= historyPixels() - 1e-9,
             qPrintable(QString("%1 < %2").arg(namePixels()).arg(historyPixels())));
    QVERIFY(View().Fitted());
    // Zoomed out by hand, it may be smaller.
    QTest::keyClick(&View(), Qt::Key_Minus);
    QVERIFY(namePixels() < historyPixels());
  }

  // F11 or the button fills the screen with the picture, fitted; Escape,
  // F11 or the button leaves it.
  void fullScreenForAProjector_data() {
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("leave");
    QTest::newRow("F11, Escape") << "F11"
                                 << "Escape";
    QTest::newRow("F11, F11") << "F11"
                              << "F11";
    QTest::newRow("button, Escape") << "button"
                                    << "Escape";
    QTest::newRow("button, button") << "button"
                                    << "button";
  }
  void fullScreenForAProjector() {
    QFETCH(QString, enter);
    QFETCH(QString, leave);
    Main.Type("TOM IS A CAT.");
    PressF3();
    QVERIFY(Settled());
    P().activateWindow();  // the user comes to the window
    QTRY_COMPARE(QApplication::activeWindow(), &P());
    QTest::keyClick(&View(), Qt::Key_Plus);
    QVERIFY(!View().Fitted());
    const auto press = [this](const QString& how) {
      if (how == "button")
        P().btFullScreen->click();
      else
        QTest::keyClick(QApplication::focusWidget(), how == "F11" ? Qt::Key_F11 : Qt::Key_Escape);
    };
    press(enter);
    QTRY_VERIFY(P().isFullScreen());
    QCOMPARE(P().btFullScreen->text(), QString("Leave full screen"));
    QVERIFY(View().Fitted());
    QTRY_VERIFY(Whole(&View()));
    press(leave);
    QTRY_VERIFY(!P().isFullScreen());
    QCOMPARE(P().btFullScreen->text(), QString("Full screen"));
    QVERIFY(P().isVisible());
    // Escape outside full screen leaves the window as it is.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(P().isVisible() && !P().isFullScreen());
  }

  // Save picture writes SVG and PNG files that load, through the file
  // dialog that asks before it replaces a file, and the window names the
  // file saved.
  void savePictureWritesSvgAndPng_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("SVG") << "board.svg";
    QTest::newRow("PNG") << "board.png";
  }
  void savePictureWritesSvgAndPng() {
    QFETCH(QString, name);
    Main.Type("TOM IS A CAT.");
    Main.Type("WHAT IS TOM?");
    PressF3();
    QVERIFY(Settled());
    Main->Seam.FileNames = {name};
    Picture().btSavePicture->click();
    QCOMPARE(Main->Seam.Log, QStringList{"file: Save picture"});
    const QString path = Main.Path(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    const QSizeF area = Scene().sceneRect().size();
    if (name.endsWith(".png")) {
      QImage image;
      QVERIFY(image.loadFromData(bytes, "PNG"));
      QCOMPARE(image.width(), static_cast<int>(std::ceil(area.width() * 2)));
    } else {
      QSvgRenderer svg(bytes);
      QVERIFY(svg.isValid());
      QVERIFY(qAbs(svg.viewBoxF().width() - area.width()) < 0.01);
      QVERIFY(qAbs(svg.viewBoxF().height() - area.height()) < 0.01);
      QVERIFY(bytes.contains(">TOM<") && bytes.contains(">CAT<"));
    }
    QVERIFY(P().lbStatus->isVisible());
    QCOMPARE(P().lbStatus->text(), "Picture saved to " + path);

    // Saved again under that name: No keeps the file and asks for another.
    Main->Seam.Log.clear();
    Main->Seam.FileNames = {name, std::nullopt};
    Main->Seam.MsgResults = {drNo};
    Main.Type("REX IS A DOG.");
    QVERIFY(Settled());
    Picture().btSavePicture->click();
    QCOMPARE(Main->Seam.Log.size(), 3);
    QVERIFY(Main->Seam.Log[1].contains("already exists"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    QCOMPARE(QApplication::focusWidget(), Main.CommandBox());
  }

  // The network information's picture page opens the window beside the main
  // window and stays as it was, modal, with the keyboard; once it is closed
  // the main window has the keyboard back, in the command line, and the
  // picture window goes on.
  void openBesideFromTheNetworkInformation() {
    Main.Type("TOM IS A CAT.");
    bool infoKeptTheKeyboard = false, pictureShown = false;
    WhenModalShown([&](QWidget*) {
      TfmNetInfoForm* info = Main->fmNetInfoForm();
      info->tcNetInfo->setCurrentWidget(info->pnPicture);
      info->btOpenBeside->setFocus();
      QTest::keyClick(info->btOpenBeside, Qt::Key_Space);
      pictureShown = P().isVisible();
      QCoreApplication::processEvents();
      infoKeptTheKeyboard = QApplication::activeWindow() == info &&
                            QApplication::activeModalWidget() == info &&
                            QApplication::focusWidget() == info->btOpenBeside &&
                            info->tcNetInfo->currentWidget() == info->pnPicture;
      info->btClose->click();
    });
    QTest::keyClick(CommandLine(), Qt::Key_F2);
    QVERIFY(pictureShown);
    QVERIFY(infoKeptTheKeyboard);
    QVERIFY(P().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &*Main);
    QCOMPARE(QApplication::focusWidget(), Main.CommandBox());
    QVERIFY(Settled());
    QCOMPARE(Names(), (QStringList{"CAT", "TOM"}));
    QVERIFY(!P().isActiveWindow());
    TypeWhereTheKeyboardIs("REX IS A DOG.");
    QVERIFY(Settled());
    QCOMPARE(Names(), (QStringList{"CAT", "DOG", "REX", "TOM"}));
  }

  // Closing the main window takes the picture window with it, also while a
  // layout is still being made (AddressSanitizer watches what it reads).
  void closingTheMainWindowWhileALayoutRuns() {
    if (!QFileInfo::exists("/usr/bin/dot")) QSKIP("Graphviz dot is not installed");
    UseFakeDot("sleep 5; exec /usr/bin/dot \"$@\"");
    PressF3();
    OpenRecent(FullNetworkFile());
    QVERIFY(Picture().LayoutPending());
    Main->close();
    QVERIFY(!P().isVisible());
    QVERIFY(!Picture().LayoutPending());
    QPointer<TfmPictureForm> picture(&P());
    Main.Close();
    QVERIFY(picture.isNull());
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }
};

QTEST_MAIN(PictureFormTest)
#include "picture_form_test.moc"
