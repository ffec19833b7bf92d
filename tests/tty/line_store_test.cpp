/*
 * Fills a line store with lines of awkward lengths and contents, reads them all back in order,
 * then clears it and uses it again.
 */
#include "tty/line_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovira {
namespace {

TEST(LineStoreTest, GivesBackEveryLineInOrderWhateverItHolds) {
  // The explicit 12 counts "nul", the zero byte, "and", the line feed and "feed"; without it the
  // string would end at the zero byte.
  std::vector<std::string> lines = {"", " > TOM IS A CAT.", std::string(127, 'a'),
                                    std::string(128, 'b'), std::string("nul\0and\nfeed", 12)};
  lines.push_back(std::string(70000, 'c'));  // longer than a block
  for (int i = 0; i < 5000; ++i) lines.push_back("line " + std::to_string(i));  // many blocks
  lines.push_back(std::string(300, 'd'));

  TLineStore store;
  for (const std::string& line : lines) store.Add(line);
  EXPECT_EQ(store.Size(), lines.size());
  EXPECT_EQ(store.Lines(), lines);

  store.Clear();
  EXPECT_EQ(store.Size(), 0u);
  EXPECT_TRUE(store.Lines().empty());
  store.Add("again");
  EXPECT_EQ(store.Lines(), std::vector<std::string>{"again"});
}

}  // namespace
}  // namespace kovira
