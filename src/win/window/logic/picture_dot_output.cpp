/*
 * Gathers output piece by piece under a fixed limit and, when the run is over, turns it into
 * either the text or a reason.
 */
#include "win/window/logic/picture_dot_output.h"

#include <utility>

namespace kovira::win {

bool TDotOutput::Add(std::string_view chunk) {
  if (TooLong) return false;
  // Text never grows past the limit, so this subtraction cannot wrap round, as a sum of the two
  // sizes could.
  if (chunk.size() > kDotOutputLimit - Text.size()) {
    TooLong = true;
    Text.clear();
    return false;
  }
  Text.append(chunk);
  return true;
}

TDotResult TDotOutput::Finish(TDotEnd end, unsigned long exitCode) {
  TDotResult result;
  // Comes before the switch so that an output over the limit is the problem reported, however the
  // run ended.
  if (TooLong) {
    result.Problem =
        "dot wrote more than " + std::to_string(kDotOutputLimit / (1024 * 1024)) + " MB";
    return result;
  }
  switch (end) {
    case TDotEnd::NotStarted:
      result.Problem = "dot could not be started";
      return result;
    case TDotEnd::TimedOut:
      result.Problem = "dot took too long";
      return result;
    case TDotEnd::Cancelled:
      result.Problem = "the window was closed";
      return result;
    case TDotEnd::Exited:
      break;
  }
  if (exitCode != 0) {
    result.Problem = "dot ended with status " + std::to_string(exitCode);
    return result;
  }
  result.Ok = true;
  result.Plain = std::exchange(Text, {});
  return result;
}

}  // namespace kovira::win
