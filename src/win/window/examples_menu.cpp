#include "win/window/examples_menu.h"

#include <algorithm>

#include "core/storage/network_format.h"
#include "win/window/common/wide_text.h"
#include "win/window/logic/recent_files.h"

namespace kovira::win {

namespace {

// More than a network file of 101 nodes can hold.
constexpr DWORD kLargestNetwork = 1 << 20;

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The title the network holds; its file's name when it holds none or
// cannot be read.
std::wstring LessonTitle(const std::wstring& path, const std::wstring& name) {
  std::wstring title = name.substr(0, name.size() - 4);  // without ".kvr"
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return title;
  LARGE_INTEGER size{};
  std::string bytes;
  if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart <= kLargestNetwork) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr)) read = 0;
    bytes.resize(read);
  }
  CloseHandle(file);
  const TDecodedNetwork network = DecodeNetwork(bytes);
  if (network.Status == TDecodeStatus::Loaded && !network.Title.empty()) {
    TWideText text;
    title = text.ToWide(network.Title);
  }
  return title;
}

}  // namespace

std::vector<TExampleLesson> FindExampleLessons() {
  std::vector<TExampleLesson> lessons;
  const std::wstring folder = ProgramFolder() + L"\\examples";
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*.kvr").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return lessons;
  std::vector<std::wstring> names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      names.emplace_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  std::sort(names.begin(), names.end());
  for (const std::wstring& name : names) {
    const std::wstring path = folder + L"\\" + name;
    lessons.push_back({LessonTitle(path, name), PathFromWide(path)});
  }
  return lessons;
}

void TExamplesMenu::Fill(HMENU menu, int firstId) {
  Lessons = FindExampleLessons();
  for (std::size_t i = 0; i < Lessons.size(); ++i)
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(firstId) + i,
                RecentItemCaption(i, Lessons[i].Title).c_str());
  if (Lessons.empty()) AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, L"(none installed)");
}

std::optional<TFilePath> TExamplesMenu::FileOfItem(int id, int firstId) const {
  const int index = id - firstId;
  if (index < 0 || static_cast<std::size_t>(index) >= Lessons.size()) return std::nullopt;
  return Lessons[static_cast<std::size_t>(index)].Network;
}

}  // namespace kovira::win
