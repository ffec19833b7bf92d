// The network as DOT text: its nodes, edges, kinds, labels and emphasis, and
// names that must come through Graphviz exactly as they are stored.

#include "core/views/network_dot.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "core/storage/charset.h"
#include "support/network_samples.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::Put;

// Links and highlights hold slots as single bytes, so a slot has to fit in 0 to 255. The explicit
// cast also lets these values stand in braces, where an int variable would be rejected as
// narrowing.
auto Byte(int slot) {
  return static_cast<std::uint8_t>(slot);
}

// The statement lines of a DOT text (nodes and edges), keyed by what comes
// before their attribute list: "n38" or "n38 -> n14".
std::vector<std::pair<std::string, std::string>> Statements(const std::string& dot) {
  std::vector<std::pair<std::string, std::string>> statements;
  std::istringstream in(dot);
  for (std::string line; std::getline(in, line);) {
    // The first " [" ends the key. A label may hold another one later in the line without moving
    // the split, because a key contains no bracket.
    const std::size_t open = line.find(" [");
    // Node and edge statements only: "  n38 [...];" and "  n38 -> n14 [...];".
    if (line.rfind("  n", 0) != 0 || !std::isdigit(static_cast<unsigned char>(line[3])) ||
        open == std::string::npos || line.size() < open + 4 ||
        line.compare(line.size() - 2, 2, "];") != 0)
      continue;
    // For "  n38 -> n14 [...];" the bracket is found at 12, so the key is the 10 characters from
    // 2, "n38 -> n14". The 4 taken off the length are " [" in front and "];" behind; the size test
    // above keeps that subtraction from going below zero.
    statements.emplace_back(line.substr(2, open - 2),
                            line.substr(open + 2, line.size() - open - 4));
  }
  return statements;
}

// The key must occur exactly once: a missing or repeated statement fails the running test here, so
// a call is a check even when its result is dropped. A missing key gives an empty string, a
// repeated one its last attributes.
std::string AttributesOf(const std::string& dot, const std::string& key) {
  std::string found;
  int count = 0;
  for (const auto& [k, attributes] : Statements(dot))
    if (k == key) found = attributes, ++count;
  EXPECT_EQ(count, 1) << key;
  return found;
}

// The expected value goes through the same quoting as the output, so callers pass plain text. The
// closing quote is part of the match, so MOOD is not found in a longer label such as MOODY.
bool Has(const std::string& attributes, std::string_view name, std::string_view value) {
  return attributes.find(std::string(name) + "=" + DotQuoted(value)) != std::string::npos;
}

// TOM has two links to BLACK, through different slots, so that edge key occurs twice. Tests must
// loop over the statements for it, since AttributesOf accepts a single match only.
class NetworkDotText : public testing::Test {
 protected:
  TKnowledgeBase Kb;
  int Tom = 0, Cat = 0, Animal = 0, Colour = 0, Black = 0, Mood = 0;

  // TOM IS A CAT. A CAT IS AN ANIMAL. TOM'S COLOUR IS BLACK. TOM'S MOOD IS BLACK.
  void SetUp() override {
    Tom = Put(Kb, "TOM"), Cat = Put(Kb, "CAT"), Animal = Put(Kb, "ANIMAL");
    Colour = Put(Kb, "COLOUR"), Black = Put(Kb, "BLACK"), Mood = Put(Kb, "MOOD");
    // For lkInst and lkSubc the third argument is the target and the last is 1. For lkSlot the
    // third names the slot and the last is the filler the edge points to.
    Kb.AddLink(Tom, lkInst, Byte(Cat), 1);
    Kb.AddLink(Cat, lkSubc, Byte(Animal), 1);
    Kb.AddLink(Tom, lkSlot, Byte(Colour), Byte(Black));
    Kb.AddLink(Tom, lkSlot, Byte(Mood), Byte(Black));
  }
  // Builds the same spelling that Statements uses as the key of an edge.
  std::string Edge(int from, int to) { return DotNodeId(from) + " -> " + DotNodeId(to); }
};

TEST_F(NetworkDotText, EveryNameButTheSlotNamesIsALabelledNodeAndNothingElse) {
  const std::string dot = NetworkDot(Kb);
  EXPECT_EQ(dot.rfind("digraph ", 0), 0u);
  // Comparing whole sets catches both a missing node and an extra one. A node stated twice would
  // vanish in the set, but AttributesOf reports it below.
  std::set<std::string> nodes;
  for (const auto& [key, attributes] : Statements(dot))
    if (key.find("->") == std::string::npos) nodes.insert(key);
  // COLOUR and MOOD only name slots: they are the labels of their links.
  EXPECT_EQ(nodes, (std::set<std::string>{DotNodeId(Tom), DotNodeId(Cat), DotNodeId(Animal),
                                          DotNodeId(Black)}));
  for (const int slot : {Tom, Cat, Animal, Black})
    EXPECT_TRUE(Has(AttributesOf(dot, DotNodeId(slot)), "label", Kb.Node(slot).Name.Str()));
}

TEST_F(NetworkDotText, EachKindOfLinkIsDrawnInAStyleOfItsOwn) {
  const std::string dot = NetworkDot(Kb);
  struct TCase {
    std::string Key;
    std::uint8_t Kind;
  };
  // Slot links are left out because they carry a label, while these two kinds must have none.
  const TCase cases[] = {{Edge(Tom, Cat), lkInst}, {Edge(Cat, Animal), lkSubc}};
  for (const TCase& c : cases) {
    const std::string attributes = AttributesOf(dot, c.Key);
    const TLinkStyle& style = LinkStyle(c.Kind);
    EXPECT_TRUE(Has(attributes, "color", style.Color)) << attributes;
    EXPECT_TRUE(Has(attributes, "style", style.LineStyle)) << attributes;
    EXPECT_TRUE(Has(attributes, "arrowhead", style.ArrowHead)) << attributes;
    EXPECT_EQ(attributes.find("label="), std::string::npos) << attributes;
  }
  const std::array kinds{lkInst, lkSubc, lkSlot};
  for (const auto a : kinds)
    for (const auto b : kinds) {
      if (a == b) continue;
      const TLinkStyle &x = LinkStyle(a), &y = LinkStyle(b);
      EXPECT_FALSE(x.Color == y.Color && x.LineStyle == y.LineStyle && x.ArrowHead == y.ArrowHead);
      EXPECT_NE(x.Color, y.Color);  // the layout read back tells kinds apart by colour
    }
}

TEST_F(NetworkDotText, SlotLinksPointToTheirFillerLabelledWithTheSlotName) {
  const std::string dot = NetworkDot(Kb);
  std::vector<std::string> slotEdges;
  for (const auto& [key, attributes] : Statements(dot))
    if (key == Edge(Tom, Black)) slotEdges.push_back(attributes);
  // Stops the test here if the count is wrong, as the lines below index both entries. SetUp adds
  // COLOUR before MOOD, so MOOD is expected first.
  ASSERT_EQ(slotEdges.size(), 2u);
  // Newest link first, as the listing has them.
  EXPECT_TRUE(Has(slotEdges[0], "label", "MOOD")) << slotEdges[0];
  EXPECT_TRUE(Has(slotEdges[1], "label", "COLOUR")) << slotEdges[1];
  for (const std::string& attributes : slotEdges)
    EXPECT_TRUE(Has(attributes, "color", LinkStyle(lkSlot).Color)) << attributes;
}

TEST_F(NetworkDotText, HighlightEmphasisesExactlyTheGivenNodesAndLinks) {
  TGraphHighlight highlight;
  // CAT and BLACK stay out although highlighted links end at them, which shows that a link does
  // not emphasise its end nodes.
  highlight.Nodes = {Byte(Tom), Byte(Animal)};
  highlight.Links = {{Byte(Tom), lkInst, Byte(Cat), 1},
                     {Byte(Tom), lkSlot, Byte(Mood), Byte(Black)}};
  const std::string dot = NetworkDot(Kb, highlight);
  for (const auto& [key, attributes] : Statements(dot)) {
    const bool emphasisedNode = key == DotNodeId(Tom) || key == DotNodeId(Animal);
    // Both edges from TOM to BLACK have the same key; only the label tells the highlighted MOOD
    // link from the plain COLOUR one.
    const bool emphasisedEdge =
        key == Edge(Tom, Cat) || (key == Edge(Tom, Black) && Has(attributes, "label", "MOOD"));
    // Comparing two bools tests both directions: emphasis must be present where asked for and
    // absent everywhere else.
    EXPECT_EQ(Has(attributes, "color", kHighlightColor), emphasisedNode || emphasisedEdge)
        << key << " " << attributes;
    EXPECT_EQ(attributes.find("penwidth") != std::string::npos, emphasisedNode || emphasisedEdge)
        << key;
  }
}

TEST_F(NetworkDotText, AFreeSlotNamedByALinkGetsAStandInNode) {
  // Only a file can leave a link to a slot that holds no name.
  const int free = Kb.FindSlot("NOBODY");
  // FindSlot gives a free slot for a name that is not stored; the rest of the test depends on
  // that.
  ASSERT_TRUE(Kb.IsFree(free));
  Kb.AddLink(Cat, lkSubc, Byte(free), 1);
  const std::string dot = NetworkDot(Kb);
  const std::string attributes = AttributesOf(dot, DotNodeId(free));
  EXPECT_TRUE(Has(attributes, "label", "#" + std::to_string(free))) << attributes;
  EXPECT_NE(attributes.find("dotted"), std::string::npos) << attributes;
  AttributesOf(dot, Edge(Cat, free));
}

TEST(DotQuoting, QuotesBackslashesAndAmpersandsAreEscapedAndControlsReplaced) {
  // A backslash at the end must be doubled or it would escape the closing quote. Graphviz resolves
  // entities in labels, so each ampersand becomes &amp; to keep a stored "&lt;" from turning into
  // "<". Each control character gives one question mark.
  const struct {
    std::string_view Text, Quoted;
  } cases[] = {
      {"TOM", R"("TOM")"},
      {R"(A"B)", R"("A\"B")"},
      {R"(A\B)", R"("A\\B")"},
      {R"(END\)", R"("END\\")"},
      {"TAB\tNL\nCR\rDEL\x7f", R"("TAB?NL?CR?DEL?")"},
      {"&amp;&lt;", R"("&amp;amp;&amp;lt;")"},
      {"", R"("")"},
  };
  for (const auto& c : cases) EXPECT_EQ(DotQuoted(c.Text), c.Quoted) << c.Text;
}

// --- through Graphviz itself ---

std::string RunShell(const std::string& command) {
  // Stays empty if the command cannot be started. The exit status is dropped, so callers judge by
  // the output alone.
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
      output.append(buffer.data(), n);
    ::pclose(pipe);
  }
  return output;
}

// Text of an SVG file, its entities resolved.
std::string XmlText(const std::string& text) {
  const std::pair<std::string_view, char> named[] = {
      {"&quot;", '"'}, {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
  std::string out;
  // One pass, with i moved beyond each entity, so resolved text is not read again: "&amp;lt;"
  // gives "&lt;" and not "<".
  for (std::size_t i = 0; i < text.size();) {
    bool done = false;
    for (const auto& [entity, c] : named)
      if (text.compare(i, entity.size(), entity) == 0) {
        out += c, i += entity.size(), done = true;
        break;
      }
    if (!done && text.compare(i, 2, "&#") == 0 && text.find(';', i) != std::string::npos) {
      // In "&#45;" the digits lie between the "&#" and the semicolon, here "45", which gives a
      // hyphen.
      const std::size_t end = text.find(';', i);
      out += static_cast<char>(std::stoi(text.substr(i + 2, end - i - 2)));  // ASCII only here
      i = end + 1;
      done = true;
    }
    if (!done) out += text[i++];
  }
  return out;
}

// The contents of every <text> element.
std::multiset<std::string> SvgTexts(const std::string& svg) {
  // A multiset, because the same text may be drawn several times and the number of times matters.
  std::multiset<std::string> texts;
  for (std::size_t at = 0; (at = svg.find("<text", at)) != std::string::npos;) {
    const std::size_t begin = svg.find('>', at) + 1;
    const std::size_t end = svg.find("</text>", begin);
    // When no '>' is found, npos + 1 wraps to 0, so begin == 0 means a tag that is cut off.
    if (begin == 0 || end == std::string::npos) break;
    texts.insert(XmlText(svg.substr(begin, end - begin)));
    at = end;
  }
  return texts;
}

TEST(DotThroughGraphviz, AwkwardNamesAreDrawnExactlyAndAddNothingToTheGraph) {
  if (RunShell("command -v dot").empty()) GTEST_SKIP() << "Graphviz dot is not installed";
  TKnowledgeBase kb;
  // Names as a file may hold them: anything but a line break is possible.
  const std::vector<std::string> names = {
      R"(SAY "HI")", R"(BACK\SLASH)", R"(\N\G\L)",   R"(TRAIL\)",       "a -> b; }",
      "[label=X]",   "<b>HTML</b>",   "\xe1rv\xedz", "\"]; n1 -> n2 [", "TAB\tHERE",
      "&amp;&lt;",   "&#60;B&#62;",   "CR\r\nLF",    "ESC\x1b[2J",      "ARROW",
  };
  std::vector<int> slots;
  for (const std::string& name : names) slots.push_back(Put(kb, name));
  // Chains each name to the next, so every one but the first is also a filler. ARROW has to stay
  // last in the list, since slots.back() names the slot of all the links.
  for (std::size_t i = 0; i + 1 < slots.size(); ++i)
    kb.AddLink(slots[i], lkSlot, Byte(slots.back()), Byte(slots[i + 1]));

  test::TScratchFolder folder;
  ASSERT_FALSE(folder.Path.empty());
  const std::string file = folder.File("net.dot");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // dot reads it. Graphviz expects UTF-8 by default, hence the conversion.
  std::ofstream(file, std::ios::binary) << Cp1250ToUtf8(NetworkDot(kb));
  // Error output is merged in, so a complaint from dot shows up in the failure message below.
  const std::string svg = RunShell("dot -Tsvg " + file + " 2>&1");

  const std::multiset<std::string> drawn = SvgTexts(svg);
  std::multiset<std::string> expected;
  // ARROW names the slot of every link and is the filler of the last one.
  for (const std::string& name : names) {
    std::string shown = Cp1250ToUtf8(name);
    for (char& c : shown)
      if (c == '\t' || c == '\r' || c == '\n' || c == '\x1b') c = '?';
    expected.insert(shown);
  }
  // One edge label per link: with 15 names that is 14, so ARROW is expected 15 times, its own node
  // included.
  for (std::size_t i = 0; i + 1 < slots.size(); ++i) expected.insert("ARROW");
  EXPECT_EQ(drawn, expected) << svg;

  const auto count = [&](std::string_view cls) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = svg.find(cls, at)) != std::string::npos; ++at) ++n;
    return n;
  };
  // A name that broke out of its quotes, such as the one holding "n1 -> n2", would add nodes or
  // edges and change these totals.
  EXPECT_EQ(count("class=\"node\""), names.size());
  EXPECT_EQ(count("class=\"edge\""), names.size() - 1);
}

}  // namespace
}  // namespace kovira
