#include "app/export_dot.h"

#include "core/model/knowledge_base.h"
#include "core/storage/charset.h"
#include "core/storage/network_file.h"
#include "core/storage/outside_file.h"
#include "core/views/network_dot.h"
#include "tty/line_reader.h"
#include "tty/tty_console.h"

namespace kovira {

namespace {

// Nothing is asked while exporting: a dialog that wants an answer is
// cancelled, as at the end of a script.
class TNoInput : public TLineReader {
 public:
  bool ReadLine(std::string_view, std::string_view, std::string&) override { return false; }
  bool Interactive() const override { return false; }
};

// Dialogs as in the terminal; the history ("... loaded from ...") is not
// wanted beside the DOT text.
class TExportConsole : public TTtyConsole {
 public:
  TExportConsole(TLineReader& reader, TOutputStream& err)
      : TTtyConsole(reader, err, err, true, ".") {}
  void AddHistoryLine(std::string_view) override {}
};

}  // namespace

int ExportDot(const std::string& fileName, TOutputStream& out, TOutputStream& err) {
  TNoInput input;
  TExportConsole console(input, err);
  TKnowledgeBase kb;
  TReply reply;
  // The same road into the core as every name from outside.
  const bool loaded = LoadNetwork(kb, OutsideFilePath(fileName), reply);
  TMessageLines lines;
  reply.ForEach([&](TReplyKind kind, std::string_view text, int) {
    if (kind != TReplyKind::ErrorBox) return;
    SplitLines(text, lines);
    console.ShowError(lines);
  });
  console.Flush();
  if (!loaded) return 1;
  const std::string dot = Cp1250ToUtf8(NetworkDot(kb));
  out.Write(dot);
  return out.Flush() ? 0 : 1;
}

}  // namespace kovira
