/*
 * Builds the submenu once from a fixed list of lessons; a triggered item opens its network through
 * the callback before any questions are shown. One questions window, made on first use, serves all
 * later lessons.
 */
#include "gui/examples_menu.h"

#include <QAction>
#include <QMenu>

#include "core/language/help_text.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/questions_form.h"

namespace kovira {

TExamplesMenu::TExamplesMenu(QMenu* menu, TOpen open, QList<TExampleLesson> lessons, TAnchor anchor)
    : QObject(menu),
      OpenFile(std::move(open)),
      Lessons(std::move(lessons)),
      Anchor(std::move(anchor)) {
  setObjectName("ExamplesMenu");
  Submenu = menu->addMenu("&Examples");
  Submenu->setObjectName("mnExamples");
  for (int i = 0; i < Lessons.size(); ++i) {
    QString label = Lessons[i].Title;
    label.replace('&', "&&");  // a "&" in a title is no access key
    // The title goes in last, so that a "%1" in it stays as written.
    QAction* item = Submenu->addAction(QString("&%1 %2").arg(i + 1).arg(label));
    item->setData(Lessons[i].NetworkPath);
    connect(item, &QAction::triggered, this, [this, i] { OpenLesson(Lessons[i]); });
    Items << item;
  }
  if (Lessons.isEmpty()) Submenu->addAction("(none installed)")->setEnabled(false);
}

// Defined here, where TfmQuestionsForm is a complete type, as the unique_ptr needs to delete it.
TExamplesMenu::~TExamplesMenu() = default;

TfmQuestionsForm* TExamplesMenu::fmQuestionsForm() {
  if (Questions == nullptr) Questions = std::make_unique<TfmQuestionsForm>(Anchor());
  return Questions.get();
}

void TExamplesMenu::OpenLesson(const TExampleLesson& lesson) {
  // Any outcome but Opened leaves the questions window as it was.
  if (OpenFile(lesson.NetworkPath) != TSession::TOpenOutcome::Opened) return;
  const std::string_view code = HelpLanguageCode(ChosenHelpLanguage());
  const QString language = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
  const QString text = LessonQuestions(lesson, language);
  if (!text.isEmpty()) fmQuestionsForm()->ShowQuestions(lesson.Title, text);
}

}  // namespace kovira
