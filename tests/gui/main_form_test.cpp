// The main window as the program's console: typed lines, the menus, the
// caption and status bar, the layout, and every way of closing it.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QtTest>
#include <memory>

#include "core/session/session.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/msgdlg.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Entries;
using kovira::test::FocusIn;
using kovira::test::Lines;
using kovira::test::TypeText;
using kovira::test::WhenModalShown;

namespace {

// Turns the session's UTF-8 startup lines into QStrings, in order, so that they compare directly
// with what Lines() reads from the history view. Several tests use the result as the known
// beginning of the history.
QStringList StartTranscript() {
  QStringList lines;
  for (std::string_view line : TSession::StartupTranscript()) lines << QString::fromUtf8(line);
  return lines;
}

// The command list as the session defines it at the start, converted like the transcript. It is
// also what the list must return to after CLEAR DESKTOP.
QStringList StartCommands() {
  QStringList entries;
  for (std::string_view entry : TSession::StartCommands()) entries << QString::fromUtf8(entry);
  return entries;
}

// Reads the raw bytes: without the Text flag the \r\n line ends stay as they are on disk. A file
// that cannot be opened gives "<missing>", so it is not mistaken for an empty one in a comparison.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

}  // namespace

// Each test drives one freshly opened main window. Dialogs go through F().Seam: the test queues
// answers in MsgResults, Inputs and FileNames before the step that asks, std::nullopt standing for
// a cancelled dialog, and then reads from Seam.Log which dialogs came and in what order. Where a
// real window is wanted, a WhenModalShown watch is set first, because the call that opens the
// window returns only after it is closed.
class MainFormTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  // Valid only between init and cleanup, while the fixture has its window open.
  TfmMainForm& F() { return *Main; }
  void Type(const QString& line) { Main.Type(line); }
  // The last count lines of the view. A confirmed line adds an empty line and the echo " > ...",
  // then any answer, so a line with a one-line answer is checked with a count of 3.
  QStringList HistoryTail(int count) {
    return Lines(Main.HistoryView()).mid(Lines(Main.HistoryView()).size() - count);
  }
  // Sets only the changed flag, which is enough to make closing ask its question; nothing is added
  // to the network itself.
  void ChangeNetwork() { F().Session().SetNetChanged(true); }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  // Networks saved here are listed among the recent networks, kept in the
  // scratch folder's settings.
  void init() { Main.Open(test::TMainWindowFixture::TShow::Exposed); }
  // QtTest runs init and cleanup around every test function and also around every row of a _data
  // function, so rows do not share a window.
  void cleanup() { Main.Close(); }

  void startsWithTheTranscriptAndTheCommandList() {
    QCOMPARE(Lines(Main.HistoryView()), StartTranscript());
    QCOMPARE(Main.Transcript(), StartTranscript());  // as SAVE HISTORY. writes it
    QCOMPARE(Entries(Main.CommandBox()), StartCommands());
    QCOMPARE(Main.CommandBox()->currentText(), QString());
    QCOMPARE(F().windowTitle(), QString("Kovira"));
    QCOMPARE(Main.StatusText(), QString());
    QVERIFY(!Main.Item("mnTrim")->isChecked());
    QVERIFY(!F().Session().Tracing());
    QVERIFY(!F().Session().Network().IsNetChanged());
    QVERIFY(Main.HistoryView()->isReadOnly());
    QVERIFY(Main.CommandBox()->hasFocus());
    QVERIFY(!F().fmHelpForm()->isVisible());
    QVERIFY(!F().fmAbout()->isVisible());
    QVERIFY(!F().fmNetInfoForm()->isVisible());
    // Each of the four file dialogs has its own starting folder, and all of them must begin in the
    // working folder.
    for (TFileDialog dialog : {TFileDialog::odOpen, TFileDialog::sdSave, TFileDialog::sdSaveHistory,
                               TFileDialog::sdSaveCommands})
      QCOMPARE(F().FileDialog(dialog).InitialDirectory(), QDir::currentPath());
  }

  void menusHaveTheirItemsAndShortcuts() {
    // Flattens a menu into strings so that order, separators and shortcuts are compared in one go:
    // a separator becomes "-", and a shortcut follows its text after a tab, as in "&Undo\tCtrl+Z".
    auto texts = [](QMenu* menu) {
      QStringList items;
      for (QAction* action : menu->actions())
        items << (action->isSeparator()
                      ? QString("-")
                      : action->text() + (action->shortcut().isEmpty()
                                              ? QString()
                                              : "\t" + action->shortcut().toString()));
      return items;
    };
    QStringList titles;
    for (QAction* action : F().menuBar()->actions()) titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Help"}));
    QCOMPARE(texts(Main.Menu("mnFile")),
             (QStringList{"&Close", "-", "&Recent networks", "&Examples"}));
    QCOMPARE(texts(Main.Menu("mnEdit")),
             (QStringList{"Set &title", "Set &author", "-", "Show trim &comment",
                          "Show &search messages", "-", "&Network information\tF2", "&Picture\tF3",
                          "-", "&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "&Explain answer"}));
    QCOMPARE(texts(Main.Menu("mnHelp")), (QStringList{"&Help\tF1", "-", "&About"}));
    QVERIFY(Main.Item("mnTrim")->isCheckable());
  }

  void typedLinesAreEchoedAnsweredAndListed() {
    Type("hello");
    QCOMPARE(HistoryTail(3), (QStringList{"", " > hello", "I don't understand."}));
    QCOMPARE(Entries(Main.CommandBox()).last(), QString("hello"));
    QCOMPARE(Main.CommandBox()->currentText(), QString());

    // The OK button does what Enter does; a line typed twice is listed twice.
    QTest::keyClicks(Main.CommandBox()->lineEdit(), "hello");
    QTest::mouseClick(Main.OkButton(), Qt::LeftButton);
    QCOMPARE(HistoryTail(3), (QStringList{"", " > hello", "I don't understand."}));
    QCOMPARE(Entries(Main.CommandBox()).count("hello"), 2);

    // An empty line is echoed and gets no answer; the list does not grow.
    const int entries = Main.CommandBox()->count();
    Type("");
    QCOMPARE(HistoryTail(2), (QStringList{"", " > "}));
    QCOMPARE(Main.CommandBox()->count(), entries);
    // What is on screen and what would be saved must still agree after answered, repeated and
    // empty lines.
    QCOMPARE(Lines(Main.HistoryView()), Main.Transcript());
  }

  // A real keyboard reaches the combo box, not its edit field.
  void enterOnTheComboBoxConfirmsOnce() {
    TypeText(Main.CommandBox(), "hello");
    QTest::keyClick(Main.CommandBox(), Qt::Key_Return);
    // Four lines are needed to prove "once". The start transcript ends with an empty line, which
    // comes first here, followed by the three lines of one confirmation. A second confirmation
    // would find the command line empty and push another "" and " > " onto the end.
    QCOMPARE(HistoryTail(4), (QStringList{"", "", " > hello", "I don't understand."}));
  }

  void pickingAnEntryPutsItIntoTheCommandLine() {
    // findText gives -1 for an entry that is not there, which would leave the command line empty;
    // the comparison that follows catches this before anything is confirmed.
    Main.CommandBox()->setCurrentIndex(Main.CommandBox()->findText("CLEAR DESKTOP."));
    QCOMPARE(Main.CommandBox()->currentText(), QString("CLEAR DESKTOP."));
    // Types no characters and only confirms, so it is the picked entry that is carried out.
    Type("");
    QCOMPARE(Lines(Main.HistoryView()), StartTranscript());  // the desktop was cleared
    // CLEAR DESKTOP. itself leaves no trace either: it is neither echoed in the history nor added
    // to the list.
    QCOMPARE(Entries(Main.CommandBox()), StartCommands());
  }

  void accentedLettersArriveInTheProgramsCharacterSet() {
    const QString line = QString::fromUtf8("árvíztűrő TÜKÖRFÚRÓGÉP");
    Type(line);
    QCOMPARE(HistoryTail(3), (QStringList{"", " > " + line, "I don't understand."}));
    // The session keeps one Windows-1250 byte per letter, for example \xFB for ű and \xF5 for ő,
    // while the history above and the list below give the letters back as Unicode.
    QCOMPARE(F().Session().CommandList().back(),
             std::string("\xE1rv\xEDzt\xFBr\xF5 T\xDCK\xD6RF\xDAR\xD3G\xC9P"));
    QCOMPARE(Entries(Main.CommandBox()).last(), line);
    // A letter that Windows-1250 lacks is typed as "?".
    TypeText(Main.CommandBox()->lineEdit(), QString::fromUtf8("жx"));
    // The replacement happens while typing, before the line is confirmed, so the user sees the "?"
    // at once.
    QCOMPARE(Main.CommandBox()->currentText(), QString("?x"));
    Type("");
    QCOMPARE(F().Session().CommandList().back(), std::string("?x"));
  }

  // The author field takes the 32 characters that the network file keeps,
  // in Set author's box and in the file information's.
  void theAuthorFieldTakes32Characters_data() {
    QTest::addColumn<QString>("way");  // the menu item or the line that asks
    QTest::newRow("Set author") << "mnAuthor";
    QTest::newRow("File information") << "SAVE.";
  }
  void theAuthorFieldTakes32Characters() {
    QFETCH(QString, way);
    // 40 characters, 8 more than the field takes. The cut falls after "of ", so the 32 kept
    // characters end in a space, and that space must survive as well. The accented letters show
    // that characters are counted, not UTF-8 bytes.
    const QString typed =
        QString::fromUtf8("Kov\u00e1cs \u00c9va and \u0160im\u00f3n Kert\u00e9sz of Szeged!!");
    QCOMPARE(typed.size(), 40);
    // Set before the box is opened, since the box runs its own event loop. The template argument
    // makes the watch pass over modal windows of other classes.
    WhenModalShown<TInputBoxForm>([typed](TInputBoxForm* box) {
      // The author is the last field in both boxes: the only one in Set author, the second after
      // the title in the file information.
      QLineEdit* author = box->Fields().back();
      author->setFocus();
      TypeText(author, typed);
      QCOMPARE(author->text(), typed.left(32));
      QTest::keyClick(author, Qt::Key_Return);
    });
    // Nothing is queued in Inputs, so with this switched on the seam shows the real input box,
    // which the watch above then fills in.
    F().Seam.ShowWhenNothingQueued = true;
    F().Seam.FileNames = {std::nullopt};  // SAVE.'s file dialog is cancelled
    if (way == "SAVE.")
      Type(way);
    else
      Main.Item(qPrintable(way))->trigger();
    // Holds for the SAVE. row too: accepting the file information sets the author even though the
    // file dialog after it is cancelled.
    QCOMPARE(Main.StatusText(), "Author: " + typed.left(32));
    // Set author opens no file dialog, so in that row the queued answer is still waiting here.
    F().Seam.FileNames.clear();
  }

  void titleAuthorAndNewDriveCaptionAndStatus() {
    // One list per dialog, used in order: "Zoo" answers Set title, "Ann" answers Set author.
    F().Seam.Inputs = {QStringList{"Zoo"}, QStringList{"Ann"}};
    Main.Item("mnTitle")->trigger();
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
    QCOMPARE(Main.StatusText(), QString());
    Main.Item("mnAuthor")->trigger();
    QCOMPARE(Main.StatusText(), QString("Author: Ann"));
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
    QVERIFY(F().Session().Network().IsNetChanged());
    QCOMPARE(F().Seam.Log, (QStringList{"input: Set title", "input: Set author"}));

    // A title is kept to its first 50 characters.
    F().Seam.Inputs = {QStringList{QString(60, 'T')}};
    Main.Item("mnTitle")->trigger();
    QCOMPARE(F().windowTitle(), "Kovira - " + QString(50, 'T'));

    // NEW. asks about the changed network; only Yes clears it.
    F().Seam.MsgResults = {drCancel};
    Type("NEW.");
    QCOMPARE(HistoryTail(1), QStringList{"Clearing network canceled"});
    QCOMPARE(Main.StatusText(), QString("Author: Ann"));
    // The cancelled NEW. left the network marked as changed, so the next one asks again and needs
    // an answer of its own. It is typed in lower case to show that commands are recognised in
    // either case.
    F().Seam.MsgResults = {drYes};
    Type("new.");
    QCOMPARE(HistoryTail(1), QStringList{"Network cleared"});
    QCOMPARE(F().windowTitle(), QString("Kovira"));
    QCOMPARE(Main.StatusText(), QString());
    QVERIFY(!F().Session().Network().IsNetChanged());
    QCOMPARE(F().Seam.Log.last(), QString("Confirmation: Network is unsaved.\nAre you sure?"));
  }

  void trimCommentTogglesTracing() {
    // The item's check mark and the session's tracing flag are separate states; both start off and
    // must change together on every trigger.
    Main.Item("mnTrim")->trigger();
    QVERIFY(Main.Item("mnTrim")->isChecked());
    QVERIFY(F().Session().Tracing());
    Main.Item("mnTrim")->trigger();
    QVERIFY(!Main.Item("mnTrim")->isChecked());
    QVERIFY(!F().Session().Tracing());
  }

  void resizeFollowsTheClientArea() {
    // The part of the window that is not the central widget, such as the menu bar. Adding it to
    // the wanted size makes the central widget come out at exactly that size.
    const QSize frame = F().size() - F().centralWidget()->size();
    F().resize(QSize(535, 307) + frame);
    // The new size may arrive only after some turns of the event loop, so this waits for it; the
    // positions below are meaningless before.
    QTRY_COMPARE(F().centralWidget()->size(), QSize(535, 307));
    // The lower 60 pixels are fixed and the history takes the rest: 307 - 60 = 247. The command
    // box starts at 307 - 40 = 267 and is 21 high, which ends at 288, where the 19 pixel status
    // bar begins and fills up to 307. The OK button keeps its 30 pixels at the right, leaving 535
    // - 30 = 505 for the box.
    QCOMPARE(Main.HistoryView()->geometry(), QRect(0, 0, 535, 247));
    QCOMPARE(Main.CommandLabel()->pos(), QPoint(0, 252));
    // The label must be wide enough for its whole text, whatever the font, so only a lower bound
    // is checked.
    QVERIFY(Main.CommandLabel()->width() >= Main.CommandLabel()->sizeHint().width());
    QCOMPARE(Main.CommandBox()->geometry(), QRect(0, 267, 505, 21));
    QCOMPARE(Main.OkButton()->geometry(), QRect(505, 267, 30, 21));
    QCOMPARE(Main.StatusBar()->geometry(), QRect(0, 288, 535, 19));

    F().resize(QSize(700, 500) + frame);
    QTRY_COMPARE(F().centralWidget()->size(), QSize(700, 500));
    // The same rules at the larger size: 500 - 60 = 440 for the history, 700 - 30 = 670 and 500 -
    // 40 = 460 for the button, 500 - 19 = 481 for the status bar.
    QCOMPARE(Main.HistoryView()->geometry(), QRect(0, 0, 700, 440));
    QCOMPARE(Main.OkButton()->geometry(), QRect(670, 460, 30, 21));
    QCOMPARE(Main.StatusBar()->geometry(), QRect(0, 481, 700, 19));
  }

  void historyWrapsAndShowsTheNewestLine() {
    QCOMPARE(Main.HistoryView()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(Main.HistoryView()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Enough lines to overflow the view. Without a scroll range, value and maximum would both be 0
    // and the last comparison would prove nothing.
    for (int i = 0; i < 200; ++i) F().AddHistoryLine("line " + std::to_string(i));
    QScrollBar* bar = Main.HistoryView()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
  }

  void closingAnUnchangedNetworkAsksNothing() {
    QVERIFY(F().close());
    // An empty log means that no dialog of any kind was asked for.
    QVERIFY(F().Seam.Log.isEmpty());
  }

  // The close query, for each way of closing.
  void closeQueryDecidesWhetherTheWindowCloses_data() {
    QTest::addColumn<int>("way");  // 0 close box, 1 File > Close, 2 QUIT., 3 exit., 4 CLOSE.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    // Five ways with two answers each give ten rows. Yes is left to the next test, because it
    // leads on to further dialogs.
    for (int way = 0; way < 5; ++way) {
      QTest::addRow("way %d, Cancel", way) << way << int(drCancel) << false;
      QTest::addRow("way %d, No", way) << way << int(drNo) << true;
    }
  }
  void closeQueryDecidesWhetherTheWindowCloses() {
    QFETCH(int, way);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    ChangeNetwork();
    F().Seam.MsgResults = {static_cast<TMsgResult>(answer)};
    switch (way) {
      case 0:
        F().close();
        break;
      case 1:
        Main.Item("mnClose")->trigger();
        break;
      case 2:
        Type("QUIT.");
        break;
      case 3:
        Type("exit.");
        break;
      default:
        Type("CLOSE.");
        break;
    }
    // The whole log is compared, so a way of closing that asked the question twice would fail
    // here.
    QCOMPARE(F().Seam.Log, QStringList{"Confirmation: Network has changed\nSave before exit."});
    // Visibility is checked because it works for all five ways; only the close box case has a
    // return value to look at.
    QCOMPARE(F().isVisible(), !closes);
    // No closes the window without saving and without clearing the flag, so this holds for both
    // answers.
    QVERIFY(F().Session().Network().IsNetChanged());
  }

  // Yes, then a save that does not happen, keeps the window and the network.
  void yesWithoutASaveKeepsTheWindowOpen() {
    ChangeNetwork();
    F().Seam.MsgResults = {drYes};
    F().Seam.Inputs = {std::nullopt};     // the file information is cancelled
    F().Seam.FileNames = {std::nullopt};  // and so is the save dialog
    QVERIFY(!F().close());
    QVERIFY(F().isVisible());
    QVERIFY(F().Session().Network().IsNetChanged());
    // The order matters: the question comes first, then the file information, then the save
    // dialog, which appears even though the information was cancelled.
    QCOMPARE(F().Seam.Log, (QStringList{"Confirmation: Network has changed\nSave before exit.",
                                        "input: File information", "file: Save network"}));

    // A save that fails keeps it open too.
    F().Seam.Log.clear();
    // Yes answers the close question; the two OKs are queued for message boxes that may follow it.
    F().Seam.MsgResults = {drYes, drOK, drOK};
    F().Seam.Inputs = {QStringList{"Zoo", "Ann"}};
    // The folder does not exist, so the file cannot be created and the save fails after both
    // dialogs were accepted.
    F().Seam.FileNames = {QString("no-such-folder/zoo")};
    QVERIFY(!F().close());
    QVERIFY(F().isVisible());
    QVERIFY(F().Session().Network().IsNetChanged());
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));  // the accepted information is shown
    QCOMPARE(Main.StatusText(), QString("Author: Ann"));
  }

  void fileDialogsOfferTheirTitleTypesAndName_data() {
    QTest::addColumn<int>("dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstType");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("odOpen") << int(TFileDialog::odOpen) << "Open network"
                            << "KVR files (*.kvr)"
                            << "kvr" << QString();
    QTest::newRow("sdSave") << int(TFileDialog::sdSave) << "Save network"
                            << "KVR files (*.kvr)"
                            << "kvr" << QString();
    QTest::newRow("sdSaveHistory") << int(TFileDialog::sdSaveHistory) << "Save history"
                                   << "Text files (*.txt)"
                                   << "txt"
                                   << "History";
    QTest::newRow("sdSaveCommands") << int(TFileDialog::sdSaveCommands) << "Save user commands"
                                    << "Text files (*.txt)"
                                    << "txt"
                                    << "Commands";
  }
  void fileDialogsOfferTheirTitleTypesAndName() {
    QFETCH(int, dialog);
    QFETCH(QString, title);
    QFETCH(QString, firstType);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    const TFileDialogComponent* component = &F().FileDialog(static_cast<TFileDialog>(dialog));
    QFileDialog shown;
    // The controls are looked up below by their object names, and only Qt's own dialog has them; a
    // native one would offer no such child widgets.
    shown.setOption(QFileDialog::DontUseNativeDialog);
    // Prepare fills in a dialog that is never shown, so its settings can be read without an event
    // loop of its own.
    component->Prepare(shown);
    QCOMPARE(shown.windowTitle(), title);
    QCOMPARE(shown.defaultSuffix(), suffix);
    QCOMPARE(QDir(shown.directory()).absolutePath(), QDir::currentPath());
    auto* types = shown.findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types != nullptr);
    QCOMPARE(Entries(types), (QStringList{firstType, "All files (*.*)"}));
    QCOMPARE(types->currentIndex(), 0);
    auto* fileName = shown.findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(fileName != nullptr);
    QCOMPARE(fileName->text(), name);

    // "All files" lets every name through, also one without a dot.
    shown.selectNameFilter(shown.nameFilters().at(1));
    QCOMPARE(types->currentIndex(), 1);
    auto* model = shown.findChild<QFileSystemModel*>();
    QVERIFY(model != nullptr);
    // Taken as a wildcard, "*.*" would demand a dot in the name, so the model has to end up with a
    // plain "*".
    QCOMPARE(model->nameFilters(), QStringList{"*"});
  }

  void historyAndCommandsAreSavedAsText() {
    Type(QString::fromUtf8("Ödön"));
    // The first name goes to SAVE HISTORY. and the second to SAVE COMMANDS. A name without an
    // extension gets ".txt", giving hist.txt, while cmds.lst keeps the one it has.
    F().Seam.FileNames = {QString("hist"), QString("cmds.lst")};
    Type("SAVE HISTORY.");
    const QString historyPath = QDir::current().filePath("hist.txt");
    QCOMPARE(HistoryTail(1), QStringList{"History saved into " + historyPath});
    QByteArray expected;
    for (const QString& line : StartTranscript()) expected += line.toUtf8() + "\r\n";
    // The file holds the echo of SAVE HISTORY. but not the "History saved into" line, which is
    // added to the history only after the file has been written.
    expected += "\r\n > " + QString::fromUtf8("Ödön").toUtf8() +
                "\r\nI don't understand.\r\n\r\n > SAVE HISTORY.\r\n";
    QCOMPARE(ReadFile(historyPath), expected);

    Type("SAVE COMMANDS.");
    const QString commandsPath = QDir::current().filePath("cmds.lst");
    QCOMPARE(HistoryTail(1), QStringList{"Commands saved into " + commandsPath});
    QByteArray commands;
    // The command is listed before the list is written, so SAVE COMMANDS. is the last entry of its
    // own file.
    for (const QString& entry : StartCommands() + QStringList{QString::fromUtf8("Ödön"),
                                                              "SAVE HISTORY.", "SAVE COMMANDS."})
      commands += entry.toUtf8() + "\r\n";
    QCOMPARE(ReadFile(commandsPath), commands);
    QCOMPARE(F().Seam.Log, (QStringList{"file: Save history", "file: Save user commands"}));

    // Cancelled: one line says so.
    F().Seam.FileNames = {std::nullopt};
    Type("save history.");
    QCOMPARE(HistoryTail(1), QStringList{"Saving history canceled"});
  }

  void aFileThatCannotBeCreatedIsShownInTheErrorBox() {
    F().Seam.FileNames = {QString("no-such-folder/h.txt")};
    F().Seam.MsgResults = {drOK};
    // The transcript's length varies with the program's start text, so the growth is measured, not
    // a fixed count.
    const qsizetype before = Lines(Main.HistoryView()).size();
    Type("SAVE HISTORY.");
    const QString path = QDir::current().filePath("no-such-folder/h.txt");
    // Only the last entry is compared, as the file dialog was logged before the error box.
    QCOMPARE(F().Seam.Log.last(), "Kovira: Cannot create file " + path + ".");
    QCOMPARE(Lines(Main.HistoryView()).size(), before + 2);  // the echo, and no "saved into" line
  }

  void f1OpensHelpBesideTheWindowOnce() {
    // The fixture opens the window exposed, not necessarily active, and a shortcut such as F1
    // works only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    QTest::keyClick(Main.CommandBox()->lineEdit(), Qt::Key_F1);
    QTRY_VERIFY(F().fmHelpForm()->isVisible());
    QVERIFY(!F().fmHelpForm()->isModal());
    Type("hello");  // the main window keeps taking lines
    QCOMPARE(HistoryTail(1), QStringList{"I don't understand."});
    Main.Item("mnContents")->trigger();
    // Hidden windows are counted too, so a second help window would be noticed even if it were not
    // on screen.
    QCOMPARE(test::WindowCount<TfmHelpForm>(), 1);
    QVERIFY(F().fmHelpForm()->isVisible());
    F().fmHelpForm()->btOk->click();
    QVERIFY(!F().fmHelpForm()->isVisible());
  }

  // The modal secondary windows stand centred at every showing, even after
  // being moved while shown (the help opens beside the main window).
  void secondaryWindowsAreCentredAtEveryShowing_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("about") << "about";
    QTest::newRow("netinfo") << "netinfo";
  }
  void secondaryWindowsAreCentredAtEveryShowing() {
    QFETCH(QString, window);
    QWidget* shown = window == "about" ? static_cast<QWidget*>(F().fmAbout())
                                       : static_cast<QWidget*>(F().fmNetInfoForm());
    // show() returns at once even for a window that is otherwise opened modally, so the position
    // can be read and changed here directly.
    shown->show();
    const QPoint centred = shown->pos();
    const QRect screen = shown->screen()->availableGeometry();
    // One pixel of tolerance, because halving an odd width or height in whole numbers rounds.
    QVERIFY(qAbs(centred.x() + shown->width() / 2 - screen.center().x()) <= 1);
    QVERIFY(qAbs(centred.y() + shown->height() / 2 - screen.center().y()) <= 1);
    shown->move(centred + QPoint(-40, 25));
    QCOMPARE(shown->pos(), centred + QPoint(-40, 25));
    shown->hide();
    shown->show();
    // Compared with the first position exactly: the move by (-40, 25) must not be remembered over
    // hiding.
    QCOMPARE(shown->pos(), centred);
    shown->hide();
  }

  void f2OpensTheNetworkInformationModally() {
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    QWidget* shown = nullptr;
    // Without this watch the key press below would not return: F2 opens a window with its own
    // event loop, and the Escape sent here is what ends it.
    WhenModalShown([&shown](QWidget* modal) {
      shown = modal;
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
    });
    QTest::keyClick(Main.CommandBox()->lineEdit(), Qt::Key_F2);
    // Compares the window itself, not just its name; shown stays null, and this fails, if no modal
    // window came up.
    QCOMPARE(shown, static_cast<QWidget*>(F().fmNetInfoForm()));
    QVERIFY(!F().fmNetInfoForm()->isVisible());
  }

  void commandsOpenTheirWindowsModally_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::newRow("help") << "HELP."
                          << "fmHelpForm";
    QTest::newRow("about") << "about."
                           << "fmAbout";
    QTest::newRow("netinfo") << "NETINFO."
                             << "fmNetInfoForm";
    QTest::newRow("network information") << "NETWORK INFORMATION."
                                         << "fmNetInfoForm";
  }
  void commandsOpenTheirWindowsModally() {
    QFETCH(QString, command);
    QFETCH(QString, window);
    QString shown;
    bool mainBlocked = false;
    WhenModalShown([&](QWidget* modal) {
      shown = modal->objectName();
      // Noted while the window is still open, since nothing modal is left to look at once Type
      // returns.
      mainBlocked = QApplication::activeModalWidget() == modal && modal->isModal();
      // The network information calls its closing button btClose, the other windows call it btOk.
      QPushButton* close =
          modal->findChild<QPushButton*>(window == "fmNetInfoForm" ? "btClose" : "btOk");
      close->click();
    });
    Type(command);
    QCOMPARE(shown, window);
    QVERIFY(mainBlocked);
    // findChild searches only below the main window, so the help window is taken from its accessor
    // instead.
    QWidget* shownWindow =
        window == "fmHelpForm" ? F().fmHelpForm() : F().findChild<QWidget*>(window);
    QVERIFY(!shownWindow->isVisible());
  }

  void helpCommandWhileHelpIsOpenShowsItModal() {
    // Opens the help beside the main window first, so that HELP. has to turn a window already on
    // screen into a modal one.
    F().ShowHelpWindow(false);
    QVERIFY(F().fmHelpForm()->isVisible());
    bool modal = false;
    WhenModalShown([&modal](QWidget* window) {
      modal = window->isModal() && window->objectName() == "fmHelpForm";
      window->findChild<QPushButton*>("btOk")->click();
    });
    Type("HELP.");
    QVERIFY(modal);
    QVERIFY(!F().fmHelpForm()->isVisible());
    // The modal state must not outlast this showing, since F1 opens the same window beside the
    // main one.
    QVERIFY(!F().fmHelpForm()->isModal());
  }

  // A real message dialog, answered by keys, over the main window: Escape is
  // Cancel, which keeps the window and the network.
  void realCloseQuestionAnsweredByEscapeKeepsTheWindow() {
    // A statement changes the network in earnest, unlike ChangeNetwork, so the fact can be asked
    // for at the end.
    Type("TOM IS A CAT.");
    // With no answer queued the seam now shows the real message dialog, and close() returns only
    // after the watch has answered it.
    F().Seam.ShowWhenNothingQueued = true;
    QString caption;
    WhenModalShown([&caption](QWidget* modal) {
      caption = modal->windowTitle();
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
    });
    QVERIFY(!F().close());
    QCOMPARE(caption, QString("Confirmation"));
    QVERIFY(F().isVisible());
    QVERIFY(F().Session().Network().IsNetChanged());
    Type("IS TOM A CAT?");
    // The answer proves that the fact itself is still in the network, not only the changed flag.
    QCOMPARE(HistoryTail(1), QStringList{"YES"});
  }
};

// Supplies main() with a QApplication and runs the slots. The moc output is included afterwards
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
