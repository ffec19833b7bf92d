#pragma once
// The network files opened or saved last, newest first, each once, at most
// kRecentLimit. Names are the system's bytes, kept exactly; whether two
// names are one file is the caller's to say (on Windows letter case does not
// tell files apart).

#include <functional>
#include <string>
#include <vector>

namespace kovira::win {

inline constexpr std::size_t kRecentLimit = 8;

using TSameFile = std::function<bool(const std::string&, const std::string&)>;

// A kept list as it may be used: no empty name, each file once, at most the limit.
std::vector<std::string> UsableRecentFiles(const std::vector<std::string>& kept,
                                           const TSameFile& same);
// The file first (moved there when listed); the oldest drops off.
std::vector<std::string> WithRecentFile(const std::vector<std::string>& files,
                                        const std::string& file, const TSameFile& same);
std::vector<std::string> WithoutRecentFile(const std::vector<std::string>& files,
                                           const std::string& file, const TSameFile& same);

// A menu item's caption: "&1 name" with each "&" of the name doubled (no
// access key of its own).
std::wstring RecentItemCaption(std::size_t index, const std::wstring& shownName);

}  // namespace kovira::win
