#pragma once
// The "Examples" submenu: one item per example lesson, with its title.
// Choosing one opens its network as the recent networks do (asking first
// when the network has changed) and then shows the lesson's questions, in
// the help's language, in a window beside the main window that leaves the
// keyboard in the command line. Without lessons the submenu holds one
// disabled "(none installed)".

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "core/session/session.h"
#include "gui/common/window_placement.h"
#include "gui/example_lessons.h"

class QAction;
class QMenu;

namespace kovira {

class TfmQuestionsForm;

class TExamplesMenu : public QObject {
  Q_OBJECT
 public:
  using TOpen = std::function<TSession::TOpenOutcome(const QString& path)>;
  // The main window the questions open beside, asked for when they first
  // open (its controls may not be made yet when the menu is).
  using TAnchor = std::function<TPlacementAnchor()>;
  // Adds the submenu at the end of menu (named "mnExamples").
  TExamplesMenu(QMenu* menu, TOpen open, QList<TExampleLesson> lessons, TAnchor anchor);
  ~TExamplesMenu() override;

  QMenu* Menu() const { return Submenu; }
  // The lessons' items, in the index's order.
  QList<QAction*> LessonActions() const { return Items; }
  // The questions window, made when first needed.
  TfmQuestionsForm* fmQuestionsForm();
  // Opens a lesson as its item does.
  void OpenLesson(const TExampleLesson& lesson);

 private:
  TOpen OpenFile;
  QList<TExampleLesson> Lessons;
  TAnchor Anchor;
  QMenu* Submenu;
  QList<QAction*> Items;
  std::unique_ptr<TfmQuestionsForm> Questions;
};

}  // namespace kovira
