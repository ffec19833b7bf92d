#pragma once
// The "Examples" submenu: the example lessons installed beside the program
// (the networks in its "examples" folder), each by the title its network
// holds, in the order of their file names. Choosing one opens it as the
// recent networks do, asking first when the network has changed. Without
// lessons the submenu holds one disabled "(none installed)".

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/file_path.h"

namespace kovira::win {

struct TExampleLesson {
  std::wstring Title;
  TFilePath Network;
};

// The lessons in the folder "examples" beside the program.
std::vector<TExampleLesson> FindExampleLessons();

class TExamplesMenu {
 public:
  // Fills the submenu with items from firstId.
  void Fill(HMENU menu, int firstId);
  std::optional<TFilePath> FileOfItem(int id, int firstId) const;

 private:
  std::vector<TExampleLesson> Lessons;
};

}  // namespace kovira::win
