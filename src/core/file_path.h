#pragma once
// A file's name as the system knows it: the bytes that were typed, chosen,
// dropped or passed, kept exactly. The program's text never stands in for it:
// a name is converted only to be shown, so that two names the character set
// shows alike still name two files.

#include <string>
#include <string_view>

namespace kovira {

class TFilePath {
 public:
  TFilePath() = default;
  explicit TFilePath(std::string systemBytes) : Bytes(std::move(systemBytes)) {}

  // The bytes to hand to the system.
  const std::string& System() const { return Bytes; }
  bool Empty() const { return Bytes.empty(); }

  friend bool operator==(const TFilePath&, const TFilePath&) = default;

 private:
  std::string Bytes;
};

}  // namespace kovira
