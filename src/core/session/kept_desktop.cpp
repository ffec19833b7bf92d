#include "core/session/kept_desktop.h"

#include "core/model/packed_bytes.h"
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
  }
  return true;
}

bool RestoreDesktop(TSession& session, const TFilePath& file) {
  TPosixFileSystem files;
  std::string packed;
  int handle = -1;
  if (files.OpenForReading(file.System(), handle) != 0) return false;
  const int error = files.ReadAll(handle, std::size_t{64} << 20, packed);
  files.Close(handle);
  return error == 0 && RestoreDesktop(session, packed);
}

}  // namespace kovira
