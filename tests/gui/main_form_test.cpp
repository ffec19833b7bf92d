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
#include <array>
#include <memory>

#include "core/interpreter.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/help_form.h"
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

QStringList StartTranscript() {
  QStringList lines;
  for (std::string_view line : TInterpreter::StartupTranscript()) lines << QString::fromUtf8(line);
  return lines;
}

QStringList StartCommands() {
  QStringList entries;
  for (std::string_view entry : TInterpreter::StartCommands()) entries << QString::fromUtf8(entry);
  return entries;
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

}  // namespace

class MainFormTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  void Type(const QString& line) { Main.Type(line); }
  QStringList HistoryTail(int count) {
    return Lines(F().mmHistory).mid(Lines(F().mmHistory).size() - count);
  }
  void ChangeNetwork() { F().Network().MarkNetChanged(); }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  // Networks saved here are listed among the recent networks, kept in the
  // scratch folder's settings.
  void init() { Main.Open(test::TMainWindowFixture::TShow::Exposed); }
  void cleanup() { Main.Close(); }

  void startsWithTheTranscriptAndTheCommandList() {
    QCOMPARE(Lines(F().mmHistory), StartTranscript());
    QCOMPARE(F().HistoryLineCount(), 5);
    QCOMPARE(Entries(F().cbCommand), StartCommands());
    QCOMPARE(F().cbCommand->currentText(), QString());
    QCOMPARE(F().windowTitle(), QString("Kovira"));
    QCOMPARE(F().StatusText(), QString());
    QVERIFY(!F().mnTrim->isChecked());
    QVERIFY(!F().Network().IsTraceOn());
    QVERIFY(!F().Network().IsNetChanged());
    QVERIFY(F().mmHistory->isReadOnly());
    QVERIFY(F().cbCommand->hasFocus());
    QVERIFY(!F().fmHelpForm()->isVisible());
    QVERIFY(!F().fmAbout()->isVisible());
    QVERIFY(!F().fmNetInfoForm()->isVisible());
    for (const auto* dialog : {&F().odOpen, &F().sdSave, &F().sdSaveHistory, &F().sdSaveCommands})
      QCOMPARE(dialog->InitialDirectory(), QDir::currentPath());
  }

  void menusHaveTheirItemsAndShortcuts() {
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
    for (QAction* action : F().MainMenu1->actions()) titles << action->text();
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Help"}));
    QCOMPARE(texts(F().mnFile), (QStringList{"&Close", "-", "&Recent networks"}));
    QCOMPARE(texts(F().mnEdit),
             (QStringList{"Set &title", "Set &author", "-", "Show trim &comment",
                          "Show &search messages", "-", "&Network information\tF2", "-",
                          "&Undo\tCtrl+Z", "&Redo\tCtrl+Shift+Z", "-", "&Explain answer"}));
    QCOMPARE(texts(F().mnHelp), (QStringList{"&Help\tF1", "-", "&About"}));
    QVERIFY(F().mnTrim->isCheckable());
  }

  void typedLinesAreEchoedAnsweredAndListed() {
    Type("hello");
    QCOMPARE(HistoryTail(3), (QStringList{"", " > hello", "I don't understand."}));
    QCOMPARE(Entries(F().cbCommand).last(), QString("hello"));
    QCOMPARE(F().cbCommand->currentText(), QString());

    // The OK button does what Enter does; a line typed twice is listed twice.
    QTest::keyClicks(F().cbCommand->lineEdit(), "hello");
    QTest::mouseClick(F().btOk, Qt::LeftButton);
    QCOMPARE(HistoryTail(3), (QStringList{"", " > hello", "I don't understand."}));
    QCOMPARE(Entries(F().cbCommand).count("hello"), 2);

    // An empty line is echoed and gets no answer; the list does not grow.
    const int entries = F().cbCommand->count();
    Type("");
    QCOMPARE(HistoryTail(2), (QStringList{"", " > "}));
    QCOMPARE(F().cbCommand->count(), entries);
    QCOMPARE(F().HistoryLineCount(), Lines(F().mmHistory).size());
  }

  // A real keyboard reaches the combo box, not its edit field.
  void enterOnTheComboBoxConfirmsOnce() {
    TypeText(F().cbCommand, "hello");
    QTest::keyClick(F().cbCommand, Qt::Key_Return);
    QCOMPARE(HistoryTail(4), (QStringList{"", "", " > hello", "I don't understand."}));
  }

  void pickingAnEntryPutsItIntoTheCommandLine() {
    F().cbCommand->setCurrentIndex(F().cbCommand->findText("CLEAR DESKTOP."));
    QCOMPARE(F().cbCommand->currentText(), QString("CLEAR DESKTOP."));
    Type("");
    QCOMPARE(Lines(F().mmHistory), StartTranscript());  // the desktop was cleared
    QCOMPARE(Entries(F().cbCommand), StartCommands());
  }

  void accentedLettersArriveInTheProgramsCharacterSet() {
    const QString line = QString::fromUtf8("árvíztűrő TÜKÖRFÚRÓGÉP");
    Type(line);
    QCOMPARE(HistoryTail(3), (QStringList{"", " > " + line, "I don't understand."}));
    // A letter that Windows-1250 lacks is typed as "?".
    TypeText(F().cbCommand->lineEdit(), QString::fromUtf8("жx"));
    QCOMPARE(F().cbCommand->currentText(), QString("?x"));
    QCOMPARE(F().GetCommandText(), std::string("?x"));
    F().SetCommandText("\xE1");  // a in the program's character set, with an acute accent
    QCOMPARE(F().cbCommand->currentText(), QString::fromUtf8("á"));
  }

  void titleAuthorAndNewDriveCaptionAndStatus() {
    F().Seam.Inputs = {QStringList{"Zoo"}, QStringList{"Ann"}};
    F().mnTitle->trigger();
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
    QCOMPARE(F().StatusText(), QString());
    F().mnAuthor->trigger();
    QCOMPARE(F().StatusText(), QString("Author: Ann"));
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
    QVERIFY(F().Network().IsNetChanged());
    QCOMPARE(F().Seam.Log, (QStringList{"input: Set title", "input: Set author"}));

    // A title is kept to its first 50 characters.
    F().Seam.Inputs = {QStringList{QString(60, 'T')}};
    F().mnTitle->trigger();
    QCOMPARE(F().windowTitle(), "Kovira - " + QString(50, 'T'));

    // NEW. asks about the changed network; only Yes clears it.
    F().Seam.MsgResults = {drCancel};
    Type("NEW.");
    QCOMPARE(HistoryTail(1), QStringList{"Clearing network canceled"});
    QCOMPARE(F().StatusText(), QString("Author: Ann"));
    F().Seam.MsgResults = {drYes};
    Type("new.");
    QCOMPARE(HistoryTail(1), QStringList{"Network cleared"});
    QCOMPARE(F().windowTitle(), QString("Kovira"));
    QCOMPARE(F().StatusText(), QString());
    QVERIFY(!F().Network().IsNetChanged());
    QCOMPARE(F().Seam.Log.last(), QString("Confirmation: Network is unsaved.\nAre you sure?"));
  }

  void trimCommentTogglesTracing() {
    F().mnTrimClick();
    QVERIFY(F().mnTrim->isChecked());
    QVERIFY(F().Network().IsTraceOn());
    F().mnTrim->trigger();  // chosen from the menu
    QVERIFY(!F().mnTrim->isChecked());
    QVERIFY(!F().Network().IsTraceOn());
  }

  void resizeFollowsTheClientArea() {
    const QSize frame = F().size() - F().ClientArea()->size();
    F().resize(QSize(535, 307) + frame);
    QTRY_COMPARE(F().ClientArea()->size(), QSize(535, 307));
    QCOMPARE(F().mmHistory->geometry(), QRect(0, 0, 535, 247));
    QCOMPARE(F().lbCommand->pos(), QPoint(0, 252));
    QVERIFY(F().lbCommand->width() >= F().lbCommand->sizeHint().width());
    QCOMPARE(F().cbCommand->geometry(), QRect(0, 267, 505, 21));
    QCOMPARE(F().btOk->geometry(), QRect(505, 267, 30, 21));
    QCOMPARE(F().sbStatusBar->geometry(), QRect(0, 288, 535, 19));

    F().resize(QSize(700, 500) + frame);
    QTRY_COMPARE(F().ClientArea()->size(), QSize(700, 500));
    QCOMPARE(F().mmHistory->geometry(), QRect(0, 0, 700, 440));
    QCOMPARE(F().btOk->geometry(), QRect(670, 460, 30, 21));
    QCOMPARE(F().sbStatusBar->geometry(), QRect(0, 481, 700, 19));
  }

  void historyWrapsAndShowsTheNewestLine() {
    QCOMPARE(F().mmHistory->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(F().mmHistory->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < 200; ++i) F().AddHistoryLine("line " + std::to_string(i));
    QScrollBar* bar = F().mmHistory->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
  }

  void closingAnUnchangedNetworkAsksNothing() {
    QVERIFY(F().close());
    QVERIFY(F().Seam.Log.isEmpty());
  }

  // The close query, for each way of closing.
  void closeQueryDecidesWhetherTheWindowCloses_data() {
    QTest::addColumn<int>("way");  // 0 close box, 1 File > Close, 2 QUIT., 3 exit., 4 CLOSE.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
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
        F().Close1->trigger();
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
    QCOMPARE(F().Seam.Log, QStringList{"Confirmation: Network has changed\nSave before exit."});
    QCOMPARE(F().isVisible(), !closes);
    QVERIFY(F().Network().IsNetChanged());
  }

  // Yes, then a save that does not happen, keeps the window and the network.
  void yesWithoutASaveKeepsTheWindowOpen() {
    ChangeNetwork();
    F().Seam.MsgResults = {drYes};
    F().Seam.Inputs = {std::nullopt};     // the file information is cancelled
    F().Seam.FileNames = {std::nullopt};  // and so is the save dialog
    QVERIFY(!F().close());
    QVERIFY(F().isVisible());
    QVERIFY(F().Network().IsNetChanged());
    QCOMPARE(F().Seam.Log, (QStringList{"Confirmation: Network has changed\nSave before exit.",
                                        "input: File information", "file: Save network"}));

    // A save that fails keeps it open too.
    F().Seam.Log.clear();
    F().Seam.MsgResults = {drYes, drOK, drOK};
    F().Seam.Inputs = {QStringList{"Zoo", "Ann"}};
    F().Seam.FileNames = {QString("no-such-folder/zoo")};
    QVERIFY(!F().close());
    QVERIFY(F().isVisible());
    QVERIFY(F().Network().IsNetChanged());
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));  // the accepted information is shown
    QCOMPARE(F().StatusText(), QString("Author: Ann"));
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
    const TFileDialogComponent* component =
        std::array{&F().odOpen, &F().sdSave, &F().sdSaveHistory,
                   &F().sdSaveCommands}[static_cast<std::size_t>(dialog)];
    QFileDialog shown;
    shown.setOption(QFileDialog::DontUseNativeDialog);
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
    QCOMPARE(model->nameFilters(), QStringList{"*"});
  }

  void historyAndCommandsAreSavedAsText() {
    Type(QString::fromUtf8("Ödön"));
    F().Seam.FileNames = {QString("hist"), QString("cmds.lst")};
    Type("SAVE HISTORY.");
    const QString historyPath = QDir::current().filePath("hist.txt");
    QCOMPARE(HistoryTail(1), QStringList{"History saved into " + historyPath});
    QByteArray expected;
    for (const QString& line : StartTranscript()) expected += line.toUtf8() + "\r\n";
    expected += "\r\n > " + QString::fromUtf8("Ödön").toUtf8() +
                "\r\nI don't understand.\r\n\r\n > SAVE HISTORY.\r\n";
    QCOMPARE(ReadFile(historyPath), expected);

    Type("SAVE COMMANDS.");
    const QString commandsPath = QDir::current().filePath("cmds.lst");
    QCOMPARE(HistoryTail(1), QStringList{"Commands saved into " + commandsPath});
    QByteArray commands;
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
    const int before = F().HistoryLineCount();
    Type("SAVE HISTORY.");
    const QString path = QDir::current().filePath("no-such-folder/h.txt");
    QCOMPARE(F().Seam.Log.last(), "Kovira: Cannot create file " + path + ".");
    QCOMPARE(F().HistoryLineCount(), before + 2);  // the echo, and no "saved into" line
  }

  void f1OpensHelpBesideTheWindowOnce() {
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    QTest::keyClick(F().cbCommand->lineEdit(), Qt::Key_F1);
    QTRY_VERIFY(F().fmHelpForm()->isVisible());
    QVERIFY(!F().fmHelpForm()->isModal());
    Type("hello");  // the main window keeps taking lines
    QCOMPARE(HistoryTail(1), QStringList{"I don't understand."});
    F().mnContents->trigger();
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
    shown->show();
    const QPoint centred = shown->pos();
    const QRect screen = shown->screen()->availableGeometry();
    QVERIFY(qAbs(centred.x() + shown->width() / 2 - screen.center().x()) <= 1);
    QVERIFY(qAbs(centred.y() + shown->height() / 2 - screen.center().y()) <= 1);
    shown->move(centred + QPoint(-40, 25));
    QCOMPARE(shown->pos(), centred + QPoint(-40, 25));
    shown->hide();
    shown->show();
    QCOMPARE(shown->pos(), centred);
    shown->hide();
  }

  void f2OpensTheNetworkInformationModally() {
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    QWidget* shown = nullptr;
    WhenModalShown([&shown](QWidget* modal) {
      shown = modal;
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
    });
    QTest::keyClick(F().cbCommand->lineEdit(), Qt::Key_F2);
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
      mainBlocked = QApplication::activeModalWidget() == modal && modal->isModal();
      QPushButton* close =
          modal->findChild<QPushButton*>(window == "fmNetInfoForm" ? "btClose" : "btOk");
      close->click();
    });
    Type(command);
    QCOMPARE(shown, window);
    QVERIFY(mainBlocked);
    QWidget* shownWindow =
        window == "fmHelpForm" ? F().fmHelpForm() : F().findChild<QWidget*>(window);
    QVERIFY(!shownWindow->isVisible());
  }

  void helpCommandWhileHelpIsOpenShowsItModal() {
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
    QVERIFY(!F().fmHelpForm()->isModal());
  }

  // A real message dialog, answered by keys, over the main window.
  void realCloseQuestionAnsweredByEscapeCloses() {
    ChangeNetwork();
    F().Seam.ShowWhenNothingQueued = true;
    QString caption;
    WhenModalShown([&caption](QWidget* modal) {
      caption = modal->windowTitle();
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);  // No
    });
    QVERIFY(F().close());
    QCOMPARE(caption, QString("Confirmation"));
  }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
