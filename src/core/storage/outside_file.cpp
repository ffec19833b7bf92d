#include "core/storage/outside_file.h"

#include <filesystem>
#include <system_error>

#include "core/storage/charset.h"

namespace kovira {

bool OutsideFileName(std::string_view utf8Name, std::string& fileName) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(utf8Name), error);
  if (error) path = std::filesystem::path(utf8Name);
  const std::string fullUtf8 = path.lexically_normal().string();
  fileName = Utf8ToCp1250(fullUtf8);
  // A character without a place in the character set came back as "?".
  return Cp1250ToUtf8(fileName) == fullUtf8;
}

void RefuseUnusableName(TConsole& console, const std::string& fileName) {
  console.ShowMsgDlg("ERROR : The name " + fileName +
                         " has characters that Kovira cannot use; the file is not opened!",
                     mkError, {dbOK}, 0);
}

TInterpreter::TOpenOutcome OpenOutsideFile(TInterpreter& interpreter, TConsole& console,
                                           std::string_view utf8Name, bool askFirst) {
  std::string fileName;
  if (!OutsideFileName(utf8Name, fileName)) {
    RefuseUnusableName(console, fileName);
    return TInterpreter::TOpenOutcome::Failed;
  }
  return interpreter.OpenNetworkFile(fileName, askFirst);
}

}  // namespace kovira
