// The program's own Windows-1250 table against the system's converter (glibc's
// iconv): every byte, every character of the Basic Multilingual Plane, and
// malformed UTF-8 of every short shape give the same result. iconv is used
// here only, as the reference.

#include <gtest/gtest.h>
#include <iconv.h>
#include <locale.h>
#include <wctype.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/model/short_str.h"
#include "core/storage/charset.h"

namespace kovira {
namespace {

// The system's converter, writing "?" for what it cannot convert and skipping
// it: one byte from Windows-1250; from UTF-8 the sequence that the lead byte
// starts, as far as its continuation bytes go.
class TIconvReference {
 public:
  TIconvReference(const char* to, const char* from, bool fromUtf8)
      : Cd(iconv_open(to, from)), FromUtf8(fromUtf8) {}
  ~TIconvReference() {
    if (Ok()) iconv_close(Cd);
  }
  TIconvReference(const TIconvReference&) = delete;
  TIconvReference& operator=(const TIconvReference&) = delete;
  bool Ok() const { return Cd != reinterpret_cast<iconv_t>(-1); }

  std::string Convert(std::string_view text) {
    std::string out;
    iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char buffer[64];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t rc = iconv(Cd, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (rc != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) continue;
      out += '?';
      std::size_t skip = 1;
      if (FromUtf8) {
        const auto lead = static_cast<unsigned char>(*in);
        const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                                                  : 1;
        while (skip < length && skip < inLeft &&
               (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
          ++skip;
      }
      in += skip;
      inLeft -= skip;
      iconv(Cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t Cd;
  bool FromUtf8;
};

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

TEST(CharsetIconvTest, EveryByteAsTheSystemConvertsIt) {
  TIconvReference reference("UTF-8", "WINDOWS-1250", false);
  ASSERT_TRUE(reference.Ok());
  TCharsetConverter charset;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(charset.ToUtf8(byte), reference.Convert(byte)) << "byte " << b;
  }
}

TEST(CharsetIconvTest, EveryBmpCharacterAsTheSystemConvertsItAndBack) {
  TIconvReference toCp1250("WINDOWS-1250", "UTF-8", true);
  TIconvReference toUtf8("UTF-8", "WINDOWS-1250", false);
  ASSERT_TRUE(toCp1250.Ok() && toUtf8.Ok());
  TCharsetConverter charset;
  int convertible = 0;
  for (char32_t c = 0; c <= 0xFFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;  // no characters of their own
    const std::string utf8 = Utf8Of(c);
    const std::string ours = charset.FromUtf8(utf8);
    ASSERT_EQ(ours, toCp1250.Convert(utf8)) << "U+" << std::hex << static_cast<unsigned>(c);
    if (ours != "?" || c == '?') {
      ++convertible;
      ASSERT_EQ(charset.ToUtf8(ours), utf8) << "U+" << std::hex << static_cast<unsigned>(c);
      ASSERT_EQ(toUtf8.Convert(ours), utf8);
    }
  }
  EXPECT_EQ(convertible, 256 - 5);  // every code but the five unused ones
}

// Every string of up to four bytes drawn from bytes that start, continue or
// break sequences in every way (stray continuations, overlong forms,
// surrogates, leads beyond U+10FFFF, sequences cut short).
TEST(CharsetIconvTest, MalformedUtf8AsTheSystemConvertsIt) {
  TIconvReference reference("WINDOWS-1250", "UTF-8", true);
  ASSERT_TRUE(reference.Ok());
  TCharsetConverter charset;
  const std::vector<unsigned char> bytes = {0x41, 0x80, 0x8F, 0x9F, 0xA0, 0xBF, 0xC0,
                                            0xC1, 0xC2, 0xC3, 0xC5, 0xDF, 0xE0, 0xE2,
                                            0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::vector<std::string> texts = {""};
  for (int length = 1; length <= 4; ++length) {
    std::vector<std::string> longer;
    for (const std::string& t : texts)
      if (t.size() == static_cast<std::size_t>(length - 1))
        for (unsigned char b : bytes) longer.push_back(t + static_cast<char>(b));
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& text : texts) {
    std::string shown;
    for (unsigned char b : text) shown += std::to_string(b) + " ";
    ASSERT_EQ(charset.FromUtf8(text), reference.Convert(text)) << shown;
  }
}

// Every byte's capital in the typed line is the one that the system's
// converter and its C.UTF-8 case table give: the byte as a character, that
// character's capital, and back, when Windows-1250 has it; else the byte.
TEST(CharsetIconvTest, UpperCaseAsTheSystemsCaseTableAndConverterGiveIt) {
  TIconvReference toUtf8("UTF-8", "WINDOWS-1250", false);
  TIconvReference toCp1250("WINDOWS-1250", "UTF-8", true);
  ASSERT_TRUE(toUtf8.Ok() && toCp1250.Ok());
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(utf8, static_cast<locale_t>(nullptr));
  int changed = 0;
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8Char = toUtf8.Convert(byte);
    char32_t c = 0;  // the character, decoded from its UTF-8
    for (std::size_t i = 0; i < utf8Char.size(); ++i) {
      const auto u = static_cast<unsigned char>(utf8Char[i]);
      c = i == 0 ? (u < 0x80 ? u : u < 0xE0 ? u & 0x1F : u & 0x0F) : (c << 6) | (u & 0x3F);
    }
    const auto capital = static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), utf8));
    std::string expected = byte;
    if (utf8Char != "?" || b == '?') {
      const std::string back = toCp1250.Convert(Utf8Of(capital));
      if (back != "?") expected = back;
    }
    TSentence text(byte);
    text.UpperCase();
    EXPECT_EQ(text.Str(), expected) << "byte " << b;
    if (expected != byte) ++changed;
  }
  freelocale(utf8);
  EXPECT_EQ(changed, 26 + 30 + 10);  // a..z, 0xE0..0xFE but the sign, and ten more
}

}  // namespace
}  // namespace kovira
