/*
 * Builds each list as a new vector and leaves the given one as it is. WithRecentFile puts the file
 * before what WithoutRecentFile leaves and passes the result through UsableRecentFiles, which
 * keeps the first of equal names and stops at the limit.
 */
#include "win/window/logic/recent_files.h"

#include <algorithm>

namespace kovira::win {

std::vector<std::string> UsableRecentFiles(const std::vector<std::string>& kept,
                                           const TSameFile& same) {
  std::vector<std::string> files;
  for (const std::string& file : kept) {
    // Counts the files taken, not those looked at, so empty names and repeats use up no place.
    if (files.size() == kRecentLimit) break;
    if (file.empty()) continue;
    if (std::none_of(files.begin(), files.end(),
                     [&](const std::string& listed) { return same(listed, file); }))
      files.push_back(file);
  }
  return files;
}

std::vector<std::string> WithRecentFile(const std::vector<std::string>& files,
                                        const std::string& file, const TSameFile& same) {
  std::vector<std::string> result{file};
  for (const std::string& listed : WithoutRecentFile(files, file, same)) result.push_back(listed);
  return UsableRecentFiles(result, same);
}

std::vector<std::string> WithoutRecentFile(const std::vector<std::string>& files,
                                           const std::string& file, const TSameFile& same) {
  std::vector<std::string> result;
  for (const std::string& listed : files)
    if (!same(listed, file)) result.push_back(listed);
  return result;
}

std::wstring RecentItemCaption(std::size_t index, const std::wstring& shownName) {
  std::wstring caption = L"&" + std::to_wstring(index + 1) + L" ";
  for (const wchar_t c : shownName) {
    // A menu shows "&&" as a plain "&": index 0 with "a&b" gives "&1 a&&b".
    if (c == L'&') caption += L'&';
    caption += c;
  }
  return caption;
}

}  // namespace kovira::win
