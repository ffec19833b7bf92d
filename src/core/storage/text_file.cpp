#include "core/storage/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/errors.h"
#include "core/storage/charset.h"

namespace kovira {

void WriteTextFile(const TFilePath& path, const std::vector<std::string>& lines) {
  const std::string fileName = DisplayName(path);
  if (const std::string why = WhyUnusable(path); !why.empty())
    throw EKoviraError("Cannot create file " + fileName + ": " + why);
  TCharsetConverter charset;
  std::FILE* file = std::fopen(path.System().c_str(), "wb");
  if (file == nullptr) throw EKoviraError("Cannot create file " + fileName + ".");
  bool ok = true;
  for (const std::string& line : lines) {
    const std::string text = charset.ToUtf8(line) + "\r\n";
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
      ok = false;
      break;
    }
  }
  if (std::fflush(file) != 0) ok = false;
  const int savedErrno = errno;
  if (std::fclose(file) != 0) ok = false;
  if (!ok)
    throw EKoviraError("Cannot write file " + fileName + ": " +
                       std::strerror(savedErrno ? savedErrno : errno) + ".");
}

}  // namespace kovira
