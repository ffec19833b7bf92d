#include "win/window/common/user_settings.h"

#include <windows.h>

#include <shlobj.h>

#include <charconv>

#include "core/storage/file_system.h"
#include "core/storage/safe_file_write.h"
#include "win/window/common/wide_text.h"
#include "win/window/logic/ini_text.h"

namespace kovira::win {

namespace {

// More than any settings file holds: a larger one is not ours to read.
constexpr DWORD kLargestFile = 1 << 20;

}  // namespace

std::wstring TUserSettings::DefaultPath() {
  PWSTR folder = nullptr;
  std::wstring path;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder)) &&
      folder != nullptr)
    path = std::wstring(folder) + L"\\Kovira\\kovira.ini";
  CoTaskMemFree(folder);
  return path;
}

TUserSettings::TUserSettings(std::wstring path) : File(std::move(path)) {}

std::string TUserSettings::ReadText() const {
  if (File.empty()) return {};
  HANDLE file = CreateFileW(File.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  LARGE_INTEGER size{};
  if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
      size.QuadPart <= kLargestFile) {
    text.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD read = 0;
    if (!text.empty() &&
        !ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr))
      read = 0;
    text.resize(read);
  }
  CloseHandle(file);
  return text;
}

bool TUserSettings::WriteText(const std::string& text) {
  if (File.empty()) return false;
  const std::size_t slash = File.find_last_of(L'\\');
  if (slash != std::wstring::npos) CreateDirectoryW(File.substr(0, slash).c_str(), nullptr);
  TSystemFileSystem files;
  return WriteFileSafely(files, PathFromWide(File).System(), text).Ok();
}

std::optional<std::string> TUserSettings::Get(std::string_view section,
                                              std::string_view key) const {
  return TIniText::Parse(ReadText()).Get(section, key);
}

std::string TUserSettings::GetString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
  return Get(section, key).value_or(std::string(fallback));
}

int TUserSettings::GetInt(std::string_view section, std::string_view key, int fallback, int low,
                          int high) const {
  const std::optional<std::string> text = Get(section, key);
  if (!text) return fallback;
  int value = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (error != std::errc() || end != text->data() + text->size() || value < low || value > high)
    return fallback;
  return value;
}

bool TUserSettings::GetBool(std::string_view section, std::string_view key, bool fallback) const {
  const std::optional<std::string> text = Get(section, key);
  if (!text) return fallback;
  if (*text == "1" || *text == "true") return true;
  if (*text == "0" || *text == "false") return false;
  return fallback;
}

bool TUserSettings::Set(std::string_view section, std::string_view key, std::string_view value) {
  TIniText ini = TIniText::Parse(ReadText());
  ini.Set(section, key, value);
  return WriteText(ini.Text());
}

bool TUserSettings::SetInt(std::string_view section, std::string_view key, int value) {
  return Set(section, key, std::to_string(value));
}

bool TUserSettings::SetBool(std::string_view section, std::string_view key, bool value) {
  return Set(section, key, value ? "1" : "0");
}

std::vector<std::string> TUserSettings::GetList(std::string_view section) const {
  std::vector<std::string> values;
  const TIniText ini = TIniText::Parse(ReadText());
  for (int n = 1;; ++n) {
    const std::optional<std::string> value = ini.Get(section, std::to_string(n));
    if (!value) break;
    values.push_back(*value);
  }
  return values;
}

bool TUserSettings::SetList(std::string_view section, const std::vector<std::string>& values) {
  TIniText ini = TIniText::Parse(ReadText());
  ini.RemoveSection(section);
  for (std::size_t i = 0; i < values.size(); ++i)
    ini.Set(section, std::to_string(i + 1), values[i]);
  return WriteText(ini.Text());
}

}  // namespace kovira::win
