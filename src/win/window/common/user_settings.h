#pragma once
// The user's settings: %APPDATA%\Kovira\kovira.ini. The file is read again
// before every change and written at once, through the core's safe writer,
// so that two programs running at once keep each other's changes and a
// failed write leaves the old file. A file edited by hand may hold
// anything: what cannot be read is taken as missing. Values are UTF-8 (file
// names: the system's bytes).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira::win {

class TUserSettings {
 public:
  // The settings file of the user (empty when the folder is unknown: then
  // nothing is kept).
  static std::wstring DefaultPath();
  explicit TUserSettings(std::wstring path = DefaultPath());

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view fallback) const;
  // A whole number within [low, high], else the fallback.
  int GetInt(std::string_view section, std::string_view key, int fallback, int low, int high) const;
  bool GetBool(std::string_view section, std::string_view key, bool fallback) const;

  // Each write reads the file first and writes it whole; false when it
  // could not be written (the setting is then not kept).
  bool Set(std::string_view section, std::string_view key, std::string_view value);
  bool SetInt(std::string_view section, std::string_view key, int value);
  bool SetBool(std::string_view section, std::string_view key, bool value);
  // A numbered list: keys "1", "2", ... of the section, in order; Set
  // replaces the whole section.
  std::vector<std::string> GetList(std::string_view section) const;
  bool SetList(std::string_view section, const std::vector<std::string>& values);

  const std::wstring& Path() const { return File; }

 private:
  std::string ReadText() const;
  bool WriteText(const std::string& text);

  std::wstring File;
};

}  // namespace kovira::win
