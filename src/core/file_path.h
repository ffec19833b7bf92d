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

// The name as the program's text shows it (in its 8-bit character set): a
// character the set lacks, a malformed sequence or a control character is "?".
std::string DisplayName(const TFilePath& path);

// Why the system cannot be given this name, or "" when it can: a NUL byte
// would cut it short, and a relative name would be taken in whatever folder
// the process stands in (front ends make names full, and leave one relative
// only when the folder it belongs in is gone).
std::string WhyUnusable(const TFilePath& path);

}  // namespace kovira
