#pragma once
// Lines of text kept end to end in one buffer: the transcript and the
// command list of a session, which a long script fills with hundreds of
// thousands of lines (bench/throughput.sh). One string per line would cost
// an allocation each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

class TLineList {
 public:
  void Add(std::string_view line) {
    Text += line;
    Ends.push_back(Text.size());
  }
  void Clear() {
    Text.clear();
    Ends.clear();
  }
  std::size_t Size() const { return Ends.size(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : Ends[i - 1];
    return std::string_view(Text).substr(begin, Ends[i] - begin);
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    lines.reserve(Size());
    for (std::size_t i = 0; i < Size(); ++i) lines.emplace_back((*this)[i]);
    return lines;
  }

 private:
  std::string Text;
  std::vector<std::size_t> Ends;
};

}  // namespace kovira
