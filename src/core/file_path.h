#pragma once
// A file's name as the system knows it: the bytes that were typed, chosen,
// dropped or passed, kept exactly. The program's text never stands in for it:
// a name is converted only to be shown, so that two names the character set
// shows alike still name two files.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace kovira {

class TFilePath {
 public:
  TFilePath() = default;
  explicit TFilePath(std::string systemBytes) : Bytes(std::move(systemBytes)) {}
  // A path whose first hiddenBytes bytes are a folder the user never sees nor
  // chooses (a page keeps its files in a file system of its own): it is shown
  // without them.
  TFilePath(std::string systemBytes, std::size_t hiddenBytes)
      : Bytes(std::move(systemBytes)), Hidden(std::min(hiddenBytes, Bytes.size())) {}

  // The bytes to hand to the system.
  const std::string& System() const { return Bytes; }
  // The part of them that names the file to the user.
  std::string_view Shown() const { return std::string_view(Bytes).substr(Hidden); }
  bool Empty() const { return Bytes.empty(); }
  // The same path with more at its end (an extension), shown the same way.
  TFilePath Extended(std::string_view more) const {
    return TFilePath(Bytes + std::string(more), Hidden);
  }

  friend bool operator==(const TFilePath& a, const TFilePath& b) { return a.Bytes == b.Bytes; }

 private:
  std::string Bytes;
  std::size_t Hidden = 0;
};

}  // namespace kovira
