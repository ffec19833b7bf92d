/*
 * Finds the desktop executable relative to the running program's own file, whatever the working
 * directory, and replaces the process with it.
 */
#include "app/desktop_launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace kovira {

std::string DesktopProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = self.parent_path();
  for (const std::filesystem::path& candidate :
       {folder / "kovira-desktop", folder / KOVIRA_DESKTOP_FROM_BINDIR / "kovira-desktop"}) {
    if (access(candidate.c_str(), X_OK) == 0) return candidate.lexically_normal().string();
  }
  return {};
}

std::string RunDesktopProgram(const std::string& path, char** argv) {
  // On success execv does not come back, so the next line runs only after a failure, with errno
  // still set.
  execv(path.c_str(), argv);
  return std::strerror(errno);
}

}  // namespace kovira
