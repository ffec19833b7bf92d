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
  TKnowledgeBase kb;
  const int rex = test::Put(kb, "REX"), dog = test::Put(kb, "DOG");
  kb.AddLink(rex, lkInst, static_cast<std::uint8_t>(dog), 1);
  kb.SetNetTitle("Before");
  kb.SetNetInUse(true);
  const test::TNetState before(kb);

  TReply reply;
  // The reply is fresh here, so a line found in it after a refusal can only come from this load.
  if (!LoadNetwork(kb, TFilePath("/in.kvr"), reply, fs)) {
    Require(test::TNetState(kb) == before, "a refused file changed the network");
    Require(reply.Lines().empty(), "a refused file wrote history");
    // Zero goes back for refused input too, so libFuzzer may still keep it in the corpus when it
    // reaches new code.
    return 0;
  }
  Require(test::TableInvariantViolation(kb).empty(),
          "loaded table: " + test::TableInvariantViolation(kb));
  // A load must leave the network marked in use, and its changed flag must equal the one recorded
  // before the load.
  Require(kb.IsNetInUse() && kb.IsNetChanged() == before.NetChanged, "flags after a load");

  Require(SaveNetwork(kb, TFilePath("/out.kvr"), reply, fs), "a loaded network could not be saved");
  TKnowledgeBase again;
  TReply againReply;
  // Loading into an empty knowledge base with its own reply means that nothing left from the first
  // load can hide a loss.
  Require(LoadNetwork(again, TFilePath("/out.kvr"), againReply, fs),
          "a saved network did not load");
  // Lines() is compared with Said() by count, so one line of another kind, such as a warning,
  // makes the sizes differ, as with 2 lines against 1 said.
  Require(againReply.Lines().size() == againReply.Said().size(),
          "a saved network loaded with a warning");
  Require(test::SameNodeTable(again.NodeTable(), kb.NodeTable()),
          "the table changed in a save and a load");
  Require(again.GetNetTitle() == kb.GetNetTitle() && again.GetNetAuthor() == kb.GetNetAuthor(),
          "title or author changed in a save and a load");
  // The && makes the second save finish before its bytes are read. Comparing whole files also
  // covers bytes that the checks on table, title and author do not look at.
  Require(SaveNetwork(again, TFilePath("/again.kvr"), againReply, fs) &&
              fs.Files["/again.kvr"].Data == fs.Files["/out.kvr"].Data,
          "saving the same network twice gave different files");
  return 0;
}
