#pragma once
// Lines of text kept end to end in large blocks. The history of a long
// script runs to hundreds of thousands of lines; kept this way it costs
// little more memory than its text, and no allocation per line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

class TLineStore {
 public:
  void Add(std::string_view line);
  void Clear();
  std::size_t Size() const { return Count; }
  // Every line, in the order added.
  std::vector<std::string> Lines() const;

 private:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 16;
  // Each line is its length (7 bits a byte, low bits first, the top bit set
  // on all bytes but the last) followed by its bytes; a line never spans two
  // blocks.
  std::vector<std::string> Blocks;
  std::size_t Count = 0;
};

}  // namespace kovira
