#pragma once
// One run of the program in a page: the network, the command interpreter and
// the console that the page carries out. The page drives it through the entry
// points (entry_points.cpp), one call at a time.

#include <string>
#include <string_view>

#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "web/web_console.h"

namespace kovira {

class TWebApp {
 public:
  TWebApp();

  // A confirmed command line (UTF-8 as typed).
  void SendLine(std::string_view utf8);
  // A menu item by its name ("title", "author", "trace", "netinfo", "help",
  // "about", "undo", "redo", "explain", "close"); false for an unknown name.
  bool RunMenuItem(std::string_view item);
  // Opens the file that the page has put in the file system (a file dropped
  // on the page): asks first about a changed network.
  void OpenDropped(const std::string& path);
  // The network kept in the browser at the last visit, put back as it was,
  // with its changed flag.
  void Restore(const std::string& path, bool changed);
  // The whole network file for the browser's storage.
  std::string KeptNetwork() const;
  bool NetChanged() const { return Kb.IsNetChanged(); }
  void ShowSearchMessages(bool show) { Console.ShowSearchMessages(show); }
  void SaveNetInfo(std::string_view utf8Name) { Console.SaveNetInfo(utf8Name); }

 private:
  void ShowUndoState();

  TWebConsole Console;
  TKnowledgeBase Kb{Console};
  TInterpreter Interpreter{Kb};
};

}  // namespace kovira
