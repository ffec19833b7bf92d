// File names between the core's bytes (WTF-8) and UTF-16.

#include <gtest/gtest.h>

#include "core/storage/wide_names.h"

namespace kovira {
namespace {

TEST(WideNamesTest, EveryUtf16NameSurvivesTheTripToBytesAndBack) {
  const struct {
    std::u16string name;
    std::string bytes;
  } cases[] = {
      {u"", ""},
      {u"plain.kvr", "plain.kvr"},
      {u"árvíztűrő", "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91"},
      {u"Кошка", "\xD0\x9A\xD0\xBE\xD1\x88\xD0\xBA\xD0\xB0"},
      {u"\U0001F431.kvr", "\xF0\x9F\x90\xB1.kvr"},                    // a pair: one character
      {u"\uFFFF\u0800\u07FF", "\xEF\xBF\xBF\xE0\xA0\x80\xDF\xBF"},    // the edges of each length
      {std::u16string(1, char16_t(0xD83D)) + u"x", "\xED\xA0\xBDx"},  // a high surrogate alone
      {u"x" + std::u16string(1, char16_t(0xDC31)), "x\xED\xB0\xB1"},  // a low one alone
      // A low surrogate before a high one is no pair: each stays alone.
      {std::u16string{char16_t(0xDC31), char16_t(0xD83D)}, "\xED\xB0\xB1\xED\xA0\xBD"},
      {std::u16string(1, char16_t(0xDBFF)), "\xED\xAF\xBF"},  // high alone at the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemBytesFromUtf16(c.name), c.bytes) << c.bytes;
    EXPECT_EQ(Utf16FromSystemBytes(c.bytes), c.name) << c.bytes;
  }
}

TEST(WideNamesTest, BytesThatAreNoCharacterBecomeReplacementCharacters) {
  const std::u16string r(1, char16_t(0xFFFD));
  const struct {
    std::string bytes;
    std::u16string name;
  } cases[] = {
      {"a\x80z", u"a" + r + u"z"},          // a continuation byte alone
      {"\xC0\xAF", r + r},                  // overlong two bytes: neither starts
      {"\xE0\x80\xAF", r + r + r},          // overlong three bytes
      {"\xF0\x8F\xBF\xBF", r + r + r + r},  // overlong four bytes
      {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
      {"\xF5\x80", r + r},                  // a lead byte no value needs
      {"\xFF\xFE", r + r},
      {"a\xC3", u"a" + r},                 // cut short at the end
      {"\xE2\x82z", r + u"z"},             // cut short: one U+FFFD, z kept
      {"\xF0\x9F\x90", r},                 // four bytes cut after three
      {"\xF0\x9F\x90\xC3\xA1", r + u"á"},  // ... and the next start kept
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16FromSystemBytes(c.bytes), c.name) << c.bytes;
}

TEST(WideNamesTest, TwoSurrogatesWrittenAsThreeBytesEachNameTheSameFile) {
  // Not what SystemBytesFromUtf16 writes, but a name typed that way still
  // reaches the file whose UTF-16 name is the pair.
  EXPECT_EQ(Utf16FromSystemBytes("\xED\xA0\xBD\xED\xB0\xB1"), u"\U0001F431");
}

}  // namespace
}  // namespace kovira
