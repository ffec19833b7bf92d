#pragma once
// What a fuzz target does when a property fails: says which, and aborts, so
// that libFuzzer keeps the input and the replay test fails.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kovira::fuzz {

inline void Require(bool holds, const std::string& what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace kovira::fuzz
