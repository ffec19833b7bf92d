/*
 * Keeps the recent network files in the user's settings and turns them into menu items. Add and
 * Remove read the stored list, work out a new one and write it back whole through Store. FillMenu
 * takes a copy into Shown, and FileOfItem looks a chosen item up there, so both need the same
 * firstId.
 */
#include "win/window/recent_networks.h"

#include "win/window/common/user_settings.h"
#include "win/window/common/wide_text.h"
#include "win/window/logic/recent_files.h"

namespace kovira::win {

namespace {

constexpr const char* kSection = "Recent";

}  // namespace

bool SameFileName(const std::string& a, const std::string& b) {
  const std::wstring wa = WidePath(TFilePath(a));
  const std::wstring wb = WidePath(TFilePath(b));
  // Ordinal comparison with TRUE ignores case without regard to the locale. A failed call returns
  // 0, not CSTR_EQUAL, so the names then count as different.
  return CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                              static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

std::vector<TFilePath> TRecentNetworks::Files() const {
  std::vector<TFilePath> files;
  for (std::string& file : UsableRecentFiles(Settings.GetList(kSection), SameFileName))
    files.emplace_back(std::move(file));
  return files;
}

void TRecentNetworks::Add(const TFilePath& path) {
  Store(WithRecentFile(UsableRecentFiles(Settings.GetList(kSection), SameFileName), path.System(),
                       SameFileName));
}

void TRecentNetworks::Remove(const TFilePath& path) {
  Store(WithoutRecentFile(Settings.GetList(kSection), path.System(), SameFileName));
}

void TRecentNetworks::Clear() {
  Store({});
}

void TRecentNetworks::Store(const std::vector<std::string>& files) {
  Settings.SetList(kSection, files);
}

void TRecentNetworks::FillMenu(HMENU menu, int firstId, int clearId) {
  while (GetMenuItemCount(menu) > 0) DeleteMenu(menu, 0, MF_BYPOSITION);
  // Kept until the next filling, so an item still means the file it showed even if the settings
  // change meanwhile.
  Shown = Files();
  for (std::size_t i = 0; i < Shown.size(); ++i)
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(firstId) + i,
                RecentItemCaption(i, ShownName(Shown[i])).c_str());
  if (!Shown.empty()) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | (Shown.empty() ? MF_GRAYED : 0), static_cast<UINT_PTR>(clearId),
              L"&Clear list");
}

std::optional<TFilePath> TRecentNetworks::FileOfItem(int id, int firstId) const {
  const int index = id - firstId;
  // With firstId 500 and three files, 500 to 502 give a file; 499 and 503 give nullopt.
  if (index < 0 || static_cast<std::size_t>(index) >= Shown.size()) return std::nullopt;
  return Shown[static_cast<std::size_t>(index)];
}

}  // namespace kovira::win
