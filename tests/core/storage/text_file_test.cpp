// Text files written for people: UTF-8 lines ended by CR LF, in which only
// the program's own line ends start a line.

#include "core/storage/text_file.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace kovira {
namespace {

TEST(TextFile, LinesAreUtf8WithCrLfAndTheirControlCharactersAreShownAsQuestionMarks) {
  test::TScratchFolder scratch;
  ASSERT_FALSE(scratch.Path.empty());
  const std::string file = scratch.File("history.txt");
  WriteTextFile(TFilePath(file), {" > TOM IS A CAT.", "I don't know TOM\r\nYES",
                                  "\x1b]0;owned\x07\x7f", "\xc1RV\xcdZ", ""});
  EXPECT_EQ(
      test::ReadBytes(file),
      " > TOM IS A CAT.\r\nI don't know TOM??YES\r\n?]0;owned??\r\n\xc3\x81RV\xc3\x8dZ\r\n\r\n");
}

}  // namespace
}  // namespace kovira
