#pragma once
// What Graphviz's dot gave back, read from its pipe: its plain layout, or
// why it cannot be used. dot's output is bounded (a crafted network must not
// make the program's memory grow without end).

#include <cstddef>
#include <string>
#include <string_view>

namespace kovira::win {

inline constexpr std::size_t kDotOutputLimit = 4 * 1024 * 1024;

// How a run of dot ended.
enum class TDotEnd { Exited, TimedOut, NotStarted, Cancelled };

struct TDotResult {
  bool Ok = false;
  std::string Plain;    // the -Tplain text when Ok
  std::string Problem;  // otherwise why not ("dot took too long")
};

class TDotOutput {
 public:
  // A piece read from the pipe; false once the output is over its limit
  // (the run is to be ended: its output is not used).
  bool Add(std::string_view chunk);
  bool OverLimit() const { return TooLong; }
  // The result of the run, given how it ended and its exit code.
  TDotResult Finish(TDotEnd end, unsigned long exitCode);

 private:
  std::string Text;
  bool TooLong = false;
};

}  // namespace kovira::win
