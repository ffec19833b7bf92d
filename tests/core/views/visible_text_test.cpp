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

}  // namespace
}  // namespace kovira
