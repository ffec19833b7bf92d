#include "core/session/kept_desktop.h"

#include "core/model/packed_bytes.h"
#include "core/model/table_soundness.h"
#include "core/storage/file_system.h"
#include "core/storage/network_format.h"

namespace kovira {

namespace {

// The newest lines that fit in budget bytes, oldest first.
void PackLines(std::string& out, const TLineList& lines, std::size_t budget) {
  std::size_t from = lines.Size();
  for (std::size_t size = 0; from > 0 && (size += lines[from - 1].size() + 2) <= budget;) --from;
  PackNumber(out, lines.Size() - from);
  for (; from < lines.Size(); ++from) PackText(out, lines[from]);
}

bool Sound(const TKnowledgeBase& kb) {
  return TableProblem(kb).empty();
}

}  // namespace

std::string PackDesktop(const TSession& session, std::size_t budget) {
  std::string out;
  PackText(out, EncodeNetwork(session.Kb).Bytes);
  PackLines(out, session.History, budget / 4);
  PackLines(out, session.Commands, budget / 4);
  session.Undo.Pack(out, budget);
  return out;
}

// Read through twice: once to check every part (the steps are put back on
// the way), then to put the lists back.
bool RestoreDesktop(TSession& session, std::string_view packed) {
  for (const bool check : {true, false}) {
    TUnpacker in(packed);
    const std::string_view network = in.Text(packed.size());
    if (!check) {
      session.History.Clear();
      session.Commands.Clear();
      session.Con.ClearHistory();
      session.Con.ClearCommandList();
    }
    for (const auto add : {&TSession::Say, &TSession::AddCommand}) {
      for (std::size_t count = in.Number(in.Left()); count > 0; --count) {
        const std::string_view line = in.Text(in.Left());
        if (!check) (session.*add)(line);
      }
    }
    if (check &&
        (network != EncodeNetwork(session.Kb).Bytes || !session.Undo.Unpack(in) || in.Left() > 0)) {
      session.Undo.Clear();
      return false;
    }
    if (check && !StepsLeadToSoundTables(session, network)) return false;
  }
  return true;
}

// Kept steps come from outside the program and could lead the network
// through tables that are not sound (a name away from its slot, links on a
// free slot): every table they lead to, back to the first step and on to the
// last, is checked, and the network is left where it stood.
bool StepsLeadToSoundTables(TSession& session, std::string_view network) {
  TUndoHistory& undo = session.Undo;
  TKnowledgeBase& kb = session.Kb;
  const TNodeTable table = kb.NodeTable();
  const std::string title = kb.GetNetTitle(), author = kb.GetNetAuthor();
  const bool inUse = kb.IsNetInUse(), changed = kb.IsNetChanged();
  const std::size_t at = undo.UndoCount();
  // Where it stood, the network must be the one packed, reached either way.
  const auto there = [&] { return undo.UndoCount() != at || EncodeNetwork(kb).Bytes == network; };
  bool sound = true;
  while (sound && undo.CanUndo()) sound = undo.Undo().Outcome == TUndoResult::Done && Sound(kb);
  while (sound && undo.CanRedo())
    sound = undo.Redo().Outcome == TUndoResult::Done && Sound(kb) && there();
  while (sound && undo.UndoCount() > at) sound = undo.Undo().Outcome == TUndoResult::Done;
  sound = sound && there();
  if (!sound) {
    undo.Clear();
    kb.ReplaceNodeTable(table);
    kb.StoreTitleAndAuthor(title, author);
    kb.SetNetInUse(inUse);
  }
  session.SetNetChanged(changed);
  return sound;
}

bool RestoreDesktop(TSession& session, const TFilePath& file) {
  TSystemFileSystem files;
  std::string packed;
  int handle = -1;
  if (files.OpenForReading(file.System(), handle) != 0) return false;
  const int error = files.ReadAll(handle, std::size_t{64} << 20, packed);
  files.Close(handle);
  return error == 0 && RestoreDesktop(session, packed);
}

}  // namespace kovira
