#pragma once
// The index of the example lessons (index.json in their folder), which names
// each lesson's network file, title and question texts, in the menu's order:
//
//   {"examples": [{"file": "animals.kvr", "title": "Animals",
//                  "questions": {"en": "animals.en.txt", "hu": "animals.hu.txt"}}]}
//
// Names and titles are UTF-8; the file names are relative to the folder.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kovira::win {

struct TLessonEntry {
  std::string File;
  std::string Title;  // the file's name without its extension when the index gives none
  std::map<std::string, std::string> Questions;  // file names by language code ("en", "hu")
};

// The entries in the index's order; an entry without a file name is left
// out. None for a text that is not such an index.
std::vector<TLessonEntry> ParseLessonIndex(std::string_view json);

}  // namespace kovira::win
