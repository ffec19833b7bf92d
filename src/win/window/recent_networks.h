#pragma once
// The "Recent networks" submenu: the network files opened or saved last,
// newest first, kept in the user's settings (section "Recent"), then "Clear
// list". The list is read again each time the menu opens, so that another
// Kovira's files show too. Names are kept exactly as the system's bytes and
// shown with "?" for what Windows-1250 cannot show.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "core/file_path.h"

namespace kovira::win {

class TUserSettings;

class TRecentNetworks {
 public:
  explicit TRecentNetworks(TUserSettings& settings) : Settings(settings) {}

  std::vector<TFilePath> Files() const;
  void Add(const TFilePath& path);
  void Remove(const TFilePath& path);
  void Clear();

  // Fills the submenu: "&1 name" items from firstId, a separator, then the
  // clear item (disabled when the list is empty). Shown keeps what they name.
  void FillMenu(HMENU menu, int firstId, int clearId);
  // The file of an item FillMenu made.
  std::optional<TFilePath> FileOfItem(int id, int firstId) const;

 private:
  void Store(const std::vector<std::string>& files);

  TUserSettings& Settings;
  std::vector<TFilePath> Shown;  // what the menu lists now
};

// Whether two names are one file's: Windows does not tell letter cases apart.
bool SameFileName(const std::string& a, const std::string& b);

}  // namespace kovira::win
