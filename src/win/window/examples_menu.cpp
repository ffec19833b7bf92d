/*
 * Reads the lessons' index into a list, fills a menu from it and acts on the item chosen. Both
 * directions rest on one numbering: an item's id less firstId is the lesson's place in Lessons, so
 * the two calls need the same firstId and the list stays as Fill left it. The network is checked
 * for when the index is read, a questions text only when it is to be shown. Whatever cannot be
 * read gives an empty result, and the menu or the questions window then does without it.
 */
#include "win/window/examples_menu.h"

#include <algorithm>
#include <optional>

#include "win/window/common/help_language.h"
#include "win/window/common/wide_text.h"
#include "win/window/logic/lesson_index.h"
#include "win/window/logic/recent_files.h"

namespace kovira::win {

namespace {

// More than an index or a questions text of the lessons ever holds.
constexpr LONGLONG kLargestText = 1 << 20;

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A full buffer means the path was cut: with room for 260 characters a return of 260 leads to
    // another try with 520, while 259 or less is the whole path.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The whole file; nullopt when it cannot be read or is larger than any of
// the lessons' texts.
std::optional<std::string> ReadSmallFile(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<std::string> bytes;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(file, &size) && size.QuadPart <= kLargestText) {
    std::string read(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD got = 0;
    // An empty file skips the read and counts as read, giving an empty string rather than nullopt.
    if (read.empty() ||
        ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr)) {
      // Cut to what was really read, in case the file became shorter after its size was taken.
      read.resize(got);
      bytes = std::move(read);
    }
  }
  CloseHandle(file);
  return bytes;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A name of the index (UTF-8, "/" or "\" between folders) in the folder.
std::wstring InFolder(const std::wstring& folder, const std::string& name) {
  std::wstring path = WideFromUtf8(name);
  std::replace(path.begin(), path.end(), L'/', L'\\');
  return folder + L"\\" + path;
}

// A title from outside: a control character shows as "?".
std::wstring ShownTitle(const std::string& title) {
  std::wstring shown = WideFromUtf8(title);
  std::replace_if(
      shown.begin(), shown.end(), [](wchar_t c) { return c < L' ' || c == 0x7F; }, L'?');
  return shown;
}

std::wstring WithCrLf(const std::wstring& text) {
  std::wstring lines;
  lines.reserve(text.size() + text.size() / 16);
  for (const wchar_t c : text) {
    // Existing CRs are dropped and one is put before each LF, so "a\nb" and "a\r\nb" both give
    // "a\r\nb" and no CR is doubled.
    if (c == L'\r') continue;
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

}  // namespace

std::vector<TExampleLesson> ReadExampleLessons(const std::wstring& folder) {
  std::vector<TExampleLesson> lessons;
  const std::optional<std::string> index = ReadSmallFile(folder + L"\\index.json");
  if (!index) return lessons;
  for (const TLessonEntry& entry : ParseLessonIndex(*index)) {
    const std::wstring network = InFolder(folder, entry.File);
    if (!IsFile(network)) continue;
    TExampleLesson lesson{ShownTitle(entry.Title), PathFromWide(network), {}};
    // Only the paths are kept here; a questions file that is not there shows up in LessonQuestions
    // as an empty text.
    for (const auto& [language, file] : entry.Questions)
      lesson.Questions.emplace(language, InFolder(folder, file));
    lessons.push_back(std::move(lesson));
  }
  return lessons;
}

std::vector<TExampleLesson> FindExampleLessons() {
  return ReadExampleLessons(ProgramFolder() + L"\\examples");
}

std::wstring LessonQuestions(const TExampleLesson& lesson, std::string_view language) {
  auto found = lesson.Questions.find(std::string(language));
  // English stands in only for a language the index does not list; a listed file that cannot be
  // read gives an empty text.
  if (found == lesson.Questions.end()) found = lesson.Questions.find("en");
  if (found == lesson.Questions.end()) return {};
  const std::optional<std::string> text = ReadSmallFile(found->second);
  return text ? WithCrLf(WideFromUtf8(*text)) : std::wstring();
}

void TExamplesMenu::Fill(HMENU menu, int firstId, std::vector<TExampleLesson> lessons) {
  Lessons = std::move(lessons);
  for (std::size_t i = 0; i < Lessons.size(); ++i)
    AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(firstId) + i,
                RecentItemCaption(i, Lessons[i].Title).c_str());
  if (Lessons.empty()) AppendMenuW(menu, MF_STRING | MF_GRAYED, 0, L"(none installed)");
}

bool TExamplesMenu::OpenItem(int id, int firstId, const TOpen& open,
                             const TWindowContext& context) {
  const int index = id - firstId;
  // The sign is tested before the cast, which would turn a negative index into a huge one. With
  // firstId 100 and three lessons, 100 to 102 are ours.
  if (index < 0 || static_cast<std::size_t>(index) >= Lessons.size()) return false;
  const TExampleLesson& lesson = Lessons[static_cast<std::size_t>(index)];
  // The id was a lesson's, so it counts as handled even when the network was not opened; no
  // questions are shown then.
  if (open(lesson.Network) != TSession::TOpenOutcome::Opened) return true;
  const std::wstring text =
      LessonQuestions(lesson, HelpLanguageCode(ChosenHelpLanguage(context.Settings)));
  if (text.empty()) return true;
  // Made once and used again for later lessons, so it keeps the context of the call that first
  // needed it.
  if (QuestionsWindow == nullptr) QuestionsWindow = MakeQuestionsWindow(context);
  QuestionsWindow->ShowQuestions(lesson.Title, text);
  return true;
}

}  // namespace kovira::win
