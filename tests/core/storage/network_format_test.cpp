// The bytes of a network file: what the writer produces, and which files the
// reader takes or refuses.

#include "core/storage/network_format.h"

#include "core/storage/network_file.h"

#include <gtest/gtest.h>

#include <random>

#include "support/memory_file_system.h"
#include "support/network_samples.h"
#include "support/reply_text.h"
#include "support/table_invariants.h"

namespace kovira {
namespace {

using test::Put;

// Checks the encoder and decoder against byte strings that TFileBytes assembles independently, so
// an error made alike on both sides still shows. The fixture holds one small network twice, as
// calls on Kb and as the bytes expected from it; the damage tests start from those bytes, alter or
// cut them and decode the result. LoadChecked takes such bytes through LoadNetwork and an
// in-memory file system into a network that is already filled, and compares its state before and
// after a refusal. It is declared here because tests above its definition call it.
bool LoadChecked(const std::string& bytes, const std::string& what);

// A file written field by field from the published layout.
struct TFileBytes {
  std::string Bytes = std::string(kHeaderSize, '\0');

  // Low byte first: 258 is stored as 2, then 1. The value must lie in 0 to 65535 to fit the two
  // bytes.
  void Word(std::size_t at, int value) {
    Bytes[at] = static_cast<char>(value & 0xFF);
    Bytes[at + 1] = static_cast<char>(value >> 8);
  }
  // A length byte followed by the characters. The rest of the field keeps the zeros it was created
  // with, and the text must fit its field because nothing here stops it from running into the next
  // one.
  void Text(std::size_t at, std::string_view text) {
    Bytes[at] = static_cast<char>(text.size());
    Bytes.replace(at + 1, text.size(), text);
  }
  // The signature counts in the length byte of the first field, so author "Bob" gives length 6.
  // Both totals are taken as given, which lets a test announce numbers that disagree with the
  // records that follow.
  TFileBytes(std::string_view author, std::string_view title, int maxLink, int maxNode) {
    Text(0, std::string("KVR") + std::string(author));
    Text(36, title);
    Word(88, maxLink);
    Word(90, maxNode);
  }
  // Appends one record of 38 bytes: the name field at 0 to 32, the link count at 33, then two
  // words at 34 and 36. The count is not compared with the links, so the caller must append that
  // many with Link before the next Node.
  void Node(std::string_view name, int linkCount, int firstLink, int slot) {
    // Taken before the append, since the offsets below count from the start of the new record.
    const std::size_t at = Bytes.size();
    Bytes.append(kNodeRecordSize, '\0');
    Text(at, name);
    Bytes[at + 33] = static_cast<char>(linkCount);
    Word(at + 34, firstLink);
    Word(at + 36, slot);
  }
  void Link(int kind, int slot, int fill) {
    Bytes += static_cast<char>(kind);
    Bytes += static_cast<char>(slot);
    Bytes += static_cast<char>(fill);
  }
};

class NetworkFormat : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts with an untouched network.
  TKnowledgeBase Kb;

  // "ACI" hashes to slot 3, "AL" to slot 40.
  void BuildThreeLinks() {
    // A failed ASSERT leaves only this helper and not the test that called it. The slots are
    // checked because the links below use them as plain numbers.
    ASSERT_EQ(Put(Kb, "ACI"), 3);
    ASSERT_EQ(Put(Kb, "AL"), 40);
    Kb.AddLink(3, lkInst, 40, 1);
    Kb.AddLink(3, lkSlot, 40, 3);  // newest: listed first
    Kb.AddLink(40, lkSubc, 3, 1);
    Kb.SetNetTitle("Two nodes");
    Kb.SetNetAuthor("Ann");
  }
  // The bytes BuildThreeLinks must encode to. The slot link comes before the instance link,
  // although it was added later. The first-link word of "AL" is that of "ACI" plus its two links:
  // 5 + 2 = 7.
  static std::string ThreeLinksFile() {
    TFileBytes file("Ann", "Two nodes", 3, 2);
    file.Node("ACI", 2, 5, 3);
    file.Link(lkSlot, 40, 3);
    file.Link(lkInst, 40, 1);
    file.Node("AL", 1, 7, 40);
    file.Link(lkSubc, 3, 1);
    return file.Bytes;
  }
};

TEST_F(NetworkFormat, EmptyNetworkIsTheHeaderAlone) {
  Kb.SetNetTitle("Nothing yet");
  Kb.SetNetAuthor("Bob");
  const TEncodedNetwork file = EncodeNetwork(Kb);
  ASSERT_TRUE(file.Ok);
  EXPECT_EQ(file.Bytes.size(), 92u);
  EXPECT_EQ(file.Bytes, TFileBytes("Bob", "Nothing yet", 0, 0).Bytes);
  EXPECT_EQ(file.Nodes, 0);
  EXPECT_EQ(file.Links, 0);
}

TEST_F(NetworkFormat, NodesInSlotOrderEachFollowedByItsLinksHeadFirst) {
  BuildThreeLinks();
  const TEncodedNetwork file = EncodeNetwork(Kb);
  ASSERT_TRUE(file.Ok);
  // 92 for the header, 2 * 38 for the nodes and 3 * 3 for the links make 177.
  EXPECT_EQ(file.Bytes.size(), 177u);
  EXPECT_EQ(file.Bytes, ThreeLinksFile());
  EXPECT_EQ(file.Nodes, 2);
  EXPECT_EQ(file.Links, 3);
}

// The first field has 36 bytes: one for the length, three for the signature and 32 for the author.
// Of 35 characters the last three are therefore lost, while a title of 50 survives whole.
TEST_F(NetworkFormat, AuthorSharesItsFieldWithTheSignature) {
  const std::string author35(35, 'W');
  Kb.SetNetAuthor(author35);
  Kb.SetNetTitle(std::string(50, 'T'));
  const TEncodedNetwork file = EncodeNetwork(Kb);
  EXPECT_EQ(file.Bytes, TFileBytes(author35.substr(0, 32), std::string(50, 'T'), 0, 0).Bytes);
  const TDecodedNetwork back = DecodeNetwork(file.Bytes);
  EXPECT_EQ(back.Author, author35.substr(0, 32));
  EXPECT_EQ(back.Title, std::string(50, 'T'));
}

TEST_F(NetworkFormat, SpareCharactersOfAShortenedNameAreWrittenAsZeros) {
  TNodeTable table = Kb.NodeTable();
  TName name("ABCDEF");
  name.DropLast(3);  // "ABC" still holds "DEF" behind its length
  // For a name not yet stored, FindSlot gives the free slot where it belongs, so the entry can be
  // placed by hand without breaking the probe order.
  table[static_cast<std::size_t>(Kb.FindSlot("ABC"))].Name = name;
  Kb.ReplaceNodeTable(table);
  const std::string bytes = EncodeNetwork(Kb).Bytes;
  // The + 1 steps over the length byte. The explicit 6 is needed because a plain literal would end
  // at its first zero.
  EXPECT_EQ(bytes.substr(kHeaderSize + 1, 6), std::string("ABC\0\0\0", 6));
}

TEST_F(NetworkFormat, RandomNetworksComeBackWithTheSameSlotsAndListOrders) {
  // The fixed seed lets a failing round be repeated.
  std::mt19937 rng(20261214);
  for (int round = 0; round < 200; ++round) {
    TKnowledgeBase kb;
    test::FillRandomNetwork(kb, rng);
    const TEncodedNetwork file = EncodeNetwork(kb);
    ASSERT_TRUE(file.Ok);
    const TDecodedNetwork back = DecodeNetwork(file.Bytes);
    ASSERT_EQ(back.Status, TDecodeStatus::Loaded) << back.Reason;
    ASSERT_TRUE(test::SameNodeTable(back.Table, kb.NodeTable())) << "round " << round;
    EXPECT_EQ(back.Title, kb.GetNetTitle());
    EXPECT_EQ(back.Author, kb.GetNetAuthor());
    EXPECT_EQ(back.MaxNode, kb.NodeCount());
    // The total announced in the header must equal the number of links the decoder counted itself.
    EXPECT_EQ(back.MaxLink, back.LCount);
  }
}

TEST_F(NetworkFormat, FilesTheOlderProgramCouldWriteStillLoad) {
  TFileBytes file("", "", 1, 2);
  file.Node("", 0, 0, 1);  // an empty name hashes to slot 1
  file.Node(std::string(32, 'Q'), 1, 5, TKnowledgeBase::NameHash(std::string(32, 'Q')));
  // The first node has no links, so the second record starts right behind it and this is its
  // length byte.
  file.Bytes[kHeaderSize + kNodeRecordSize] = 40;  // a length beyond the field: cut to 32
  file.Link(lkSlot, 77, 99);                       // slots 77 and 99 hold no name
  const TDecodedNetwork net = DecodeNetwork(file.Bytes);
  ASSERT_EQ(net.Status, TDecodeStatus::Loaded) << net.Reason;
  EXPECT_EQ(net.Table[1].Name.Length(), 0u);
  EXPECT_EQ(net.Table[static_cast<std::size_t>(TKnowledgeBase::NameHash(std::string(32, 'Q')))]
                .Name.View(),
            std::string(32, 'Q'));
}

TEST_F(NetworkFormat, AFileThatFillsAllSlotsLoads) {
  // A name of one character of code c hashes to c mod 101: codes 102..201
  // fill slots 1..100; a second name with hash 100 goes on to slot 101.
  TFileBytes file("", "", 0, 101);
  // Codes above 127 are negative where char is signed, so these slots come out right only if the
  // hash reads characters as unsigned.
  for (int code = 102; code <= 201; ++code)
    file.Node(std::string(1, static_cast<char>(code)), 0, 0, code - 101);
  // 50 + 151 = 201, and 201 mod 101 = 100, which code 201 already occupies.
  file.Node(std::string{static_cast<char>(50), static_cast<char>(151)}, 0, 0, 101);
  const TDecodedNetwork net = DecodeNetwork(file.Bytes);
  ASSERT_EQ(net.Status, TDecodeStatus::Loaded) << net.Reason;
  Kb.ReplaceNodeTable(net.Table);
  EXPECT_EQ(Kb.NodeCount(), 101);
  EXPECT_EQ(test::TableInvariantViolation(Kb), "");
  // With no free slot left to end the probing, the search for an absent name must still stop, and
  // it answers 0.
  EXPECT_EQ(Kb.FindSlot("NOT THERE"), 0);
}

TEST_F(NetworkFormat, TrailingBytesAreIgnored) {
  // The header announces two nodes, so reading ends after byte 177 and the four added bytes are
  // not looked at.
  const TDecodedNetwork net = DecodeNetwork(ThreeLinksFile() + "junk");
  EXPECT_EQ(net.Status, TDecodeStatus::Loaded) << net.Reason;
}

struct TDamage {
  const char* What;
  // Edits a new copy of the ThreeLinksFile bytes in place.
  std::function<void(std::string&)> Apply;
  TDecodeStatus Status;
  // Empty for a status other than Damaged.
  const char* Reason;
};

TEST_F(NetworkFormat, DamagedFilesAreRefusedWithTheReason) {
  // The inner lambda copies at and value, because it runs long after this call has returned.
  auto set = [](std::size_t at, int value) {
    return [=](std::string& b) { b[at] = static_cast<char>(value); };
  };
  // Offsets 92, 130 and 136: the first node has two links of three bytes each, so the second node
  // starts 6 bytes after link1.
  const std::size_t node1 = kHeaderSize, link1 = node1 + kNodeRecordSize, node2 = link1 + 6;
  // Setting only the high byte of a word keeps its low byte: MaxNode 2 becomes 256 + 2 = 258 and
  // slot 40 becomes 256 + 40 = 296. Such cases fail if the reader looks at one byte only.
  const std::vector<TDamage> cases = {
      {"too short", [](std::string& b) { b.resize(91); }, TDecodeStatus::ShortHeader, ""},
      {"bad signature", set(3, 'X'), TDecodeStatus::BadSignature, ""},
      {"signature cut by the length", set(0, 2), TDecodeStatus::BadSignature, ""},
      {"ends in a node record", [&](std::string& b) { b.resize(node1 + 20); },
       TDecodeStatus::Damaged, "It ends inside node record 1."},
      {"ends in a link record", [&](std::string& b) { b.resize(link1 + 4); },
       TDecodeStatus::Damaged, "It ends inside the links of node record 1."},
      {"MaxNode 102", set(90, 102), TDecodeStatus::Damaged,
       "It announces 102 nodes; a network has at most 101."},
      {"MaxNode above 255", set(91, 1), TDecodeStatus::Damaged,
       "It announces 258 nodes; a network has at most 101."},
      {"slot 0", set(node1 + 36, 0), TDecodeStatus::Damaged,
       "Node record 1 names slot 0; slots are 1 to 101."},
      {"slot 102", set(node2 + 36, 102), TDecodeStatus::Damaged,
       "Node record 2 names slot 102; slots are 1 to 101."},
      {"slot above 255", set(node2 + 37, 1), TDecodeStatus::Damaged,
       "Node record 2 names slot 296; slots are 1 to 101."},
      {"slot named twice", set(node2 + 36, 3), TDecodeStatus::Damaged,
       "Node record 2 names slot 3 again."},
      {"kind 3", set(link1, 3), TDecodeStatus::Damaged,
       "Link 1 of node record 1 has the unknown kind 3."},
      {"link slot 0", set(link1 + 4, 0), TDecodeStatus::Damaged,
       "Link 2 of node record 1 points to slot 0; slots are 1 to 101."},
      {"link slot 102", set(node2 + 38 + 1, 102), TDecodeStatus::Damaged,
       "Link 1 of node record 2 points to slot 102; slots are 1 to 101."},
      {"slot link fill 200", set(link1 + 2, 200), TDecodeStatus::Damaged,
       "Link 1 of node record 1 has the filler 200; slots are 1 to 101."},
      {"slot link fill 0", set(link1 + 2, 0), TDecodeStatus::Damaged,
       "Link 1 of node record 1 has the filler 0; slots are 1 to 101."},
      {"the same link twice", [&](std::string& b) { b.replace(link1 + 3, 3, b.substr(link1, 3)); },
       TDecodeStatus::Damaged, "Node record 1 holds the same link twice."},
      {"the name of a free slot",
       [&](std::string& b) { b.replace(node1, 33, "\x20" + std::string(32, '*')); },
       TDecodeStatus::Damaged, "Node record 1 holds the name of a free slot."},
      {"a name off its probe path", set(node2 + 36, 41), TDecodeStatus::Damaged,
       "The name in slot 41 is not where its hash places it."},
      {"a name stored twice",
       [&](std::string& b) {
         // Copies the length byte and "ACI" over "AL". Slot 4 follows the occupied home slot 3, so
         // the name lies on its probe path and only the duplicate is left to complain about.
         b.replace(node2, 4, b.substr(node1, 4));
         b[node2 + 36] = 4;
       },
       TDecodeStatus::Damaged, "Slots 3 and 4 hold the same name."},
  };
  for (const TDamage& damage : cases) {
    std::string bytes = ThreeLinksFile();
    damage.Apply(bytes);
    const TDecodedNetwork net = DecodeNetwork(bytes);
    EXPECT_EQ(net.Status, damage.Status) << damage.What;
    EXPECT_EQ(net.Reason, damage.Reason) << damage.What;
    // The same bytes must also be refused by the full load, with the network in memory unchanged.
    EXPECT_FALSE(LoadChecked(bytes, damage.What));
  }
}

TEST_F(NetworkFormat, AMaxLinkThatDisagreesStillLoads) {
  std::string bytes = ThreeLinksFile();
  // Only the low byte of MaxLink changes, from 3 to 9. The announced total is reported as read,
  // while LCount holds the links really found.
  bytes[88] = 9;
  const TDecodedNetwork net = DecodeNetwork(bytes);
  ASSERT_EQ(net.Status, TDecodeStatus::Loaded);
  EXPECT_EQ(net.MaxLink, 9);
  EXPECT_EQ(net.LCount, 3);
}

// Loads the bytes into a network that already holds something: a refused file
// must leave every part of it as it was, a loaded one must give a sound table.
// Answers whether the file loaded.
bool LoadChecked(const std::string& bytes, const std::string& what) {
  test::TMemoryFileSystem fs;
  const std::string file = test::kMemoryRoot + "f.kvr";
  fs.Files[file].Data = bytes;
  TKnowledgeBase kb;
  kb.AddName("REX");
  // REX is linked to itself, so the network to be preserved has a link as well as a name.
  kb.AddLink(kb.FindSlot("REX"), lkInst, static_cast<std::uint8_t>(kb.FindSlot("REX")), 1);
  kb.SetNetTitle("Before");
  kb.SetNetInUse(true);
  // Must come after the whole setup, or the comparison below would differ even when the load
  // changed nothing.
  const test::TNetState before(kb);
  TReply reply;
  if (!LoadNetwork(kb, TFilePath(file), reply, fs)) {
    EXPECT_TRUE(test::TNetState(kb) == before) << what;
    // A refusal says exactly one thing, an error, and adds no reply lines.
    EXPECT_TRUE(reply.Lines().empty()) << what;
    EXPECT_EQ(test::Errors(reply).size(), 1u) << what;
    EXPECT_EQ(reply.Said().size(), 1u) << what;
    return false;
  }
  EXPECT_EQ(test::TableInvariantViolation(kb), "") << what;
  EXPECT_LE(kb.GetNetTitle().size(), 50u) << what;
  EXPECT_LE(kb.GetNetAuthor().size(), 32u) << what;
  return true;
}

TEST_F(NetworkFormat, DamagedFilesChangeNothingInMemory) {
  std::string bytes = ThreeLinksFile();
  bytes[kHeaderSize + 36] = 102;
  EXPECT_FALSE(LoadChecked(bytes, "slot 102"));
  // The undamaged bytes must load, which shows that the refusal above comes from the changed slot
  // and not from the helper.
  EXPECT_TRUE(LoadChecked(ThreeLinksFile(), "sound"));
}

TEST_F(NetworkFormat, EveryTruncationIsRefused) {
  const std::string whole = ThreeLinksFile();
  // Stops at one byte less than the whole. A cut at 92 leaves a complete header, but that header
  // still announces two nodes.
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_FALSE(LoadChecked(whole.substr(0, size), "cut to " + std::to_string(size)));
}

TEST_F(NetworkFormat, EverySingleByteChangeIsRefusedOrKeepsTheInvariants) {
  const std::string whole = ThreeLinksFile();
  int refused = 0, loaded = 0;
  for (std::size_t at = 0; at < whole.size(); ++at)
    for (int value = 0; value < 256; ++value) {
      // The cast is needed because a char of 128 or more may be negative and would then never
      // equal value.
      if (static_cast<unsigned char>(whole[at]) == value) continue;
      std::string bytes = whole;
      bytes[at] = static_cast<char>(value);
      (LoadChecked(bytes, "byte " + std::to_string(at) + " = " + std::to_string(value))
           ? loaded
           : refused)++;
    }
  // Both outcomes happen: spare bytes may change freely, structure may not.
  EXPECT_GT(refused, 0);
  EXPECT_GT(loaded, 0);
}

TEST_F(NetworkFormat, ANodeTakesAtMost255LinksAndTheyAllSurvive) {
  const int hub = Put(Kb, "HUB");
  // 101 targets with three fillers each offer 303 different links, more than enough. Three per
  // target reach 255 at target 85, and from then on the inner condition keeps the loop from adding
  // more.
  for (int n = 1; n <= 101; ++n)
    for (int fill = 1; fill <= 3 && Kb.Node(hub).Links.size() < 255; ++fill)
      ASSERT_EQ(
          Kb.AddLink(hub, lkSlot, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(fill)),
          TAddOutcome::Added);
  ASSERT_EQ(Kb.Node(hub).Links.size(), 255u);
  // Target 101 with filler 4 has not been used, so the refusal is due to the count and not to a
  // duplicate.
  EXPECT_EQ(Kb.AddLink(hub, lkSlot, 101, 4), TAddOutcome::TooManyLinks);
  EXPECT_EQ(Kb.Node(hub).Links.size(), 255u);
  const TEncodedNetwork file = EncodeNetwork(Kb);
  ASSERT_TRUE(file.Ok);
  // 255 is the most the single count byte can hold; read as a signed char it would be -1.
  EXPECT_EQ(static_cast<unsigned char>(file.Bytes[kHeaderSize + 33]), 255);
  const TDecodedNetwork back = DecodeNetwork(file.Bytes);
  ASSERT_EQ(back.Status, TDecodeStatus::Loaded) << back.Reason;
  EXPECT_EQ(back.Table[static_cast<std::size_t>(hub)].Links, Kb.Node(hub).Links);
}

TEST_F(NetworkFormat, ANodeWithMoreThan255LinksIsNotWritten) {
  // AddLink stops at 255, so the list of 256 is built in a copy of the table and put in whole.
  TNodeTable table = Kb.NodeTable();
  const int owner = Kb.FindSlot("HUB");
  table[static_cast<std::size_t>(owner)].Name = TName("HUB");
  for (int i = 0; i < 256; ++i)
    table[static_cast<std::size_t>(owner)].Links.push_back(
        TLink{lkSlot, static_cast<std::uint8_t>(owner), static_cast<std::uint8_t>(i % 101 + 1)});
  Kb.ReplaceNodeTable(table);
  const TEncodedNetwork file = EncodeNetwork(Kb);
  EXPECT_FALSE(file.Ok);
  // The fillers run from 1 to 101 and then repeat, so the list also has duplicates; the error must
  // still name the count.
  EXPECT_EQ(file.Error, "Slot " + std::to_string(owner) + " holds more than 255 links.");
}

}  // namespace
}  // namespace kovira
