// Writes the seed corpus of the fuzz targets: network files made by the
// program's own saver, scripts of typed lines, and the layouts Graphviz's
// `dot -Tplain` makes of the sample networks of the dot_plain target (left
// out when dot is not installed). Run it from the source folder to renew
// fuzz/corpus/ (the files are committed):
//   build/fuzz/fuzz_make_seed_corpus fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/session/kept_desktop.h"
#include "core/storage/charset.h"
#include "core/storage/network_file.h"
#include "core/views/network_dot.h"
#include "dot_plain_networks.h"
#include "kept_desktop_lines.h"
#include "support/memory_file_system.h"
#include "support/network_samples.h"
#include "support/recording_console.h"

using namespace kovira;

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
  std::printf("%s (%zu bytes)\n", path.c_str(), bytes.size());
}

std::string Saved(TKnowledgeBase& kb) {
  test::TMemoryFileSystem fs;
  TReply reply;
  if (!SaveNetwork(kb, TFilePath("/seed.kvr"), reply, fs)) return "";
  return fs.Files["/seed.kvr"].Data;
}

void LoaderSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  {
    TKnowledgeBase kb;
    kb.SetNetTitle("Empty");
    kb.SetNetAuthor("Seed");
    WriteFile(folder / "empty.kvr", Saved(kb));
  }
  std::string catFile;
  {
    TKnowledgeBase kb;
    const int tom = test::Put(kb, "TOM"), cat = test::Put(kb, "CAT");
    const int colour = test::Put(kb, "COLOUR"), black = test::Put(kb, "BLACK");
    const int animal = test::Put(kb, "ANIMAL"), grey = test::Put(kb, "GREY");
    kb.AddLink(tom, lkInst, static_cast<std::uint8_t>(cat), 1);
    kb.AddLink(cat, lkSubc, static_cast<std::uint8_t>(animal), 1);
    kb.AddLink(cat, lkSlot, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(grey));
    kb.AddLink(tom, lkSlot, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(black));
    kb.SetNetTitle("Cats");
    kb.SetNetAuthor("Tom's owner");
    WriteFile(folder / "cats.kvr", catFile = Saved(kb));
  }
  std::string odd = catFile;
  odd[88] = 9;  // a MaxLink that disagrees with the records
  WriteFile(folder / "maxlink.kvr", odd);
  std::mt19937 rng(1);
  for (int i = 1; i <= 3; ++i) {
    TKnowledgeBase kb;
    test::FillRandomNetwork(kb, rng);
    WriteFile(folder / ("random" + std::to_string(i) + ".kvr"), Saved(kb));
  }
  {
    // Every slot named: only a file can do that.
    TKnowledgeBase kb;
    TNodeTable table = kb.NodeTable();
    for (int code = 102; code <= 201; ++code)
      table[static_cast<std::size_t>(code - 101)].Name =
          TName(std::string(1, static_cast<char>(code)));
    table[101].Name = TName(std::string{static_cast<char>(50), static_cast<char>(151)});
    table[101].Links = {TLink{lkSlot, 1, 2}, TLink{lkInst, 3, 1}};
    kb.ReplaceNodeTable(table);
    WriteFile(folder / "full.kvr", Saved(kb));
  }
}

void TypedLineSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  WriteFile(folder / "statements.txt",
            "TOM IS A CAT.\nA CAT IS AN ANIMAL.\nTOM'S COLOUR IS BLACK.\nA CAT'S COLOUR IS "
            "GREY.\ntom is a cat.\n");
  WriteFile(folder / "questions.txt",
            "TOM IS A CAT.\nA CAT IS AN ANIMAL.\nA CAT'S COLOUR IS GREY.\nIS TOM A CAT?\nIS A CAT "
            "AN ANIMAL?\n"
            "IS TOM'S COLOUR GREY?\nIS A CAT'S COLOUR GREY?\nWHAT IS TOM'S COLOUR?\nWHAT IS A "
            "CAT'S COLOUR?\n"
            "WHAT IS REX'S COLOUR?\n");
  WriteFile(folder / "commands.txt",
            ":title\n!Cats\nNETINFO.\nNEW.\n!Y\nOPEN.\n!N\nSAVE.\n!Title\n!Author\nCLEAR "
            "DESKTOP.\nHELP.\n"
            "ABOUT.\nSAVE HISTORY.\nSAVE COMMANDS.\nNETWORK INFORMATION.\nLOAD.\nQUIT.\n!C\n");
  WriteFile(folder / "menus.txt",
            ":title\n!My network\n:author\n!Me\n:trace\nTOM IS A CAT.\nWHAT IS TOM'S "
            "COLOUR?\n:netinfo\n:close\n!N\n");
  WriteFile(folder / "explanations.txt",
            ":why\nTOM IS A CAT.\nA CAT IS AN ANIMAL.\nAN ANIMAL'S COLOUR IS GREY.\nWHAT IS "
            "TOM'S COLOUR?\n:why\nTOM'S COLOUR IS BLACK.\n:why\nIS TOM'S COLOUR GREY?\n:why\n"
            "IS TOM A DOG?\n:why\nIS TOM AN ANIMAL?\nNEW.\n!Y\n:why\nHELLO?\n:why\n");
  std::string many;
  for (int i = 0; i < 60; ++i) {
    const std::string number = std::to_string(i);
    many += "N" + number + " IS A C" + number + ".\n";
  }
  WriteFile(folder / "full_table.txt", many);
}

// A word for the shell: in single quotes, each quote in it ended and escaped.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void DotPlainSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const kovira::fuzz::TSampleGraph& sample : kovira::fuzz::DotPlainSampleGraphs()) {
    const std::filesystem::path file = folder / (sample.Name + ".plain");
    const std::string command = "dot -Tplain -o " + ShellQuoted(file.string());
    FILE* dot = popen(command.c_str(), "w");
    if (dot == nullptr) return;
    const std::string text = Cp1250ToUtf8(NetworkDot(sample.Graph));
    std::fwrite(text.data(), 1, text.size(), dot);
    if (pclose(dot) != 0) {
      std::fprintf(stderr, "dot failed (is Graphviz installed?): no layouts written\n");
      std::filesystem::remove(file);
      return;
    }
    std::printf("%s (%ju bytes)\n", file.c_str(), std::filesystem::file_size(file));
  }
}

}  // namespace

// What the page keeps beside the network: packed from sessions that typed
// the fuzz target's lines, then undid some and typed more.
void KeptDesktopSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const int undo : {0, 1, 3}) {
    test::TSessionUnderTest s;
    for (const std::string_view line : kKeptDesktopLines) s.Session.LineSent(line);
    for (int i = 0; i < undo; ++i) s.Session.UndoStep();
    if (undo == 1) s.Session.LineSent("A CAT'S SOUND IS MEOW.");
    // Packed at the network the target types: undone steps are redone first.
    while (s.Session.UndoHistory().CanRedo() && undo == 3) s.Session.RedoStep();
    WriteFile(folder / ("kept" + std::to_string(undo) + ".bin"),
              PackDesktop(s.Session, std::size_t{1} << 20));
  }
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  LoaderSeeds(std::filesystem::path(argv[1]) / "loader");
  TypedLineSeeds(std::filesystem::path(argv[1]) / "typed_lines");
  DotPlainSeeds(std::filesystem::path(argv[1]) / "dot_plain");
  KeptDesktopSeeds(std::filesystem::path(argv[1]) / "kept_desktop");
  return 0;
}
