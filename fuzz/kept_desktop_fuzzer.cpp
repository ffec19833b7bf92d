// Any bytes as what the page keeps beside its network across a reload (the
// history, the command list and the undo history, packed). What cannot be
// read changes nothing and leaves no step to undo; what is read gives steps
// that undo and redo through sound tables and back to the same network.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/session/kept_desktop.h"
#include "fuzz_check.h"
#include "kept_desktop_lines.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/table_invariants.h"

using namespace kovira;
using kovira::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The network the kept values of the seeds belong to (make_seed_corpus.cpp).
  test::TSessionUnderTest s;
  for (const std::string_view line : kKeptDesktopLines) s.Session.LineSent(line);
  const test::TNetState before(s.Session.Network());

  const std::string_view packed(reinterpret_cast<const char*>(data), size);
  if (!RestoreDesktop(s.Session, packed)) {
    Require(test::TNetState(s.Session.Network()) == before, "a refused value changed the network");
    Require(!s.Session.UndoHistory().CanUndo() && !s.Session.UndoHistory().CanRedo(),
            "a refused value left steps");
    return 0;
  }
  // Every step back and forth leaves a sound table.
  std::size_t undone = 0;
  while (s.Session.UndoHistory().CanUndo() && undone < 2000) {
    s.Session.UndoStep();
    ++undone;
    Require(test::TableInvariantViolation(s.Session.Network()).empty(),
            "after an undo: " + test::TableInvariantViolation(s.Session.Network()));
  }
  while (s.Session.UndoHistory().CanRedo() && undone > 0) {
    s.Session.RedoStep();
    --undone;
    Require(test::TableInvariantViolation(s.Session.Network()).empty(),
            "after a redo: " + test::TableInvariantViolation(s.Session.Network()));
  }
  Require(undone > 0 || test::TNetState(s.Session.Network()) == before,
          "undone and redone, the network is not what it was");
  return 0;
}
