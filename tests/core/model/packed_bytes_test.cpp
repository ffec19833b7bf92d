// Numbers and texts packed and read back; a reader that meets what it cannot
// read fails for good.

#include "core/model/packed_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kovira {
namespace {

TEST(PackedBytes, NumbersAndTextsComeBackAsPacked) {
  const std::vector<std::size_t> numbers{
      0, 1, 127, 128, 300, 16383, 16384, 1u << 20, std::numeric_limits<std::size_t>::max()};
  const std::vector<std::string> texts{"", "TOM", std::string(300, 'x'), std::string("a\0b", 3)};
  std::string out;
  for (std::size_t n : numbers) PackNumber(out, n);
  for (const std::string& text : texts) PackText(out, text);
  EXPECT_GT(out.size(), numbers.size());
  TUnpacker in(out);
  for (std::size_t n : numbers) EXPECT_EQ(in.Number(std::numeric_limits<std::size_t>::max()), n);
  for (const std::string& text : texts) EXPECT_EQ(in.Text(1000), text);
  EXPECT_FALSE(in.Failed());
  EXPECT_EQ(in.Left(), 0u);
  // One byte for a number below 128, two below 16384.
  std::string small;
  PackNumber(small, 127);
  PackNumber(small, 16383);
  EXPECT_EQ(small.size(), 3u);
}

TEST(PackedBytes, WhatCannotBeReadFailsForGood) {
  std::string out;
  PackNumber(out, 300);
  PackText(out, "CAT");
  {
    TUnpacker in(out);
    EXPECT_EQ(in.Number(299), 0u);  // larger than asked for
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.Text(10), "");
    EXPECT_EQ(in.Bytes(1), "");
  }
  {
    TUnpacker in(out);
    in.Number(300);
    EXPECT_EQ(in.Text(2), "");  // longer than asked for
    EXPECT_TRUE(in.Failed());
  }
  for (std::size_t size = 0; size < out.size(); ++size) {
    TUnpacker in(std::string_view(out).substr(0, size));
    in.Number(1000);
    in.Text(10);
    EXPECT_TRUE(in.Failed()) << size;
  }
  // A number that never ends.
  const std::string endless(20, static_cast<char>(0x80));
  TUnpacker in(endless);
  EXPECT_EQ(in.Number(std::numeric_limits<std::size_t>::max()), 0u);
  EXPECT_TRUE(in.Failed());
}

}  // namespace
}  // namespace kovira
