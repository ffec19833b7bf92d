// Any bytes as a network file. A file that is refused changes nothing; a file
// that loads gives a sound table, saves, and loads back to the same network.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/storage/network_file.h"
#include "fuzz_check.h"
#include "support/memory_file_system.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/table_invariants.h"

using namespace kovira;
using kovira::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::TMemoryFileSystem fs;
  fs.Files["/in.kvr"].Data.assign(reinterpret_cast<const char*>(data), size);

  // A network that a refused file must leave as it is.
  test::TRecordingConsole console;
  TKnowledgeBase kb(console);
  const int rex = test::Put(kb, "REX"), dog = test::Put(kb, "DOG");
  kb.AddLink(rex, lkInst, static_cast<std::uint8_t>(dog), 1);
  kb.SetNetTitle("Before");
  kb.NetInUse = true;
  const test::TNetState before(kb);

  if (!LoadNetwork(kb, TFilePath("/in.kvr"), fs)) {
    Require(test::TNetState(kb) == before, "a refused file changed the network");
    Require(console.History.empty(), "a refused file wrote history");
    return 0;
  }
  Require(test::TableInvariantViolation(kb).empty(),
          "loaded table: " + test::TableInvariantViolation(kb));
  Require(kb.NetInUse && kb.IsNetChanged() == before.NetChanged, "flags after a load");

  Require(SaveNetwork(kb, TFilePath("/out.kvr"), fs), "a loaded network could not be saved");
  test::TRecordingConsole console2;
  TKnowledgeBase again(console2);
  Require(LoadNetwork(again, TFilePath("/out.kvr"), fs), "a saved network did not load");
  Require(console2.Dialogs().empty(), "a saved network loaded with a warning");
  Require(test::SameNodeTable(again.NodeTable(), kb.NodeTable()),
          "the table changed in a save and a load");
  Require(again.GetNetTitle() == kb.GetNetTitle() && again.GetNetAuthor() == kb.GetNetAuthor(),
          "title or author changed in a save and a load");
  Require(SaveNetwork(again, TFilePath("/again.kvr"), fs) &&
              fs.Files["/again.kvr"].Data == fs.Files["/out.kvr"].Data,
          "saving the same network twice gave different files");
  return 0;
}
