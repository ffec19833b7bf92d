// Conversion between the program's character set and UTF-8.

#include <gtest/gtest.h>

#include "core/storage/charset.h"

namespace kovira {
namespace {

TEST(CharsetTest, HungarianLettersRoundTrip) {
  TCharsetConverter charset;
  const std::string utf8 = "ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP árvíztűrő tükörfúrógép";
  const std::string cp1250 = charset.FromUtf8(utf8);
  EXPECT_EQ(cp1250.size(), 45u);                            // one byte per letter
  EXPECT_EQ(static_cast<unsigned char>(cp1250[6]), 0xDBu);  // Ű
  EXPECT_EQ(charset.ToUtf8(cp1250), utf8);
}

TEST(CharsetTest, WhatCannotBeConvertedBecomesAQuestionMark) {
  TCharsetConverter charset;
  const struct {
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"A€B",
       "A\x80"
       "B"},                   // the euro sign exists in the 8-bit set
      {"x漢y", "x?y"},         // no place for it
      {"a\xC3", "a?"},         // cut short at the end
      {"a\xE2\x82z", "a?z"},   // cut short before another character
      {"\xFF\xFEok", "??ok"},  // bytes that start nothing
      {"🐱!", "?!"},            // four-byte sequence
  };
  for (const auto& c : cases) EXPECT_EQ(charset.FromUtf8(c.utf8), c.expected) << c.utf8;
  EXPECT_EQ(charset.ToUtf8("\x81"), "?");  // an unused code
  EXPECT_EQ(charset.ToUtf8("plain"), "plain");
}

}  // namespace
}  // namespace kovira
