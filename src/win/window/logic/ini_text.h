#pragma once
// The text of an INI file: "[Section]" lines and "key=value" lines under
// them. Read tolerantly, since a person may have edited it: a byte-order
// mark, blanks around names and values, comments (";" or "#"), lines that
// are neither, keys before any section and lines ending in CR LF or LF are
// all taken; a value may stand between quotes (so that it keeps blanks at
// its ends); names compare without regard to the case of A-Z, the first of
// two equal keys counts. Written back with CR LF, sections and keys in the
// order they were first seen, comments and unreadable lines dropped.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kovira::win {

class TIniText {
 public:
  static TIniText Parse(std::string_view text);
  std::string Text() const;

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  void Set(std::string_view section, std::string_view key, std::string_view value);
  // The section's keys and values, in order.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;
  void RemoveSection(std::string_view section);

 private:
  struct TSection {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Entries;
  };
  TSection* Find(std::string_view section);
  const TSection* Find(std::string_view section) const;

  std::vector<TSection> Sections;
};

}  // namespace kovira::win
