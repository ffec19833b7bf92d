/*
 * Turns lesson indexes into full paths and reads the question texts they name. FindExampleLessons
 * goes through the folders with ReadExampleLessons; LessonQuestions later opens a text by the path
 * kept in the lesson, and only then does a missing text show.
 */
#include "gui/example_lessons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kovira {

QList<TExampleLesson> ReadExampleLessons(const QString& folder) {
  QList<TExampleLesson> lessons;
  QFile index(QDir(folder).filePath("index.json"));
  if (!index.open(QIODevice::ReadOnly)) return lessons;
  // Broken JSON gives a null document, which reads here as an empty array: no lessons.
  const QJsonArray listed = QJsonDocument::fromJson(index.readAll())["examples"].toArray();
  const QDir dir(folder);
  for (const QJsonValue& entry : listed) {
    const QString file = entry["file"].toString();
    if (file.isEmpty() || !QFileInfo(dir.filePath(file)).isFile()) continue;
    TExampleLesson lesson;
    lesson.NetworkPath = QDir::cleanPath(dir.absoluteFilePath(file));
    lesson.Title = entry["title"].toString();
    // "animals.v2.kvr" without a title becomes "animals.v2".
    if (lesson.Title.isEmpty()) lesson.Title = QFileInfo(file).completeBaseName();
    const QJsonObject questions = entry["questions"].toObject();
    // An empty name is left out, so that LessonQuestions falls back to English for that language.
    for (auto text = questions.begin(); text != questions.end(); ++text)
      if (!text.value().toString().isEmpty())
        lesson.Questions.insert(text.key(),
                                QDir::cleanPath(dir.absoluteFilePath(text.value().toString())));
    lessons << lesson;
  }
  return lessons;
}

QStringList ExampleFolders() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  QStringList folders{programDir.filePath("examples"),
                      QDir::cleanPath(programDir.filePath("../../share/kovira/examples"))};
#ifdef KOVIRA_INSTALLED_EXAMPLES
  folders << QStringLiteral(KOVIRA_INSTALLED_EXAMPLES);
#endif
  folders.removeDuplicates();
  return folders;
}

// A folder whose listed networks are all missing counts as empty, and the search goes on.
QList<TExampleLesson> FindExampleLessons(const QStringList& folders) {
  for (const QString& folder : folders) {
    QList<TExampleLesson> lessons = ReadExampleLessons(folder);
    if (!lessons.isEmpty()) return lessons;
  }
  return {};
}

QString LessonQuestions(const TExampleLesson& lesson, const QString& language) {
  // English stands in only for a language the lesson lacks; a listed text that cannot be opened
  // gives an empty string.
  const QString path = lesson.Questions.value(language, lesson.Questions.value("en"));
  QFile file(path);
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace kovira
