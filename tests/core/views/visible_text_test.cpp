// Text from outside shown on a terminal: control characters become "?",
// letters of any script stay.

#include "core/views/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kovira {
namespace {

TEST(VisibleTextTest, ShowsEveryControlCharacterAsAQuestionMarkAndNothingElse) {
  struct TCase {
    std::string Text;
    std::string Shown;
  };
  const TCase cases[] = {
      {"", ""},
      {"TOM IS A CAT.", "TOM IS A CAT."},
      {"\x1b]0;PWNED\x07", "?]0;PWNED?"},         // retitles a terminal
      {"CAT\x1b[2J", "CAT?[2J"},                  // clears it
      {"Zoo\r\rnotes.txt\r", "Zoo??notes.txt?"},  // CR
      {"a\nError: forged", "a?Error: forged"},    // LF
      {std::string("\0\t\x1f\x7f", 4), "????"},   // NUL, tab, the last C0, DEL
      {"\xc2\x9b"
       "2J",
       "?2J"},                     // C1 CSI, two bytes in UTF-8
      {"\xc2\x80\xc2\x9f", "??"},  // the first and last C1
      {"\xc3\x81RV\xc3\x8dZ \xe2\x82\xac \xc2\xa0", "\xc3\x81RV\xc3\x8dZ \xe2\x82\xac \xc2\xa0"},
      {"\xc2", "\xc2"},  // a lone lead byte is no control character
  };
  for (const TCase& c : cases) EXPECT_EQ(VisibleText(c.Text), c.Shown) << c.Shown;
}

TEST(VisibleTextTest, FindsAControlCharacterAtEveryPlaceOfTextsOfEveryLength) {
  // Text is searched eight bytes at a time and its last bytes as the last
  // eight: every place of every length up to three words is tried.
  const std::string controls[] = {"\x1b", "\r",   "\n",      std::string(1, '\0'),
                                  "\x1f", "\x7f", "\xc2\x85"};
  for (std::size_t length = 1; length <= 24; ++length) {
    const std::string letters(length, '\xe1');  // bytes at or above 0x80 that are no control
    EXPECT_EQ(VisibleText(letters), letters);
    for (std::size_t at = 0; at < length; ++at)
      for (const std::string& control : controls) {
        std::string text(length, 'a');
        text.replace(at, 1, control);
        std::string shown(length, 'a');
        shown[at] = '?';
        EXPECT_EQ(VisibleText(text), shown) << "length " << length << ", at " << at;
      }
  }
}

}  // namespace
}  // namespace kovira
