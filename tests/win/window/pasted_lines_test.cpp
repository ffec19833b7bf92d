// Text pasted into the command line: one line is inserted, several are sent
// one by one and a last line without its line end stays to be typed on.

#include "win/window/logic/pasted_lines.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

struct TPasteCase {
  const wchar_t* Text;
  std::vector<std::wstring> Sent;
  std::wstring Left;
};

TEST(PastedLines, SplitsAtEveryKindOfLineEnd) {
  const TPasteCase cases[] = {
      {L"TOM IS A CAT.", {}, L"TOM IS A CAT."},
      {L"TOM IS A CAT.\r\n", {}, L"TOM IS A CAT."},  // one line loses its line end
      {L"A.\r\nB.\r\n", {L"A.", L"B."}, L""},
      {L"A.\nB.\rC.", {L"A.", L"B."}, L"C."},
      {L"A.\r\n\r\nB.\r\n", {L"A.", L"", L"B."}, L""},  // an empty line in between is sent
      {L"A.\r\nB.\r\n\r\n\r\n", {L"A.", L"B."}, L""},   // trailing empty lines are not
      {L"\r\nA.", {L""}, L"A."},
      {L"", {}, L""},
  };
  for (const TPasteCase& c : cases) {
    const TPastedText pasted = SplitPastedText(c.Text);
    EXPECT_EQ(pasted.Sent, c.Sent) << testing::PrintToString(std::wstring(c.Text));
    EXPECT_EQ(pasted.Left, c.Left) << testing::PrintToString(std::wstring(c.Text));
  }
}

}  // namespace
}  // namespace kovira::win
