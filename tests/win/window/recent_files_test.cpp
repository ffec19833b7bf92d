// The recent networks' list.

#include "win/window/logic/recent_files.h"

#include <gtest/gtest.h>

#include <cctype>

namespace kovira::win {
namespace {

// The sizes are compared first, since std::equal reads as many characters from b as a has. The
// casts are needed because tolower is undefined for negative values other than EOF.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

TEST(RecentFiles, AFileComesFirstOnceAndTheOldestDropsOff) {
  std::vector<std::string> files;
  // Nine files go into a list of eight: n9 is in front, n1 has dropped off and n2 is last.
  for (int i = 1; i <= 9; ++i)
    files = WithRecentFile(files, "C:\\n" + std::to_string(i) + ".kvr", SameIgnoringCase);
  ASSERT_EQ(files.size(), kRecentLimit);
  EXPECT_EQ(files.front(), "C:\\n9.kvr");
  EXPECT_EQ(files.back(), "C:\\n2.kvr");
  // Equal but for case, so it moves to the front without adding an entry.
  files = WithRecentFile(files, "c:\\N5.KVR", SameIgnoringCase);
  EXPECT_EQ(files.front(), "c:\\N5.KVR");  // kept as last given
  EXPECT_EQ(std::count_if(files.begin(), files.end(),
                          [](const std::string& f) { return SameIgnoringCase(f, "C:\\n5.kvr"); }),
            1);
  EXPECT_EQ(files.size(), kRecentLimit);
}

TEST(RecentFiles, AHandEditedListIsMadeUsable) {
  // The empty name and the second spelling of a.kvr are dropped before the list is cut to its
  // limit.
  std::vector<std::string> kept{"", "a.kvr", "A.KVR", "b.kvr"};
  for (int i = 0; i < 20; ++i) kept.push_back(std::to_string(i) + ".kvr");
  const std::vector<std::string> files = UsableRecentFiles(kept, SameIgnoringCase);
  ASSERT_EQ(files.size(), kRecentLimit);
  EXPECT_EQ(files[0], "a.kvr");
  EXPECT_EQ(files[1], "b.kvr");
  EXPECT_EQ(WithoutRecentFile(files, "B.kvr", SameIgnoringCase).size(), kRecentLimit - 1);
}

TEST(RecentFiles, ANamesAmpersandIsNoAccessKey) {
  // Index 0 is shown as 1, its single ampersand marking the access key; the one in the name is
  // doubled to appear as itself.
  EXPECT_EQ(RecentItemCaption(0, L"C:\\Tom & Jerry.kvr"), L"&1 C:\\Tom && Jerry.kvr");
  EXPECT_EQ(RecentItemCaption(7, L"x"), L"&8 x");
}

}  // namespace
}  // namespace kovira::win
