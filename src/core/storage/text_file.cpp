#include "core/storage/text_file.h"

#include "core/errors.h"
#include "core/storage/charset.h"
#include "core/storage/file_names.h"
#include "core/storage/file_system.h"
#include "core/storage/safe_file_write.h"

namespace kovira {

void WriteTextFile(const TFilePath& path, const std::vector<std::string>& lines) {
  const std::string fileName = DisplayName(path);
  if (const std::string why = WhyUnusable(path); !why.empty())
    throw EKoviraError("Cannot create file " + fileName + ": " + why);
  TCharsetConverter charset;
  std::string text;
  // A line may hold names and typed text from outside; only its own end starts a line.
  for (const std::string& line : lines) text += charset.ToUtf8(WithVisibleControls(line)) + "\r\n";
  TSystemFileSystem fs;
  const TFileWriteOutcome written = WriteFileSafely(fs, path.System(), text);
  if (written.NotCreated) throw EKoviraError("Cannot create file " + fileName + ".");
  if (!written.Ok()) throw EKoviraError("Cannot write file " + fileName + ": " + written.Failure);
}

}  // namespace kovira
