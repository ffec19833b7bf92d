// The working folder on Windows: names are UTF-16 there, kept as WTF-8
// bytes. A relative name, one rooted on the folder's drive (\x) and one on a
// drive's own folder (D:x) are completed as the system completes them, so
// that the full path shown is the file that is opened.

#include <windows.h>

#include "tty/working_folder.h"
#include "win/console/wide_text.h"

namespace kovira {

namespace {

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// C:\x, C:/x, \\server\share\x, \\?\C:\x: nothing left to complete.
bool IsFullyQualified(std::string_view name) {
  if (name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1])) return true;
  return name.size() >= 3 && name[1] == ':' && IsSeparator(name[2]) &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

// \x or D:x: completed from the working folder's drive, or that drive's own
// working folder, not joined to the folder.
bool NamesItsOwnRoot(std::string_view name) {
  return IsSeparator(name[0]) || (name.size() >= 2 && name[1] == ':');
}

std::wstring CompletedPath(const std::wstring& path) {
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD needed =
        GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (needed == 0) return path;
    if (needed < full.size()) {
      full.resize(needed);
      return full;
    }
    full.resize(needed);
  }
}

}  // namespace

TWorkingFolder::TWorkingFolder(std::string path) : Path(std::move(path)) {
  Known = !Path.empty() && Identify(Path, Identity);
}

bool TWorkingFolder::Identify(const std::string& path, TIdentity& identity) {
  const HANDLE folder = CreateFileW(WideFromBytes(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (folder == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(folder, &info) != 0 &&
                     (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  CloseHandle(folder);
  if (!known) return false;
  identity = {info.dwVolumeSerialNumber,
              (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
  return true;
}

bool TWorkingFolder::StillThere() const {
  TIdentity now;
  return Known && Identify(Path, now) && now == Identity;
}

TFilePath TWorkingFolder::FullPath(std::string name) const {
  if (IsFullyQualified(name) || !StillThere()) return TFilePath(std::move(name));
  std::string joined = name;
  if (!NamesItsOwnRoot(name)) joined = Path + (IsSeparator(Path.back()) ? "" : "\\") + name;
  return TFilePath(BytesFromWide(CompletedPath(WideFromBytes(joined))));
}

}  // namespace kovira
