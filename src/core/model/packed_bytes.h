#pragma once
// Numbers and texts packed end to end into bytes, and read back with every
// read checked: the form in which a front end keeps a session's undo history
// and transcript between runs (a page across a reload). A reader that meets
// bytes it cannot read fails for good, and answers zeros and empty texts from
// then on.

#include <cstddef>
#include <string>
#include <string_view>

namespace kovira {

// A number in groups of seven bits, the lowest first; a text as its length
// and its bytes.
void PackNumber(std::string& out, std::size_t number);
void PackText(std::string& out, std::string_view text);

class TUnpacker {
 public:
  explicit TUnpacker(std::string_view bytes) : Rest(bytes) {}

  // A number no larger than max.
  std::size_t Number(std::size_t max) noexcept;
  // A text of at most maxLength bytes.
  std::string_view Text(std::size_t maxLength) noexcept;
  // The next count bytes as they are.
  std::string_view Bytes(std::size_t count) noexcept;
  std::size_t Left() const { return Rest.size(); }
  bool Failed() const { return Bad; }

 private:
  std::string_view Rest;
  bool Bad = false;
};

}  // namespace kovira
