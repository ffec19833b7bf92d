#pragma once
// The example lessons that come with Kovira: networks ready to open, each
// with the questions to ask it in the help's languages. A folder of them
// holds index.json, which names each lesson's network file, title and
// question texts:
//
//   {"examples": [{"file": "animals.kvr", "title": "Animals",
//                  "questions": {"en": "animals.en.txt", "hu": "animals.hu.txt"}}]}

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kovira {

struct TExampleLesson {
  QString Title;
  QString NetworkPath;               // full path
  QMap<QString, QString> Questions;  // full paths by language code ("en", "hu")
};

// The lessons a folder's index names, in its order; a lesson whose network
// file is not there is left out. None for a folder without a readable index.
QList<TExampleLesson> ReadExampleLessons(const QString& folder);

// Where the lessons are looked for, in this order: the folder beside the
// program, share/kovira/examples two levels above its own folder (which is
// libexec/kovira when installed and src/app in the build tree, where the
// build puts its copy at the same distance), then the installed folder.
QStringList ExampleFolders();

// The lessons of the first folder that has any.
QList<TExampleLesson> FindExampleLessons(const QStringList& folders = ExampleFolders());

// The questions text of a lesson in a language (a code as "en"), in English
// when that language has none; empty when it cannot be read.
QString LessonQuestions(const TExampleLesson& lesson, const QString& language);

}  // namespace kovira
