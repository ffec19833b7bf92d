// The main window's end: its secondary windows go before the session and
// the dialog seam they refer to, whichever of them were opened and whether
// or not one is still shown. And a main window that no
// test drives keeps nothing per dialog it shows.

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/explain_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui/picture/network_picture.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::WhenModalShown;

namespace {

// What a window could read of the main window's state: the listing of the
// network and the explanation of the last answer, and the seam's log.
std::vector<std::string> StateOf(const TSession& session, const TDialogSeam& seam) {
  std::vector<std::string> state = session.Listing();
  for (const std::string& line : session.Explanation()) state.push_back(line);
  for (const QString& line : seam.Log) state.push_back(line.toStdString());
  return state;
}

}  // namespace

class MainWindowLifetimeTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }
  void init() { Main.Open(test::TMainWindowFixture::TShow::Exposed); }
  void cleanup() { Main.Close(); }

  // Every secondary window reads the state as it was when it ends. (Were the
  // state gone first, AddressSanitizer would report the reads.)
  void secondaryWindowsEndBeforeTheStateTheyReferTo() {
    for (const char* line : {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.",
                             "WHAT IS TOM'S COLOUR?"})
      Main.Type(line);
    Main->Seam.FileNames = {std::nullopt};  // the network information's Save, cancelled

    // Modal ones, each opened and closed.
    WhenModalShown([](QWidget* about) { about->findChild<QPushButton*>("btOk")->click(); });
    Main.Item("mnAbout")->trigger();
    WhenModalShown([this](QWidget*) {
      TfmNetInfoForm* info = Main->fmNetInfoForm();
      info->tcNetInfo->setCurrentWidget(info->pnPicture);
      info->btSave->click();
      info->btClose->click();
    });
    Main.Item("mnNetInfo")->trigger();

    // Modeless ones, left open: the help and the explanation beside the main
    // window, and the network information with its picture being laid out
    // anew.
    Main.Item("mnContents")->trigger();
    QVERIFY(Main->fmHelpForm()->isVisible());
    Main.Item("mnExplain")->trigger();
    QVERIFY(Main->fmExplainForm()->isVisible());
    TfmNetInfoForm* info = Main->fmNetInfoForm();
    info->show();
    info->tcNetInfo->setCurrentWidget(info->pnPicture);

    const TSession& session = Main->Session();
    const TDialogSeam& seam = Main->Seam;
    const std::vector<std::string> expected = StateOf(session, seam);
    QVERIFY(expected.size() > static_cast<std::size_t>(kSlotCount));
    std::vector<std::string> ended;
    std::vector<std::vector<std::string>> seen;
    for (QWidget* window : std::initializer_list<QWidget*>{
             Main->fmAbout(), Main->fmHelpForm(), Main->fmExplainForm(), info, info->pnPicture}) {
      QObject::connect(window, &QObject::destroyed, [&, name = window->objectName()] {
        ended.push_back(name.toStdString());
        seen.push_back(StateOf(session, seam));
      });
    }
    Main.Close();
    QCOMPARE(ended.size(), std::size_t{5});
    for (const std::vector<std::string>& state : seen) QVERIFY(state == expected);
  }

  // A main window that no test drives logs no dialog, however many it shows.
  void aWindowThatNoTestDrivesKeepsNoLog() {
    TDialogSeam& seam = Main->Seam;
    seam.KeepLog = false;
    for (int round = 0; round < 20; ++round) {
      Main.Type("TOM IS A CAT.");  // from the second round on, an error dialog
      seam.MsgResults = {drNo};    // the network has changed: NEW. asks first
      Main.Type("NEW.");
      seam.MsgResults = {drYes};  // and so does OPEN., then says the file is missing
      seam.FileNames = {QString("missing.kvr")};
      Main.Type("OPEN.");
      seam.Inputs = {QStringList{"Title " + QString::number(round)}};
      Main.Item("mnTitle")->trigger();
      QVERIFY(seam.MsgResults.empty() && seam.FileNames.empty() && seam.Inputs.empty());
    }
    QCOMPARE(Main->Session().Network().GetNetTitle(), std::string("Title 19"));
    QVERIFY(!Main->Session().Network().IsFree(Main->Session().Network().FindSlot("TOM")));
    QVERIFY(seam.Log.isEmpty());
  }
};

QTEST_MAIN(MainWindowLifetimeTest)
#include "main_window_lifetime_test.moc"
