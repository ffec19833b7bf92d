/*
 * Reads the lesson list out of JSON, keeping what is usable and passing over the rest. StringAt
 * gives an empty string for a missing member and for one of another type alike, so
 * ParseLessonIndex needs to test only for emptiness.
 */
#include "win/window/logic/lesson_index.h"

#include <nlohmann/json.hpp>

namespace kovira::win {

namespace {

std::string StringAt(const nlohmann::json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string WithoutExtension(const std::string& file) {
  const std::size_t slash = file.find_last_of("/\\");
  const std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // A dot in first place does not start an extension: "a/b.c.kvr" gives "b.c", while ".kvr" stays
  // whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

}  // namespace

std::vector<TLessonEntry> ParseLessonIndex(std::string_view json) {
  std::vector<TLessonEntry> entries;
  // No exceptions: a damaged index is no index.
  const nlohmann::json index = nlohmann::json::parse(json, nullptr, false);
  if (index.is_discarded() || !index.is_object()) return entries;
  const auto listed = index.find("examples");
  if (listed == index.end() || !listed->is_array()) return entries;
  for (const nlohmann::json& item : *listed) {
    if (!item.is_object()) continue;
    TLessonEntry entry;
    entry.File = StringAt(item, "file");
    if (entry.File.empty()) continue;
    entry.Title = StringAt(item, "title");
    if (entry.Title.empty()) entry.Title = WithoutExtension(entry.File);
    const auto questions = item.find("questions");
    // Only an object will do: items() over an array would give its indexes as language codes.
    if (questions != item.end() && questions->is_object())
      for (const auto& [language, file] : questions->items())
        if (file.is_string() && !file.get<std::string>().empty())
          entry.Questions.emplace(language, file.get<std::string>());
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace kovira::win
