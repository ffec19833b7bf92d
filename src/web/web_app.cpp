#include "web/web_app.h"

#include "core/reasoning/answer_explanation.h"
#include "core/storage/network_format.h"
#include "web/page_bridge.h"

namespace kovira {

TWebApp::TWebApp() {
  Console.Attach(Kb, Interpreter);
  Interpreter.UndoHistory().OnChange = [this] { ShowUndoState(); };
  Interpreter.FormCreate();
  ShowUndoState();
}

void TWebApp::ShowUndoState() {
  page::UndoState(Interpreter.UndoHistory().CanUndo(), Interpreter.UndoHistory().CanRedo());
}

void TWebApp::SendLine(std::string_view utf8) {
  Console.TakeTypedLine(utf8);
  Interpreter.btOkClick();
}

bool TWebApp::RunMenuItem(std::string_view item) {
  if (item == "title") {
    Interpreter.mnTitleClick();
  } else if (item == "author") {
    Interpreter.mnAuthorClick();
  } else if (item == "trace") {
    Kb.SetTraceOn(!Kb.IsTraceOn());
  } else if (item == "netinfo") {
    Console.ShowNetInfoWindow();
  } else if (item == "help") {
    Console.ShowHelpWindow(false);
  } else if (item == "about") {
    Console.ShowAboutWindow();
  } else if (item == "undo") {
    Interpreter.mnUndoClick();
  } else if (item == "redo") {
    Interpreter.mnRedoClick();
  } else if (item == "explain") {
    Console.ShowWindowLines("explain", ExplainAnswer(Kb));
  } else if (item == "close") {
    Console.CloseMainWindow();
  } else {
    return false;
  }
  return true;
}

// The history shows the opening as it shows OPEN.: after an empty line, only
// without the echo of a line that was never typed.
void TWebApp::OpenDropped(const std::string& path) {
  Console.AddHistoryLine("");
  Interpreter.OpenNetworkFile(TFilePath(path), true);
}

void TWebApp::Restore(const std::string& path, bool changed) {
  Console.AddHistoryLine("");
  if (Interpreter.OpenNetworkFile(TFilePath(path), false) != TInterpreter::TOpenOutcome::Opened)
    return;
  if (changed)
    Kb.MarkNetChanged();
  else
    Kb.ClearNetChanged();
}

std::string TWebApp::KeptNetwork() const {
  return EncodeNetwork(Kb).Bytes;
}

}  // namespace kovira
