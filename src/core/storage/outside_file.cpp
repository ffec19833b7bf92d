/*
 * Joins a relative name to the working folder and tidies the path as text alone, so links stay
 * unresolved and the file need not exist.
 */
#include "core/storage/outside_file.h"

#include <filesystem>
#include <system_error>

namespace kovira {

TFilePath OutsideFilePath(std::string_view systemName) {
  std::filesystem::path path{systemName};
  if (path.is_relative()) {
    std::error_code error;
    const std::filesystem::path workDir = std::filesystem::current_path(error);
    if (error) return TFilePath(std::string(systemName));
    path = workDir / path;
  }
  return TFilePath(path.lexically_normal().native());
}

}  // namespace kovira
