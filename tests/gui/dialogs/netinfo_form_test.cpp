// The network-information window: the listing rebuilt at every showing,
// saved as text, and closed by Escape from any of its controls; the picture
// of the network beside it.

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "core/storage/network_file.h"
#include "core/storage/outside_file.h"
#include "core/views/network_listing.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_scene.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "support/scratch_folder.h"

using namespace kovira;
using kovira::test::Lines;
using kovira::test::WhenModalShown;

class NetInfoFormTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmNetInfoForm& N() { return *Main->fmNetInfoForm(); }
  QStringList Listing() {
    QStringList lines;
    TTextBridge bridge;
    ListNetwork(Main->Session().Network(),
                [&](std::string_view line) { lines << bridge.ToQt(line); });
    return lines;
  }
  // A line sent from the command line (of a window that is not shown).
  void Send(const char* line) {
    Main.CommandBox()->setCurrentText(line);
    Main.OkButton()->click();
  }
  // Shows the window modally, runs action in it, then closes it.
  void WhileShown(const std::function<void()>& action) {
    WhenModalShown([this, action](QWidget*) {
      action();
      N().btClose->click();
    });
    Main->ShowNetInfoWindow();
  }

 private slots:
  void init() { Main.Open(test::TMainWindowFixture::TShow::Hidden); }
  void cleanup() { Main.Close(); }

  void frameAndControls() {
    QCOMPARE(N().windowTitle(), QString("Network information"));
    QCOMPARE(N().size(), QSize(361, 333));
    QVERIFY(!(N().windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowMinMaxButtonsHint)));
    // The listing and the picture share the memo's place, as two pages.
    QCOMPARE(N().tcNetInfo->geometry(), QRect(0, 0, 361, 297));
    QCOMPARE(N().tcNetInfo->count(), 2);
    QCOMPARE(N().tcNetInfo->tabText(0), QString("Listing"));
    QCOMPARE(N().tcNetInfo->widget(0), static_cast<QWidget*>(N().mmNetInfo));
    QCOMPARE(N().tcNetInfo->tabText(1), QString("Picture"));
    QCOMPARE(N().btSave->geometry(), QRect(196, 304, 75, 25));
    QCOMPARE(N().btClose->geometry(), QRect(282, 304, 75, 25));
    QCOMPARE(N().btSave->text(), QString("Save to TXT"));
    QVERIFY(N().btClose->isDefault());
    QVERIFY(N().mmNetInfo->isReadOnly());
    QCOMPARE(N().sdNetInfo.Title(), QString("Save network information"));
    QCOMPARE(N().sdNetInfo.FileName(), QString("NetInfo"));
    QCOMPARE(N().sdNetInfo.InitialDirectory(), QDir::currentPath());
  }

  void listingIsRebuiltAtEveryShowing() {
    QStringList first;
    QWidget* focus = nullptr;
    WhileShown([&] {
      first = Lines(N().mmNetInfo);
      focus = N().focusWidget();
    });
    QCOMPARE(first.size(), 101);
    QCOMPARE(first, Listing());
    QVERIFY(first.first().endsWith(" Empty, Links : nil"));
    QCOMPARE(focus, static_cast<QWidget*>(N().mmNetInfo));

    Send("TOM IS A CAT.");
    QStringList second;
    WhileShown([&] { second = Lines(N().mmNetInfo); });
    QCOMPARE(second.size(), 101);  // emptied before the rebuild
    QCOMPARE(second, Listing());
    QVERIFY(second != first);
  }

  // The picture marks what the last question's search took.
  void pictureMarksTheLastQuestionsSearch() {
    for (const char* line : {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "WHAT IS TOM'S COLOUR?"})
      Send(line);
    const TKnowledgeBase& kb = Main->Session().Network();
    std::vector<std::uint8_t> marked;
    qsizetype links = 0;
    WhileShown([&] {
      marked = N().pnPicture->Highlight().Nodes;
      links = N().pnPicture->Highlight().Links.size();
    });
    std::sort(marked.begin(), marked.end());
    std::vector<std::uint8_t> expected = {static_cast<std::uint8_t>(kb.FindSlot("TOM")),
                                          static_cast<std::uint8_t>(kb.FindSlot("CAT"))};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(marked, expected);
    QCOMPARE(links, 2);  // TOM IS A CAT, and the CAT's COLOUR that answered
  }

  void saveWritesWhatTheWindowShows() {
    QFile old(QDir::current().filePath("net.txt"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old content that is longer than nothing\n");
    old.close();

    Main->Seam.FileNames = {QString("net")};
    Main->Seam.MsgResults = {drYes};  // replace it
    QStringList shown;
    WhileShown([&] {
      shown = Lines(N().mmNetInfo);
      N().btSave->click();
    });
    QFile saved(QDir::current().filePath("net.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), (shown.join("\r\n") + "\r\n").toUtf8());
    QCOMPARE(Main->Seam.Log, (QStringList{"file: Save network information",
                                          "Save network information: net.txt already exists.\n"
                                          "Do you want to replace it?"}));
    QCOMPARE(N().sdNetInfo.FileName(), QDir::current().filePath("net.txt"));  // offered next time
  }

  void cancelledSaveWritesNothing() {
    Main->Seam.FileNames = {std::nullopt};
    bool open = false;
    WhileShown([&] {
      N().btSave->click();
      open = N().isVisible();
    });
    QVERIFY(open);
    QVERIFY(QDir::current().entryList(QDir::Files).isEmpty());
  }

  void fileThatCannotBeCreatedIsReported() {
    Main->Seam.FileNames = {QString("missing/net.txt")};
    Main->Seam.MsgResults = {drOK};
    bool open = false;
    WhileShown([&] {
      N().btSave->click();
      open = N().isVisible();
    });
    QVERIFY(open);
    QCOMPARE(Main->Seam.Log.last(),
             "Kovira: Cannot create file " + QDir::current().filePath("missing/net.txt") + ".");
  }

  // A FIFO chosen as the listing's file is refused at once, not written
  // into (which would wait for a reader for ever); a file with two names keeps both.
  void savingRefusesWhatIsNoFileAndKeepsHardLinks() {
    QVERIFY(::mkfifo("fifo.txt", 0644) == 0);
    test::WriteBytes("old.txt", "old");
    QVERIFY(::link("old.txt", "other.txt") == 0);
    Main->Seam.FileNames = {QString("fifo.txt"), QString("old.txt")};
    Main->Seam.MsgResults = {drYes, drOK, drYes};  // both replaced, the error seen
    WhileShown([&] {
      N().btSave->click();
      N().btSave->click();
    });
    QVERIFY2(Main->Seam.Log.size() >= 2, qPrintable(Main->Seam.Log.join("|")));
    QVERIFY2(Main->Seam.Log.join("|").contains("fifo.txt: It is not a regular file"),
             qPrintable(Main->Seam.Log.join("|")));
    QVERIFY(QFileInfo("fifo.txt").exists() && !QFileInfo("fifo.txt").isFile());
    QCOMPARE(QFileInfo("other.txt").size(), QFileInfo("old.txt").size());
    QVERIFY(test::ReadBytes("other.txt") != "old");
  }

  // The listing's Save to TXT is there with the listing only; the picture
  // has a Save of its own and, in the place of Save to TXT, a status line.
  void saveToTxtOnlyWithTheListing() {
    struct TSeen {
      bool SaveShown, StatusShown;
    };
    QList<TSeen> seen;
    auto look = [&] { seen << TSeen{N().btSave->isVisible(), N().lbStatus->isVisible()}; };
    WhileShown([&] {
      look();
      N().tcNetInfo->setCurrentWidget(N().pnPicture);
      look();
      N().tcNetInfo->setCurrentWidget(N().mmNetInfo);
      look();
      N().tcNetInfo->setCurrentWidget(N().pnPicture);  // and closed from the picture
    });
    WhileShown(look);  // the next showing starts with the listing
    QCOMPARE(seen.size(), 4);
    const bool listing[] = {true, false, true, true};
    for (qsizetype i = 0; i < seen.size(); ++i) {
      QCOMPARE(seen[i].SaveShown, listing[i]);
      QCOMPARE(seen[i].StatusShown, !listing[i]);
    }
  }

  // After a picture is saved the status line names its file; a cancelled
  // save leaves it, a failed one is shown in the error box and empties it,
  // and the next showing starts without it.
  void savedPictureIsNamedInTheStatusLine() {
    Main->Seam.FileNames = {QString("lesson.svg"), std::nullopt, QString("missing/lesson.png")};
    Main->Seam.MsgResults = {drOK};
    QStringList status;
    WhileShown([&] {
      N().tcNetInfo->setCurrentWidget(N().pnPicture);
      status << N().lbStatus->text();
      for (int save = 0; save < 3; ++save) {
        N().pnPicture->btSavePicture->click();
        status << N().lbStatus->text();
      }
    });
    WhileShown([&] { status << N().lbStatus->text(); });
    const QString saved = "Picture saved to " + QDir::current().filePath("lesson.svg");
    QCOMPARE(status, (QStringList{"", saved, saved, "", ""}));
    QVERIFY(QFileInfo(QDir::current().filePath("lesson.svg")).size() > 0);
    QCOMPARE(Main->Seam.Log.last(),
             "Kovira: Cannot create file " + QDir::current().filePath("missing/lesson.png") + ".");
  }

  void escapeClosesFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("memo") << "mmNetInfo";
    QTest::newRow("save") << "btSave";
    QTest::newRow("close") << "btClose";
  }
  void escapeClosesFromEveryControl() {
    QFETCH(QString, control);
    bool closedByEscape = false;
    WhenModalShown([&](QWidget*) {
      QWidget* widget = N().findChild<QWidget*>(control);
      widget->setFocus();
      QTest::keyClick(widget, Qt::Key_Escape);
      closedByEscape = !N().isVisible();
      if (!closedByEscape) N().btClose->click();
    });
    Main->ShowNetInfoWindow();
    QVERIFY(closedByEscape);
    QVERIFY(Main->Seam.Log.isEmpty());  // no save dialog
  }
  // The picture is rebuilt at every showing like the listing, keeps the
  // highlight it was given, and has the window grow while it is shown.
  void pictureIsRebuiltAtEveryShowingAndGrowsTheWindow() {
    auto nodes = [this] {
      QList<QGraphicsItem*> found;
      for (QGraphicsItem* item : N().pnPicture->Scene()->items())
        if (item->data(kItemRole).toString() == "node") found << item;
      return found;
    };
    qsizetype firstNodes = -1;
    QStringList hint;
    QSize listingSize, pictureSize;
    WhileShown([&] {
      firstNodes = nodes().size();
      for (QGraphicsItem* item : N().pnPicture->Scene()->items())
        if (item->data(kItemRole).toString() == "hint")
          hint << static_cast<QGraphicsSimpleTextItem*>(item)->text();
      listingSize = N().size();
      N().tcNetInfo->setCurrentWidget(N().pnPicture);
      pictureSize = N().size();
    });
    QCOMPARE(firstNodes, 0);
    QVERIFY2(hint.contains(kStartHint), qPrintable(hint.join("|")));  // how to start
    QCOMPARE(listingSize, QSize(361, 333));
    QCOMPARE(pictureSize, N().PictureWindowSize());
    QVERIFY(pictureSize.width() > 361 && pictureSize.height() > 333);

    // A full network, opened from its file.
    TKnowledgeBase full;
    test::FillFullNetwork(full);
    TReply reply;
    const TFilePath file = OutsideFilePath("full.kvr");
    QVERIFY(SaveNetwork(full, file, reply));
    QCOMPARE(Main->Session().OpenFromOutside(file, false), TSession::TOpenOutcome::Opened);
    const int pet = Main->Session().Network().FindSlot("PET1");
    // The last question's search is marked, starting with the asked name.
    Send("WHAT IS PET1'S COLOUR?");
    qsizetype secondNodes = -1;
    bool emphasised = false;
    WhileShown([&] {
      secondNodes = nodes().size();
      for (QGraphicsItem* item : nodes())
        if (item->data(kItemSlot).toInt() == pet) emphasised = item->data(kItemEmphasised).toBool();
      listingSize = N().size();
    });
    QCOMPARE(secondNodes, 92);  // the eight names that only name slots label their links
    QVERIFY(emphasised);
    QCOMPARE(listingSize, QSize(361, 333));    // each showing starts with the listing
    QVERIFY(!N().pnPicture->LayoutPending());  // closing ended a dot still running
  }
};

QTEST_MAIN(NetInfoFormTest)
#include "netinfo_form_test.moc"
