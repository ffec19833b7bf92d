// Every save of the desktop program asks before it replaces a file that is
// already there: No leaves the dialog open for another name (or a cancel),
// Yes replaces the file. Through the dialog seam as in the real dialog.

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "gui/dialogs/netinfo_form.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Lines;
using kovira::test::WhenModalShown;

namespace {

const QByteArray kLesson = "the lesson\n";

QByteArray Content(const QString& name) {
  QFile file(QDir::current().filePath(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void Write(const QString& name, const QByteArray& bytes) {
  QFile file(QDir::current().filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QString Question(const QString& title, const QString& file) {
  return title + ": " + file + " already exists.\nDo you want to replace it?";
}

}  // namespace

class SavingOverAFileTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QString LastLine() { return Lines(Main.HistoryView()).last(); }
  // Starts the save as the user does: a command, or the network
  // information's Save to TXT.
  void Save(const QString& way) {
    if (way != "Save to TXT") {
      Main.Type(way);
      return;
    }
    TfmNetInfoForm* info = F().fmNetInfoForm();
    WhenModalShown([info](QWidget*) {
      info->btSave->click();
      info->btClose->click();
    });
    F().ShowNetInfoWindow();
  }

 private slots:
  void init() { Main.Open(test::TMainWindowFixture::TShow::Exposed); }
  void cleanup() { Main.Close(); }

  void everySaveAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("cancelled");  // the history's line for a cancelled save
    QTest::newRow("SAVE.") << "SAVE."
                           << "Save network"
                           << ".kvr"
                           << "Saving canceled";
    QTest::newRow("SAVE HISTORY.") << "SAVE HISTORY."
                                   << "Save history"
                                   << ".txt"
                                   << "Saving history canceled";
    QTest::newRow("SAVE COMMANDS.") << "SAVE COMMANDS."
                                    << "Save user commands"
                                    << ".txt"
                                    << "Saving commands canceled";
    QTest::newRow("Save to TXT") << "Save to TXT"
                                 << "Save network information"
                                 << ".txt" << QString();
  }
  void everySaveAsksBeforeReplacing() {
    QFETCH(QString, way);
    QFETCH(QString, title);
    QFETCH(QString, extension);
    QFETCH(QString, cancelled);
    const QString lesson = "lesson" + extension;
    Write(lesson, kLesson);
    TDialogSeam& seam = F().Seam;

    // No, then the dialog is cancelled: nothing is written.
    seam.FileNames = {QString("lesson"), std::nullopt};
    seam.MsgResults = {drNo};
    Save(way);
    QCOMPARE(Content(lesson), kLesson);
    QVERIFY2(seam.Log.contains(Question(title, lesson)), qPrintable(seam.Log.join("|")));
    QCOMPARE(seam.Log.count("file: " + title), 2);  // the dialog stayed open
    if (!cancelled.isEmpty()) QCOMPARE(LastLine(), cancelled);
    QVERIFY(seam.FileNames.empty() && seam.MsgResults.empty());

    // No, then another name: that one is written.
    seam.FileNames = {QString("lesson"), QString("other")};
    seam.MsgResults = {drNo};
    Save(way);
    QCOMPARE(Content(lesson), kLesson);
    QVERIFY(Content("other" + extension) != "<missing>");

    // Yes replaces the file.
    seam.Log.clear();
    seam.FileNames = {QString("lesson")};
    seam.MsgResults = {drYes};
    Save(way);
    QVERIFY(Content(lesson) != kLesson);
    QVERIFY(seam.Log.contains(Question(title, lesson)));

    // A new name is written without a question.
    seam.Log.clear();
    seam.FileNames = {QString("new")};
    Save(way);
    QVERIFY(Content("new" + extension) != "<missing>");
    QVERIFY2(!seam.Log.join("|").contains("already exists"), qPrintable(seam.Log.join("|")));
  }

  // The open dialog never asks: the file it names is meant to be there.
  void openingAsksNothing() {
    Main.Type("TOM IS A CAT.");
    F().Seam.FileNames = {QString("cats")};
    F().Seam.Inputs = {QStringList{"Cats", "Ann"}};
    Main.Type("SAVE.");
    F().Seam.Log.clear();
    F().Seam.FileNames = {QString("cats")};
    Main.Type("OPEN.");
    QVERIFY2(!F().Seam.Log.join("|").contains("already exists"),
             qPrintable(F().Seam.Log.join("|")));
    QVERIFY(LastLine().contains("cats.kvr"));
  }

  // The real dialog asks too: Escape in its question keeps the file and the
  // dialog open; Yes replaces the file.
  void theRealDialogAsksBeforeReplacing() {
    Write("lesson.txt", kLesson);
    F().Seam.ShowWhenNothingQueued = true;
    QStringList questions;
    bool openAfterNo = false;
    QByteArray afterNo;
    WhenModalShown([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name != nullptr);
      name->setText("lesson.txt");
      // The question is a message box over the dialog. Each watch is deleted
      // after the key, in case no box came.
      QPointer<QTimer> no = WhenModalShown<QMessageBox>([&](QMessageBox* box) {
        questions << box->windowTitle() + ": " + box->text();
        QTest::keyClick(box, Qt::Key_Escape);
      });
      QTest::keyClick(name, Qt::Key_Return);
      delete no;
      openAfterNo = dialog->isVisible();
      afterNo = Content("lesson.txt");
      QPointer<QTimer> yes = WhenModalShown<QMessageBox>([&](QMessageBox* box) {
        questions << box->windowTitle() + ": " + box->text();
        box->button(QMessageBox::Yes)->click();
      });
      QTest::keyClick(name, Qt::Key_Return);
      delete yes;
      if (dialog->isVisible()) dialog->reject();
    });
    Main.Type("SAVE HISTORY.");
    QCOMPARE(questions, QStringList(2, Question("Save history", "lesson.txt")));
    QVERIFY(openAfterNo);
    QCOMPARE(afterNo, kLesson);
    QCOMPARE(LastLine(), "History saved into " + QDir::current().filePath("lesson.txt"));
    QVERIFY(Content("lesson.txt").contains(" > SAVE HISTORY."));
  }
};

QTEST_MAIN(SavingOverAFileTest)
#include "saving_over_a_file_test.moc"
