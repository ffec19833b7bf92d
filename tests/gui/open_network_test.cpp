// Opening network files the way desktop users expect: a file dropped on the
// main window, and File > Recent networks (kept in the settings of a scratch
// folder, never the user's own).

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <memory>

#include "core/session/session.h"
#include "core/storage/outside_file.h"
#include "gui/main_form.h"
#include "gui/recent_networks_menu.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"
#include "support/recording_console.h"

using namespace kovira;
using kovira::test::Lines;

Q_DECLARE_METATYPE(kovira::TMsgResult)

namespace {

// Saves the network that the sentences build, with a title, as a file.
void WriteNetwork(const QString& path, const QStringList& sentences, const std::string& title) {
  test::TSessionUnderTest run;
  for (const QString& sentence : sentences) run.Send(sentence.toStdString());
  run.Console.InputAnswers = {title, std::string()};  // the file information: no author
  run.Console.FileNames = {path.toStdString()};
  run.Send("SAVE.");
  QVERIFY(!run.Session.Network().IsNetChanged());
}

std::unique_ptr<QMimeData> FileData(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

QStringList Paths(const QList<QAction*>& actions) {
  QStringList paths;
  for (const QAction* action : actions) paths << action->data().toString();
  return paths;
}

}  // namespace

class OpenNetworkTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QString Path(const QString& name) const { return Main.Path(name); }
  void NewForm() { Main.NewWindow(test::TMainWindowFixture::TShow::Exposed); }
  QStringList History() { return Lines(Main.HistoryView()); }
  QString LoadedLine(const QString& path) {
    return "2 nodes  and  1 links loaded from " + path + ".";
  }
  // A network of our own, changed since it was last saved.
  void ChangeNetwork() {
    Main.Type("REX IS A DOG.");
    QVERIFY(F().Session().Network().IsNetChanged());
  }
  bool RexKnown() {
    return !F().Session().Network().IsFree(F().Session().Network().FindSlot("REX"));
  }

  // Drags the data over the window to the middle of the widget and drops it
  // there, as the window system delivers a drag: the window passes it to the
  // widget under the pointer, or to the nearest one above it that takes
  // drops. True when the drop was taken. What the drop starts runs once the
  // drop is over, as in a real drag.
  bool DropOn(QWidget* widget, QMimeData* data) {
    QWindow* window = F().windowHandle();
    const QPoint at = widget->mapTo(&F(), widget->rect().center());
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    bool taken = false;
    if (enter.isAccepted()) {
      QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(window, &drop);
      taken = drop.isAccepted();
    } else {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(window, &leave);
    }
    QCoreApplication::processEvents();
    return taken;
  }
  QWidget* Place(const QString& name) {
    if (name == "history") return Main.HistoryView()->viewport();
    if (name == "command line") return Main.CommandBox()->lineEdit();
    if (name == "status bar") return Main.StatusBar();
    if (name == "label") return Main.CommandLabel();
    return Main.OkButton();
  }
  TRecentNetworksMenu& Recent() { return Main.RecentNetworks(); }
  // A network file named as the command line names it: the system's bytes.
  TSession::TOpenOutcome OpenNamed(const QString& name, bool askFirst) {
    return F().Session().OpenFromOutside(OutsideFilePath(QFile::encodeName(name).toStdString()),
                                         askFirst);
  }

 private slots:
  void init() {
    Main.OpenFolder();  // which keeps the recent networks too
    WriteNetwork(Path("cats.kvr"), {"TOM IS A CAT."}, "Cats");
    NewForm();
  }
  void cleanup() { Main.Close(); }

  void aNetworkFileDroppedAnywhereOpens_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("file");
    for (const char* place : {"history", "command line", "status bar", "label", "OK button"})
      QTest::newRow(place) << place << "cats.kvr";
    QTest::newRow("extension in capitals") << "history"
                                           << "CATS.KVR";
  }
  void aNetworkFileDroppedAnywhereOpens() {
    QFETCH(QString, place);
    QFETCH(QString, file);
    QFile::rename(Path("cats.kvr"), Path(file));
    const auto data = FileData({QUrl::fromLocalFile(Path(file))});
    QVERIFY(DropOn(Place(place), data.get()));
    QCOMPARE(History().last(), LoadedLine(Path(file)));
    QCOMPARE(F().windowTitle(), QString("Kovira - Cats"));
    QVERIFY(F().Seam.Log.isEmpty());                        // an unchanged network: nothing to ask
    QCOMPARE(Main.CommandBox()->currentText(), QString());  // no text dropped into it
  }

  // The command line names the file as typed: relative to the working folder,
  // in the locale's UTF-8.
  void aNameFromTheCommandLineIsTakenInTheWorkingFolder() {
    const QString name = QString::fromUtf8("\xC5\x91zike.kvr");  // o with double acute
    QVERIFY(QDir().mkdir("my nets"));
    QVERIFY(QFile::rename(Path("cats.kvr"), Path("my nets/" + name)));
    QCOMPARE(OpenNamed("my nets/" + name, false), TSession::TOpenOutcome::Opened);
    QCOMPARE(History().last(), LoadedLine(QDir::current().filePath("my nets/" + name)));
    QCOMPARE(Paths(Recent().FileActions()),
             QStringList{QDir::current().filePath("my nets/" + name)});
  }

  // A name that the character set cannot show is used as it is: a drop opens
  // its own file (not the "?" it is shown with), and the save dialog's names
  // that are shown alike save two files.
  void namesTheCharacterSetCannotShowNameTheirOwnFiles() {
    const QString cyrillic = QString::fromUtf8("\xD0\xBA\xD0\xBE\xD1\x82.kvr");
    QVERIFY(QFile::copy(Path("cats.kvr"), Path(cyrillic)));
    WriteNetwork(Path("???.kvr"), {"REX IS A DOG.", "FIDO IS A DOG."}, "Dogs");
    const auto data = FileData({QUrl::fromLocalFile(Path(cyrillic))});
    QVERIFY(DropOn(Main.HistoryView()->viewport(), data.get()));
    QVERIFY(F().Seam.Log.isEmpty());
    QCOMPARE(History().last(), LoadedLine(Path("???.kvr")));
    QCOMPARE(Paths(Recent().FileActions()), QStringList{Path(cyrillic)});

    const QStringList faces{QString::fromUtf8("net\xF0\x9F\x98\x80.kvr"),
                            QString::fromUtf8("net\xF0\x9F\x98\x81.kvr")};
    F().Seam.Inputs = {QStringList{"Cats", "Ann"}};
    for (const QString& face : faces) {
      F().Seam.FileNames = {Path(face)};
      Main.Type("SAVE.");
      QCOMPARE(History().last(), "2 nodes and 1 links saved in " + Path("net?.kvr") + ".");
    }
    QCOMPARE(F().Seam.Log,
             (QStringList{"input: File information", "file: Save network", "file: Save network"}));
    for (const QString& face : faces) QVERIFY(QFile::exists(Path(face)));
    QVERIFY(!QFile::exists(Path("net?.kvr")));
    QCOMPARE(Paths(Recent().FileActions()),
             (QStringList{Path(faces[1]), Path(faces[0]), Path(cyrillic)}));
  }

  void theUnsavedQuestionDecidesADrop_data() {
    QTest::addColumn<TMsgResult>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Yes") << drYes << true;
    QTest::newRow("No") << drNo << false;
    QTest::newRow("close box") << drCancel << false;
  }
  void theUnsavedQuestionDecidesADrop() {
    QFETCH(TMsgResult, answer);
    QFETCH(bool, opens);
    ChangeNetwork();
    F().Seam.MsgResults = {answer};
    const auto data = FileData({QUrl::fromLocalFile(Path("cats.kvr"))});
    QVERIFY(DropOn(Main.HistoryView()->viewport(), data.get()));
    QCOMPARE(F().Seam.Log, QStringList{"Confirmation: Network is unsaved.\nAre you sure?"});
    QCOMPARE(History().last(), opens ? LoadedLine(Path("cats.kvr")) : QString("Opening canceled"));
    QCOMPARE(RexKnown(), !opens);
    QCOMPARE(F().windowTitle(), opens ? QString("Kovira - Cats") : QString("Kovira"));
    QVERIFY(F().Session().Network().IsNetChanged());  // as after OPEN.
    QCOMPARE(Paths(Recent().FileActions()), opens ? QStringList{Path("cats.kvr")} : QStringList{});
  }

  void otherDropsAreNotTaken_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QStringList>("files");  // names in the scratch folder, or URLs
    for (const char* place : {"history", "status bar"}) {
      const QByteArray at = QByteArray(place) + ": ";
      QTest::newRow(at + "another file type") << place << QStringList{"notes.txt"};
      QTest::newRow(at + "two files") << place << QStringList{"cats.kvr", "cats.kvr"};
      QTest::newRow(at + "a remote file") << place << QStringList{"https://example.org/cats.kvr"};
      QTest::newRow(at + "no file") << place << QStringList{};
    }
  }
  void otherDropsAreNotTaken() {
    QFETCH(QString, place);
    QFETCH(QStringList, files);
    QFile::copy(Path("cats.kvr"), Path("notes.txt"));  // a network, but not by its name
    QList<QUrl> urls;
    for (const QString& file : files)
      urls << (file.startsWith("https:") ? QUrl(file) : QUrl::fromLocalFile(Path(file)));
    const QStringList before = History();
    const auto data = FileData(urls);
    data->setText("IS TOM A CAT?");  // the window takes no text either
    QVERIFY(!DropOn(Place(place), data.get()));
    QCOMPARE(History(), before);
    QVERIFY(F().Seam.Log.isEmpty());
    QCOMPARE(F().windowTitle(), QString("Kovira"));
  }

  // The command line still takes text dropped on it.
  void textStillDropsIntoTheCommandLine() {
    QMimeData data;
    data.setText("IS TOM A CAT?");
    QVERIFY(DropOn(Main.CommandBox()->lineEdit(), &data));
    QCOMPARE(Main.CommandBox()->currentText(), QString("IS TOM A CAT?"));
    QVERIFY(F().Seam.Log.isEmpty());
  }

  void recentNetworksAreNewestFirstLimitedAndKept() {
    QStringList files;
    for (int i = 0; i < TRecentNetworks::kLimit + 2; ++i) {
      files << Path(QString("net%1.kvr").arg(i));
      WriteNetwork(files.last(), {"TOM IS A CAT."}, "Cats");
    }
    // Opened through OPEN.'s dialog, a drop, and saved through SAVE.'s.
    for (int i = 0; i + 1 < files.size(); ++i) {
      if (i % 2 == 0) {
        F().Seam.FileNames = {files[i]};
        Main.Type("OPEN.");
      } else {
        const auto data = FileData({QUrl::fromLocalFile(files[i])});
        QVERIFY(DropOn(Main.HistoryView()->viewport(), data.get()));
      }
      QCOMPARE(History().last(), LoadedLine(files[i]));
    }
    F().Seam.Inputs = {QStringList{"Cats", "Ann"}};
    F().Seam.FileNames = {files.last()};
    F().Seam.MsgResults = {drYes};  // it replaces the file written above
    Main.Type("SAVE.");
    // Opening a listed file again moves it to the front.
    QCOMPARE(OpenNamed(files[3], true), TSession::TOpenOutcome::Opened);
    // A file that does not open and a cancelled open are not listed.
    QFile::remove(files[0]);
    QCOMPARE(OpenNamed(files[0], true), TSession::TOpenOutcome::Failed);
    F().Seam.FileNames = {std::nullopt};
    Main.Type("OPEN.");

    QStringList expected{files[3]};
    for (int i = files.size() - 1; expected.size() < TRecentNetworks::kLimit; --i)
      if (i != 3) expected << files[i];
    QCOMPARE(Paths(Recent().FileActions()), expected);
    QCOMPARE(Recent().FileActions().first()->text(), "&1 " + files[3]);
    QCOMPARE(Recent().FileActions().last()->text(),
             QString("&%1 ").arg(TRecentNetworks::kLimit) + expected.last());

    // The next run of the program finds the same list.
    NewForm();
    QCOMPARE(Paths(Recent().FileActions()), expected);
  }

  void theRecentMenuFollowsTheFileMenusItems() {
    const QList<QAction*> items = Main.Menu("mnFile")->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0], Main.Item("mnClose"));
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2]->menu(), Recent().Menu());
    QCOMPARE(items[2]->text(), QString("&Recent networks"));
    QCOMPARE(items[3]->menu(), Main.Menu("mnExamples"));
    // Empty: only "Clear list", which has nothing to do.
    QCOMPARE(Recent().Menu()->actions(), QList<QAction*>{Recent().ClearAction()});
    QVERIFY(!Recent().ClearAction()->isEnabled());

    QVERIFY(OpenNamed(Path("cats.kvr"), true) == TSession::TOpenOutcome::Opened);
    const QList<QAction*> actions = Recent().Menu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions[0]->data().toString(), Path("cats.kvr"));
    QVERIFY(actions[1]->isSeparator());
    QCOMPARE(actions[2], Recent().ClearAction());
    QCOMPARE(actions[2]->text(), QString("&Clear list"));
    QVERIFY(Recent().ClearAction()->isEnabled());
  }

  void choosingARecentNetworkOpensItAfterTheQuestion_data() {
    QTest::addColumn<TMsgResult>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Yes") << drYes << true;
    QTest::newRow("No") << drNo << false;
  }
  void choosingARecentNetworkOpensItAfterTheQuestion() {
    QFETCH(TMsgResult, answer);
    QFETCH(bool, opens);
    Recent().Add(Path("cats.kvr"));
    ChangeNetwork();
    F().Seam.MsgResults = {answer};
    Recent().FileActions().first()->trigger();
    QCOMPARE(F().Seam.Log, QStringList{"Confirmation: Network is unsaved.\nAre you sure?"});
    QCOMPARE(History().last(), opens ? LoadedLine(Path("cats.kvr")) : QString("Opening canceled"));
    QCOMPARE(RexKnown(), !opens);
    QCOMPARE(Paths(Recent().FileActions()), QStringList{Path("cats.kvr")});
  }

  // A listed file that no longer opens is reported at once, before any
  // question about the changed network, and leaves the list.
  void aRecentNetworkThatDoesNotOpenIsReportedFirstAndLeavesTheList_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("error");
    QTest::newRow("gone") << false << "file not found!";
    QTest::newRow("a folder now") << true << "is not a regular file!";
  }
  void aRecentNetworkThatDoesNotOpenIsReportedFirstAndLeavesTheList() {
    QFETCH(bool, folder);
    QFETCH(QString, error);
    WriteNetwork(Path("dogs.kvr"), {"REX IS A DOG."}, "Dogs");
    Recent().Add(Path("cats.kvr"));
    Recent().Add(Path("dogs.kvr"));
    QVERIFY(QFile::remove(Path("cats.kvr")));
    if (folder) QVERIFY(QDir().mkdir(Path("cats.kvr")));
    ChangeNetwork();
    F().Seam.MsgResults = {drYes};  // would give the network up, were it asked
    const QStringList before = History();
    Recent().FileActions().last()->trigger();
    QCOMPARE(F().Seam.Log, QStringList{"Error: ERROR : " + Path("cats.kvr") + " " + error});
    QCOMPARE(History(), before + QStringList{""});  // OPEN.'s blank line; the error is a dialog
    QVERIFY(RexKnown());
    QCOMPARE(Paths(Recent().FileActions()), QStringList{Path("dogs.kvr")});
  }

  // A damaged file is still there to be mended: it stays listed.
  void aDamagedRecentNetworkStaysListed() {
    Recent().Add(Path("cats.kvr"));
    QFile damaged(Path("cats.kvr"));
    QVERIFY(damaged.resize(10));
    Recent().FileActions().first()->trigger();
    QCOMPARE(F().Seam.Log, QStringList{"Error: ERROR in " + Path("cats.kvr") + " file!"});
    QCOMPARE(Paths(Recent().FileActions()), QStringList{Path("cats.kvr")});
  }

  // A network opened without a typed line (dropped, chosen among the recent
  // networks, named on the command line) writes to the history what OPEN.
  // writes, blank line first, only without the echo of a typed line; its
  // dialogs are OPEN.'s but for the file dialog.
  void openingsWithoutATypedLineLookAsOpenDoes_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("changed");  // and the question answered No
    for (const char* way : {"drop", "recent", "command line"}) {
      const QByteArray name(way);
      QTest::newRow(name + ": opened") << way << "cats.kvr" << false;
      QTest::newRow(name + ": damaged") << way << "short.kvr" << false;
      if (name != "drop") QTest::newRow(name + ": gone") << way << "gone.kvr" << false;
      if (name != "command line") QTest::newRow(name + ": declined") << way << "cats.kvr" << true;
    }
  }
  void openingsWithoutATypedLineLookAsOpenDoes() {
    QFETCH(QString, way);
    QFETCH(QString, file);
    QFETCH(bool, changed);
    QFile::copy(Path("cats.kvr"), Path("short.kvr"));
    QFile(Path("short.kvr")).resize(50);
    auto prepare = [&] {
      if (changed) ChangeNetwork();
      F().Seam.MsgResults = {drNo};
      F().Seam.Log.clear();
      return History().size();
    };

    qsizetype before = prepare();
    F().Seam.FileNames = {Path(file)};
    Main.Type("OPEN.");
    QStringList typed = History().mid(before);
    QVERIFY(typed.removeOne(" > OPEN."));
    QStringList typedDialogs = F().Seam.Log;
    typedDialogs.removeAll("file: Open network");

    NewForm();
    before = prepare();
    if (way == "drop") {
      const auto data = FileData({QUrl::fromLocalFile(Path(file))});
      QVERIFY(DropOn(Main.HistoryView()->viewport(), data.get()));
    } else if (way == "recent") {
      Recent().Add(Path(file));
      Recent().FileActions().first()->trigger();
    } else {
      OpenNamed(Path(file), false);
    }
    QCOMPARE(History().mid(before), typed);
    QCOMPARE(F().Seam.Log, typedDialogs);
    QCOMPARE(typed.first(), QString());
  }

  void clearListEmptiesItForGood() {
    Recent().Add(Path("cats.kvr"));
    Recent().ClearAction()->trigger();
    QVERIFY(Recent().FileActions().isEmpty());
    QVERIFY(!Recent().ClearAction()->isEnabled());
    NewForm();
    QVERIFY(Recent().FileActions().isEmpty());
  }

  // An ampersand in a path is shown, not taken as an access key.
  void anAmpersandInAPathIsShownAsItStands() {
    const QString path = Path("cats & dogs.kvr");
    Recent().Add(path);
    QCOMPARE(Recent().FileActions().first()->text(), "&1 " + QString(path).replace("&", "&&"));
    QCOMPARE(Recent().FileActions().first()->data().toString(), path);
  }
};

QTEST_MAIN(OpenNetworkTest)
#include "open_network_test.moc"
