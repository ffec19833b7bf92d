// The plain-text listing of the node table.

#include "core/views/network_listing.h"

#include <gtest/gtest.h>

#include "support/network_samples.h"

namespace kovira {
namespace {

using test::Put;

class NetworkListing : public testing::Test {
 protected:
  TKnowledgeBase Kb;

  std::vector<std::string> Listing() const {
    std::vector<std::string> lines;
    ListNetwork(Kb, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
  }
};

TEST_F(NetworkListing, AClearedNetworkListsEverySlotAsEmpty) {
  const std::vector<std::string> lines = Listing();
  ASSERT_EQ(lines.size(), 101u);
  for (int n = 1; n <= 101; ++n)
    EXPECT_EQ(lines[static_cast<std::size_t>(n - 1)], std::to_string(n) + ".  Empty, Links : nil");
}

// TOM IS A CAT. then TOM'S COLOUR IS BLACK. on a cleared network.
TEST_F(NetworkListing, TheCatExample) {
  const int tom = Put(Kb, "TOM"), cat = Put(Kb, "CAT");
  Kb.AddLink(tom, lkInst, static_cast<std::uint8_t>(cat), 1);
  const int colour = Put(Kb, "COLOUR"), black = Put(Kb, "BLACK");
  Kb.AddLink(tom, lkSlot, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(black));
  ASSERT_EQ(tom, 38);
  ASSERT_EQ(cat, 14);
  ASSERT_EQ(colour, 64);
  ASSERT_EQ(black, 46);

  const std::vector<std::string> lines = Listing();
  ASSERT_EQ(lines.size(), 102u);
  auto line = [&](int number) { return lines[static_cast<std::size_t>(number - 1)]; };
  EXPECT_EQ(line(14), "14. CAT, Links : nil");
  EXPECT_EQ(line(38), "38. TOM -> Slot, Slot : 64, Fill : 46");
  EXPECT_EQ(line(39), " -> Inst, Slot : 14, Fill : 1, Link : nil");
  EXPECT_EQ(line(40), "39.  Empty, Links : nil");
  EXPECT_EQ(line(47), "46. BLACK, Links : nil");
  EXPECT_EQ(line(65), "64. COLOUR, Links : nil");
  EXPECT_EQ(line(1), "1.  Empty, Links : nil");
  EXPECT_EQ(line(102), "101.  Empty, Links : nil");
}

TEST_F(NetworkListing, EveryFurtherLinkHasALineOfItsOwnNewestFirst) {
  const int a = Put(Kb, "A"), b = Put(Kb, "Z");
  Kb.AddLink(a, lkInst, static_cast<std::uint8_t>(b), 1);
  Kb.AddLink(a, lkSubc, static_cast<std::uint8_t>(b), 1);
  Kb.AddLink(a, lkSlot, static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a));
  const std::vector<std::string> lines = Listing();
  ASSERT_EQ(lines.size(), 103u);
  const auto at = static_cast<std::size_t>(a - 1);
  EXPECT_EQ(lines[at], std::to_string(a) + ". A -> Slot, Slot : " + std::to_string(b) +
                           ", Fill : " + std::to_string(a));
  EXPECT_EQ(lines[at + 1], " -> Subc, Slot : " + std::to_string(b) + ", Fill : 1");
  EXPECT_EQ(lines[at + 2], " -> Inst, Slot : " + std::to_string(b) + ", Fill : 1, Link : nil");
  EXPECT_EQ(lines[at + 3], std::to_string(a + 1) + ".  Empty, Links : nil");
}

// Tables that only a file or a fault could make are listed as they stand.
TEST_F(NetworkListing, OddSlotsAreListedAsStored) {
  TNodeTable table = Kb.NodeTable();
  table[5].Links = {TLink{7, 0, 255}};  // a free slot with a link of no known kind
  table[6].Name = TName("");
  Kb.ReplaceNodeTable(table);
  const std::vector<std::string> lines = Listing();
  EXPECT_EQ(lines[4], "5.  Empty -> Slot : 0, Fill : 255, Link : nil");
  EXPECT_EQ(lines[5], "6. , Links : nil");
}

// A name from a crafted file that holds a line end or ESC starts no line of
// its own: each control character is listed as "?".
TEST_F(NetworkListing, ControlCharactersInANameAreShownAsQuestionMarks) {
  const int fake = Put(Kb, "TOM\r\n2. FAKE");
  const int escape = Put(Kb,
                         "\x1b[2J\x07"
                         "BELL\x7f");
  const std::vector<std::string> lines = Listing();
  ASSERT_EQ(lines.size(), 101u);
  const auto line = [&](int slot) { return lines[static_cast<std::size_t>(slot - 1)]; };
  EXPECT_EQ(line(fake), std::to_string(fake) + ". TOM??2. FAKE, Links : nil");
  EXPECT_EQ(line(escape), std::to_string(escape) + ". ?[2J?BELL?, Links : nil");
}

}  // namespace
}  // namespace kovira
