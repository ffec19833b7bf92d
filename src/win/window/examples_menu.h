#pragma once
// The "Examples" submenu: the example lessons installed beside the program
// (the folder "examples" with its index.json), each by its title, in the
// index's order. Choosing one opens its network as the recent networks do
// (asking first when the network has changed) and then shows the lesson's
// questions, in the help's language (English when that language has none),
// in a window beside the main window that leaves the keyboard in the command
// line. Without lessons the submenu holds one disabled "(none installed)".

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"
#include "core/session/session.h"
#include "win/window/questions_window.h"

namespace kovira::win {

struct TExampleLesson {
  std::wstring Title;
  TFilePath Network;                              // full path
  std::map<std::string, std::wstring> Questions;  // full paths by language code ("en", "hu")
};

// The lessons the folder's index names, in its order; a lesson whose
// network file is not there is left out. None for a folder without a
// readable index.
std::vector<TExampleLesson> ReadExampleLessons(const std::wstring& folder);

// The lessons in the folder "examples" beside the program.
std::vector<TExampleLesson> FindExampleLessons();

// The questions text of a lesson in a language (a code as "en"), in English
// when that language has none; empty when it cannot be read. Lines end in
// CR LF, as an edit control shows them.
std::wstring LessonQuestions(const TExampleLesson& lesson, std::string_view language);

class TExamplesMenu {
 public:
  using TOpen = std::function<TSession::TOpenOutcome(const TFilePath&)>;

  // Fills the submenu with items from firstId.
  void Fill(HMENU menu, int firstId, std::vector<TExampleLesson> lessons = FindExampleLessons());
  // When id is a lesson's item: opens its network with open and, once it is
  // open, shows its questions beside context.Owner. False for another id.
  bool OpenItem(int id, int firstId, const TOpen& open, const TWindowContext& context);
  // The questions window; nullptr before a lesson first shows it.
  TQuestionsWindow* Questions() const { return QuestionsWindow.get(); }

 private:
  std::vector<TExampleLesson> Lessons;
  std::unique_ptr<TQuestionsWindow> QuestionsWindow;
};

}  // namespace kovira::win
