// File > Examples: the example lessons the build made, found from the
// program's folder as the desktop program finds them, opened as a recent
// network is, and their questions shown beside the main window without
// taking the keyboard from the command line.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/common/user_settings.h"
#include "gui/dialogs/questions_form.h"
#include "gui/example_lessons.h"
#include "gui/examples_menu.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Lines;

Q_DECLARE_METATYPE(kovira::TMsgResult)

namespace {

// Where the build puts the lessons (share/kovira/examples of the build folder).
const QString kBuiltLessons = QStringLiteral(KOVIRA_BUILT_EXAMPLES);

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void WriteText(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// The first question of a questions text and the answer under it.
std::pair<QString, QString> FirstQuestion(const QString& text) {
  const QStringList lines = text.split('\n');
  for (int i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].startsWith("> ")) return {lines[i].mid(2), lines[i + 1]};
  return {};
}

QStringList Titles(const QList<TExampleLesson>& lessons) {
  QStringList titles;
  for (const TExampleLesson& lesson : lessons) titles << lesson.Title;
  return titles;
}

}  // namespace

class ExamplesMenuTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  TExamplesMenu& Examples() { return *F().menuBar()->findChild<TExamplesMenu*>("ExamplesMenu"); }
  QStringList History() { return Lines(Main.HistoryView()); }
  QLineEdit* CommandLine() { return Main.CommandBox()->lineEdit(); }
  // The keyboard is in the command line (its box or the box's edit field).
  bool HasTheKeyboard() {
    QWidget* focused = QApplication::focusWidget();
    return focused == CommandLine() || focused == Main.CommandBox();
  }

 private slots:
  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  // The program finds the build's lessons from its own folder, as the
  // desktop program does from src/app and the installed one from
  // libexec/kovira; the menu lists them in the index's order.
  void theMenuListsTheLessonsTheBuildMade() {
    QMenu* submenu = Main.Menu("mnExamples");
    QCOMPARE(submenu->menuAction()->text(), QString("&Examples"));
    QVERIFY(Main.Menu("mnFile")->actions().contains(submenu->menuAction()));
    QStringList texts;
    QStringList paths;
    for (QAction* item : submenu->actions()) {
      texts << item->text();
      QVERIFY(item->isEnabled());
      paths << QFileInfo(item->data().toString()).canonicalFilePath();
    }
    QCOMPARE(texts, (QStringList{"&1 Animals", "&2 A family", "&3 Vehicles"}));
    const QDir built(kBuiltLessons);
    QCOMPARE(paths, (QStringList{built.canonicalPath() + "/animals.kvr",
                                 built.canonicalPath() + "/family.kvr",
                                 built.canonicalPath() + "/vehicles.kvr"}));
  }

  // Each lesson in each language of the help: the network opens as a
  // recent network does, the questions in that language appear beside the
  // main window, the keyboard stays in the command line, and the first
  // question typed straight away is answered as the text says.
  void choosingALessonOpensItAndShowsItsQuestions_data() {
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    const char* captions[] = {"Kovira - Animals", "Kovira - A family", "Kovira - Vehicles"};
    for (int lesson = 0; lesson < 3; ++lesson)
      for (const char* language : {"en", "hu"})
        QTest::addRow("%d %s", lesson + 1, language) << lesson << language << captions[lesson];
  }
  void choosingALessonOpensItAndShowsItsQuestions() {
    QFETCH(int, lesson);
    QFETCH(QString, language);
    QFETCH(QString, caption);
    WriteSetting("Help/language", language);
    CommandLine()->setFocus();
    QVERIFY(HasTheKeyboard());

    QAction* item = Examples().LessonActions().at(lesson);
    item->trigger();
    const QString network = item->data().toString();
    QVERIFY(History().last().endsWith(" links loaded from " + network + "."));
    QCOMPARE(F().windowTitle(), caption);
    QVERIFY(F().Seam.Log.isEmpty());  // an unchanged network: nothing asked

    TfmQuestionsForm* questions = Examples().fmQuestionsForm();
    QVERIFY(questions->isVisible());
    const QString expected = ReadText(network.chopped(4) + "." + language + ".txt");
    QVERIFY(!expected.isEmpty());
    QCOMPARE(questions->Text(), expected);
    const QRect commandLine(Main.CommandBox()->mapToGlobal(QPoint(0, 0)),
                            Main.CommandBox()->size());
    QVERIFY(!questions->frameGeometry().intersects(commandLine));
    QCoreApplication::processEvents();  // where an activation would land
    QCOMPARE(QApplication::activeWindow(), &F());
    QVERIFY(HasTheKeyboard());

    const auto [question, answer] = FirstQuestion(expected);
    QVERIFY(!question.isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), question);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(History().mid(History().size() - 2), (QStringList{" > " + question, answer}));
  }

  // A second lesson puts its questions in the window already shown.
  void aSecondLessonReplacesTheQuestions() {
    WriteSetting("Help/language", "en");
    Examples().LessonActions().at(0)->trigger();
    TfmQuestionsForm* questions = Examples().fmQuestionsForm();
    const QString first = questions->Text();
    Examples().LessonActions().at(2)->trigger();
    QCOMPARE(Examples().fmQuestionsForm(), questions);
    QVERIFY(questions->isVisible());
    QVERIFY(questions->Text() != first);
    QCOMPARE(questions->windowTitle(), QString("Questions: Vehicles"));
    QCOMPARE(F().windowTitle(), QString("Kovira - Vehicles"));
  }

  // A changed network is given up only on Yes; otherwise nothing opens and
  // no questions are shown.
  void theUnsavedQuestionDecides_data() {
    QTest::addColumn<TMsgResult>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Yes") << drYes << true;
    QTest::newRow("No") << drNo << false;
    QTest::newRow("close box") << drCancel << false;
  }
  void theUnsavedQuestionDecides() {
    QFETCH(TMsgResult, answer);
    QFETCH(bool, opens);
    Main.Type("REX IS A DOG.");
    F().Seam.MsgResults = {answer};
    Examples().LessonActions().at(0)->trigger();
    QCOMPARE(F().Seam.Log, QStringList{"Confirmation: Network is unsaved.\nAre you sure?"});
    QCOMPARE(F().windowTitle(), opens ? QString("Kovira - Animals") : QString("Kovira"));
    QCOMPARE(Examples().fmQuestionsForm()->isVisible(), opens);
  }

  // The questions go with the main window when it closes, and not before.
  void theQuestionsCloseWithTheMainWindow() {
    Examples().LessonActions().at(1)->trigger();
    TfmQuestionsForm* questions = Examples().fmQuestionsForm();
    QVERIFY(questions->isVisible());
    Main.Type("REX IS A DOG.");        // a change, for the close query to ask about
    F().Seam.MsgResults = {drCancel};  // the close query: keep the window
    F().close();
    QVERIFY(F().isVisible());
    QVERIFY(questions->isVisible());
    F().Seam.MsgResults = {drNo};  // close without saving
    F().close();
    QVERIFY(!F().isVisible());
    QVERIFY(!questions->isVisible());
  }

  // The questions window's own Close button, and Escape once it has the
  // keyboard, close it; the main window stays.
  void theQuestionsWindowClosesByItself() {
    Examples().LessonActions().at(0)->trigger();
    TfmQuestionsForm* questions = Examples().fmQuestionsForm();
    QTest::mouseClick(questions->btClose, Qt::LeftButton);
    QVERIFY(!questions->isVisible());
    Examples().LessonActions().at(0)->trigger();
    QVERIFY(questions->isVisible());
    questions->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(questions));
    QTest::keyClick(questions->mmQuestions, Qt::Key_Escape);
    QVERIFY(!questions->isVisible());
    QVERIFY(F().isVisible());
  }

  // Without lessons the submenu says so, and offers nothing to choose.
  void withoutLessonsTheMenuSaysNoneInstalled() {
    QMenu file;
    TExamplesMenu menu(
        &file, [](const QString&) { return TSession::TOpenOutcome::Opened; }, {},
        [] { return TPlacementAnchor{}; });
    QCOMPARE(menu.LessonActions().size(), 0);
    const QList<QAction*> items = menu.Menu()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items[0]->text(), QString("(none installed)"));
    QVERIFY(!items[0]->isEnabled());
  }

  // A title's "&" is shown, not taken for an access key.
  void anAmpersandInATitleIsShown() {
    QMenu file;
    TExampleLesson lesson{"Cats & dogs", "/nowhere/cats.kvr", {}};
    TExamplesMenu menu(
        &file, [](const QString&) { return TSession::TOpenOutcome::Failed; }, {lesson},
        [] { return TPlacementAnchor{}; });
    QCOMPARE(menu.LessonActions().at(0)->text(), QString("&1 Cats && dogs"));
    menu.LessonActions().at(0)->trigger();  // fails to open: no questions
    QVERIFY(!menu.fmQuestionsForm()->isVisible());
  }
};

// Reading a folder's index: what it lists and what it leaves out.
class ExampleLessonsTest : public QObject {
  Q_OBJECT
 private slots:
  void theIndexNamesTheLessons_data() {
    QTest::addColumn<QByteArray>("index");
    QTest::addColumn<QStringList>("files");  // made in the folder
    QTest::addColumn<QStringList>("titles");
    const QByteArray two =
        R"({"examples": [{"file": "a.kvr", "title": "First", "questions": {"en": "a.en.txt"}},
                         {"file": "b.kvr", "title": "Second"}]})";
    QTest::newRow("both there") << two << QStringList{"a.kvr", "b.kvr"}
                                << QStringList{"First", "Second"};
    QTest::newRow("a network missing") << two << QStringList{"b.kvr"} << QStringList{"Second"};
    QTest::newRow("no title: the file's name")
        << QByteArray(R"({"examples": [{"file": "cats.kvr"}]})") << QStringList{"cats.kvr"}
        << QStringList{"cats"};
    QTest::newRow("no file named")
        << QByteArray(R"({"examples": [{"title": "X"}]})") << QStringList{"x.kvr"} << QStringList{};
    QTest::newRow("not JSON") << QByteArray("examples: a.kvr") << QStringList{"a.kvr"}
                              << QStringList{};
    QTest::newRow("no list") << QByteArray(R"({"lessons": []})") << QStringList{"a.kvr"}
                             << QStringList{};
    QTest::newRow("a network that is a folder")
        << two << QStringList{"a.kvr/", "b.kvr"} << QStringList{"Second"};
  }
  void theIndexNamesTheLessons() {
    QFETCH(QByteArray, index);
    QFETCH(QStringList, files);
    QFETCH(QStringList, titles);
    QTemporaryDir folder;
    WriteText(folder.filePath("index.json"), index);
    for (const QString& file : files) {
      if (file.endsWith('/'))
        QVERIFY(QDir(folder.path()).mkdir(file.chopped(1)));
      else
        WriteText(folder.filePath(file), "KVR");
    }
    const QList<TExampleLesson> lessons = ReadExampleLessons(folder.path());
    QCOMPARE(Titles(lessons), titles);
    for (const TExampleLesson& lesson : lessons)
      QCOMPARE(QFileInfo(lesson.NetworkPath).dir().canonicalPath(),
               QDir(folder.path()).canonicalPath());
  }

  // The first folder that has lessons is taken; one without an index or
  // whose lessons are all missing is passed over.
  void theFirstFolderWithLessonsIsTaken() {
    QTemporaryDir empty;
    QTemporaryDir missing;
    WriteText(missing.filePath("index.json"), R"({"examples": [{"file": "gone.kvr"}]})");
    QTemporaryDir found;
    WriteText(found.filePath("index.json"), R"({"examples": [{"file": "a.kvr", "title": "A"}]})");
    WriteText(found.filePath("a.kvr"), "KVR");
    QCOMPARE(Titles(FindExampleLessons({empty.path(), missing.path(), found.path()})),
             QStringList{"A"});
    QCOMPARE(Titles(FindExampleLessons({empty.path(), missing.path()})), QStringList{});
  }

  // The questions in the language asked for, else in English, else none.
  void theQuestionsComeInTheLanguageAskedFor_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Hungarian") << "hu" << QString::fromUtf8("K\xC3\xA9rd\xC3\xA9sek");
    QTest::newRow("English") << "en"
                             << "Questions";
    QTest::newRow("a language without a text: English") << "de"
                                                        << "Questions";
  }
  void theQuestionsComeInTheLanguageAskedFor() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QTemporaryDir folder;
    WriteText(folder.filePath("a.en.txt"), "Questions");
    WriteText(folder.filePath("a.hu.txt"), "K\xC3\xA9rd\xC3\xA9sek");
    const TExampleLesson lesson{
        "A",
        folder.filePath("a.kvr"),
        {{"en", folder.filePath("a.en.txt")}, {"hu", folder.filePath("a.hu.txt")}}};
    QCOMPARE(LessonQuestions(lesson, language), shown);
    const TExampleLesson hungarianOnly{
        "A", folder.filePath("a.kvr"), {{"hu", folder.filePath("a.hu.txt")}}};
    QCOMPARE(LessonQuestions(hungarianOnly, "en"), QString());
  }

  // The installed program looks beside itself first, then two levels up
  // (libexec/kovira to share/kovira/examples), then the installed folder.
  void theProgramsFolderIsLookedAtFirst() {
    const QStringList folders = ExampleFolders();
    QVERIFY(folders.size() >= 2);
    const QDir program(QCoreApplication::applicationDirPath());
    QCOMPARE(folders[0], program.filePath("examples"));
    QCOMPARE(folders[1], QDir::cleanPath(program.filePath("../../share/kovira/examples")));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failed = 0;
  {
    ExamplesMenuTest menu;
    failed |= QTest::qExec(&menu, argc, argv);
  }
  {
    ExampleLessonsTest lessons;
    failed |= QTest::qExec(&lessons, argc, argv);
  }
  return failed;
}

#include "examples_menu_test.moc"
