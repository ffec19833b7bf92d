// The node table: hashing and probing, the limits, links and the flags.

#include <gtest/gtest.h>

#include <string>

#include "core/model/knowledge_base.h"

namespace kovira {
namespace {

using enum TAddOutcome;

// A name of `variant + 1` letters A followed by one byte chosen so that the
// name's character codes sum to `hash` modulo 101.
std::string NameWithHash(int hash, int variant) {
  std::string name(static_cast<std::size_t>(variant + 1), 'A');
  const int prefix = 65 * (variant + 1);
  const int last = 33 + (((hash - prefix - 33) % 101) + 101) % 101;
  name += static_cast<char>(last);
  return name;
}

class NodeTableTest : public ::testing::Test {
 protected:
  TKnowledgeBase kb;
};

TEST_F(NodeTableTest, HashIsTheByteSumModulo101) {
  EXPECT_EQ(TKnowledgeBase::NameHash("TOM"), (84 + 79 + 77) % 101);
  EXPECT_EQ(TKnowledgeBase::NameHash("\xF5\xFB"), (0xF5 + 0xFB) % 101);  // bytes count unsigned
  EXPECT_EQ(TKnowledgeBase::NameHash(""), 0);
  // The slots that the worked example of the listing relies on.
  EXPECT_EQ(kb.FindSlot("TOM"), 38);
  EXPECT_EQ(kb.FindSlot("CAT"), 14);
  EXPECT_EQ(kb.FindSlot("COLOUR"), 64);
  EXPECT_EQ(kb.FindSlot("BLACK"), 46);
}

TEST_F(NodeTableTest, HashZeroStartsAtSlotOneAndProbesWrapPastSlot101) {
  EXPECT_EQ(TKnowledgeBase::NameHash("ABG"), 0);
  EXPECT_EQ(kb.FindSlot("ABG"), 1);

  // Three names hashing to 100 fill slots 100, 101 and then 1.
  const std::string a = NameWithHash(100, 0), b = NameWithHash(100, 1), c = NameWithHash(100, 2);
  ASSERT_EQ(TKnowledgeBase::NameHash(c), 100);
  for (const std::string& name : {a, b, c}) kb.AddName(name);
  EXPECT_EQ(kb.FindSlot(a), 100);
  EXPECT_EQ(kb.FindSlot(b), 101);
  EXPECT_EQ(kb.FindSlot(c), 1);
  // A name of hash 0 now starts at slot 1, finds it taken and moves on.
  EXPECT_EQ(kb.FindSlot("ABG"), 2);
  // A fourth name of hash 100 that is not stored: the first free slot after the chain.
  EXPECT_TRUE(kb.IsFree(kb.FindSlot(NameWithHash(100, 3))));
  EXPECT_EQ(kb.FindSlot(NameWithHash(100, 3)), 2);
  EXPECT_EQ(kb.NodeCount(), 3);
}

TEST_F(NodeTableTest, CollisionChainKeepsEveryNameOnItsOwnPath) {
  std::vector<std::string> names;
  for (int v = 0; v < 6; ++v) names.push_back(NameWithHash(40, v));
  for (const std::string& name : names) kb.AddName(name);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(kb.FindSlot(names[i]), 40 + static_cast<int>(i));
  EXPECT_EQ(kb.FindSlot(NameWithHash(40, 9)), 46);
}

TEST_F(NodeTableTest, HundredthNameIsStoredAndTheNextRefused) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(kb.AddName("N" + std::to_string(i)), Added) << i;
  EXPECT_EQ(kb.NodeCount(), 100);
  EXPECT_EQ(kb.AddName("ONEMORE"), TableFull);
  EXPECT_EQ(kb.NodeCount(), 100);
  EXPECT_TRUE(kb.IsFree(kb.FindSlot("ONEMORE")));
  int free = 0;
  for (int s = 1; s <= kSlotCount; ++s) free += kb.IsFree(s) ? 1 : 0;
  EXPECT_EQ(free, 1);
}

TEST_F(NodeTableTest, NamesAreCutTo32CharactersAndComparedExactly) {
  const std::string longName(33, 'X');
  EXPECT_EQ(kb.AddName(longName), Added);
  const int slot = kb.FindSlot(longName);
  EXPECT_EQ(kb.Node(slot).Name.View(), std::string(32, 'X'));
  EXPECT_EQ(kb.FindSlot(std::string(32, 'X')), slot);
  EXPECT_EQ(kb.AddName(std::string(32, 'X')), NameTaken);
  EXPECT_TRUE(kb.IsFree(kb.FindSlot("tom")));  // case matters
  EXPECT_EQ(kb.NodeCount(), 1);
}

TEST_F(NodeTableTest, NameOfAsterisksIsNotEnteredNorCounted) {
  EXPECT_EQ(kb.AddName(std::string(32, '*')), NameUnusable);
  EXPECT_EQ(kb.NodeCount(), 0);
  EXPECT_EQ(kb.AddName(std::string(31, '*')), Added);  // shorter: an ordinary name
  EXPECT_EQ(kb.NodeCount(), 1);
}

TEST_F(NodeTableTest, FullFileTableEndsTheProbeAndReadsAsNotStored) {
  TNodeTable table;
  for (int s = 1; s <= kSlotCount; ++s)
    table[static_cast<std::size_t>(s)].Name = TName("S" + std::to_string(s));
  kb.ReplaceNodeTable(table);
  EXPECT_EQ(kb.NodeCount(), 101);
  const int slot = kb.FindSlot("MISSING");
  EXPECT_EQ(slot, 0);
  EXPECT_TRUE(kb.IsFree(slot));
  EXPECT_EQ(kb.AddName("MISSING"), TableFull);
  EXPECT_EQ(kb.NodeCount(), 101);
  EXPECT_EQ(kb.FindSlot("S7"), 7);
}

TEST_F(NodeTableTest, LinksAreNewestFirstAndEqualLinksRefused) {
  kb.AddName("TOM");
  const int tom = kb.FindSlot("TOM");
  EXPECT_EQ(kb.AddLink(tom, lkSlot, 64, 46), Added);
  // A second value for the same slot goes in front.
  EXPECT_EQ(kb.AddLink(tom, lkSlot, 64, 47), Added);
  EXPECT_EQ(kb.AddLink(tom, lkSlot, 64, 46), LinkExists);  // equal to an older link: refused
  const std::vector<TLink> expected{{lkSlot, 64, 47}, {lkSlot, 64, 46}};
  EXPECT_EQ(kb.Node(tom).Links, expected);
  // A link needs an owner among the slots 1..101.
  for (int owner : {0, kSlotCount + 1, -1})
    EXPECT_EQ(kb.AddLink(owner, lkInst, 64, 1), NoSuchOwner) << owner;
  EXPECT_TRUE(kb.Node(0).Links.empty());
}

TEST_F(NodeTableTest, ANodeHoldsAtMost255Links) {
  kb.AddName("HUB");
  const int hub = kb.FindSlot("HUB");
  for (int i = 0; i < 256; ++i)
    EXPECT_EQ(kb.AddLink(hub, lkSlot, static_cast<std::uint8_t>(i / 200 + 1),
                         static_cast<std::uint8_t>(i % 200)),
              i < 255 ? Added : TooManyLinks)
        << i;
  EXPECT_EQ(kb.Node(hub).Links.size(), 255u);
  // An equal link is refused as such even on a full node.
  EXPECT_EQ(kb.AddLink(hub, lkSlot, 1, 0), LinkExists);
}

TEST_F(NodeTableTest, ClearNetworkWorksOnlyWhileTheNetworkIsInUse) {
  kb.AddName("TOM");
  kb.AddName("CAT");
  kb.AddLink(kb.FindSlot("TOM"), lkInst, static_cast<std::uint8_t>(kb.FindSlot("CAT")), 1);
  kb.SetNetInUse(false);
  kb.ClearNetwork();
  EXPECT_EQ(kb.NodeCount(), 2);
  EXPECT_FALSE(kb.IsFree(kb.FindSlot("TOM")));

  kb.SetNetInUse(true);
  kb.ClearNetwork();
  EXPECT_FALSE(kb.IsNetInUse());
  EXPECT_EQ(kb.NodeCount(), 0);
  for (int s = 1; s <= kSlotCount; ++s) {
    EXPECT_TRUE(kb.IsFree(s));
    EXPECT_TRUE(kb.Node(s).Links.empty());
  }
}

TEST_F(NodeTableTest, TitleAndAuthorAreCutAndAlwaysMarkTheNetworkChanged) {
  kb.SetNetTitle(std::string(60, 'T'));
  EXPECT_EQ(kb.GetNetTitle(), std::string(50, 'T'));
  kb.SetNetAuthor(std::string(40, 'A'));
  EXPECT_EQ(kb.GetNetAuthor(), std::string(32, 'A'));  // what the file keeps

  kb.ClearNetChanged();
  kb.SetNetTitle(kb.GetNetTitle());  // unchanged text
  EXPECT_TRUE(kb.IsNetChanged());
  kb.ClearNetChanged();
  kb.SetNetAuthor("");
  EXPECT_TRUE(kb.IsNetChanged());
  EXPECT_EQ(kb.GetNetAuthor(), "");

  kb.ClearNetChanged();
  kb.StoreTitleAndAuthor("FROM FILE", "SOMEONE");
  EXPECT_FALSE(kb.IsNetChanged());
  EXPECT_EQ(kb.GetNetTitle(), "FROM FILE");
}

}  // namespace
}  // namespace kovira
