// The settings file's text, as a person may have left it.

#include "win/window/logic/ini_text.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

// Parse gets a byte order mark, mixed line ends, padded names and lines that are neither key nor
// header, and the lookups show what survives. A key standing before the first header is found
// under the empty section name.
TEST(IniText, ReadsAFileEditedByHand) {
  const TIniText ini = TIniText::Parse(
      "\xEF\xBB\xBF; kept by Kovira\n"
      "top=before any section\r\n"
      "  [ Zoom ]  \r\n"
      "  history = 150  \r\n"
      "History=200\r\n"  // the first of two equal keys counts
      "no equals sign here\r\n"
      "=no key\r\n"
      "# a comment\n"
      "[Recent]\n"
      "1=\"  C:\\spaced name .kvr\"\n"
      "2=C:\\a=b.kvr\n"
      "[broken\n"
      "3=still in Recent\n");
  EXPECT_EQ(ini.Get("", "top"), "before any section");
  EXPECT_EQ(ini.Get("zoom", "HISTORY"), "150");
  // Quotes shield the two leading spaces from the trimming that "history = 150" goes through.
  EXPECT_EQ(ini.Get("Recent", "1"), "  C:\\spaced name .kvr");
  // Only the first equals sign divides key from value, so the one in the path stays.
  EXPECT_EQ(ini.Get("Recent", "2"), "C:\\a=b.kvr");
  // A header without its closing bracket opens no section, so Recent is still the current one.
  EXPECT_EQ(ini.Get("Recent", "3"), "still in Recent");
  EXPECT_EQ(ini.Get("Zoom", "missing"), std::nullopt);
  EXPECT_EQ(ini.Get("Missing", "history"), std::nullopt);
}

TEST(IniText, WritesWhatItReadsBack) {
  TIniText ini;
  ini.Set("Recent", "1", "C:\\Állatok\\tom.kvr");
  ini.Set("Recent", "2", " leading and trailing ");
  ini.Set("Recent", "3", "\"quoted\"");
  // An empty value must read back as an empty string, not as the nullopt of a missing key.
  ini.Set("Recent", "4", "");
  ini.Set("Zoom", "history", "125");
  ini.Set("zoom", "HISTORY", "150");  // the same key
  const std::string text = ini.Text();
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  const TIniText back = TIniText::Parse(text);
  EXPECT_EQ(back.Get("Recent", "1"), "C:\\Állatok\\tom.kvr");
  EXPECT_EQ(back.Get("Recent", "2"), " leading and trailing ");
  EXPECT_EQ(back.Get("Recent", "3"), "\"quoted\"");
  EXPECT_EQ(back.Get("Recent", "4"), "");
  EXPECT_EQ(back.Get("Zoom", "history"), "150");
  EXPECT_EQ(back.Entries("Recent").size(), 4u);
}

TEST(IniText, AValueThatWouldBreakALineIsNotKept) {
  TIniText ini;
  // Written out as it stands, this value would end its line and start a Zoom section with
  // history=400.
  ini.Set("Recent", "1", "C:\\a.kvr\r\n[Zoom]\r\nhistory=400");
  ini.Set("Recent", "2", "fine");
  const TIniText back = TIniText::Parse(ini.Text());
  EXPECT_EQ(back.Get("Recent", "1"), std::nullopt);
  EXPECT_EQ(back.Get("Zoom", "history"), std::nullopt);
  EXPECT_EQ(back.Get("Recent", "2"), "fine");
}

TEST(IniText, RemovingASectionKeepsTheOthers) {
  TIniText ini = TIniText::Parse("[Recent]\n1=a\n2=b\n[Zoom]\nhistory=90\n");
  // The name matches in another case. Recent is then built anew, so 2=b must not come back with
  // it.
  ini.RemoveSection("recent");
  ini.Set("Recent", "1", "c");
  const TIniText back = TIniText::Parse(ini.Text());
  EXPECT_EQ(back.Entries("Recent").size(), 1u);
  EXPECT_EQ(back.Get("Recent", "1"), "c");
  EXPECT_EQ(back.Get("Zoom", "history"), "90");
}

}  // namespace
}  // namespace kovira::win
