/*
 * Holds the command-line help as one constant text and prints it or the version line to standard
 * output. The front end that handles --help or --version returns these printers' status as its
 * own, and that status is 0 even when a write fails. A lost write shows up later, when
 * CloseStandardStreams closes the stream and turns the 0 into 1.
 */
#include "app/usage.h"

#include <cstdio>

namespace kovira {

// The view points at a string literal, so it stays valid for the whole run and the caller frees
// nothing.
std::string_view UsageText() {
  // Adjacent literals join into one string: each piece needs its own \n, or two lines of the help
  // run together.
  return "Usage: kovira [--tty] [FILE.kvr]\n"
         "       kovira [QT-OPTION ...] [FILE.kvr]\n"
         "       kovira --export-dot FILE.kvr\n"
         "       kovira --help | --version\n"
         "\n"
         "Kovira is a natural-language front end to a semantic-network knowledge base:\n"
         "teach it facts in short English sentences (TOM IS A CAT.) and ask it\n"
         "questions (IS TOM A CAT?), which it answers by inheritance.\n"
         "\n"
         "Without --tty, Kovira opens its window when a display is available (DISPLAY,\n"
         "WAYLAND_DISPLAY or QT_QPA_PLATFORM set, and the X display named by DISPLAY\n"
         "answering), and otherwise runs in the terminal.\n"
         "\n"
         "  --tty                  use the terminal front end: history lines on standard\n"
         "                         output, dialogs and prompts on standard error; from a\n"
         "                         script, no prompt, and dialogs read their answers\n"
         "                         from the next lines\n"
         "  FILE.kvr               open this network at start, as OPEN. would\n"
         "  --export-dot FILE.kvr  print the network of FILE.kvr in Graphviz's DOT\n"
         "                         language and end\n"
         "  QT-OPTION              an option of Qt's for the window, such as\n"
         "                         -platform offscreen or -stylesheet FILE.qss\n"
         "  -h, --help             show this text\n"
         "  --version              show the version\n"
         "\n"
         "Menu lines in the terminal, each a line of its own (any letter case):\n"
         "  :title    set the network's title\n"
         "  :author   set the network's author\n"
         "  :trace    show trim comment on or off\n"
         "  :netinfo  network information\n"
         "  :why      explain the last answer\n"
         "  :undo     take back the last change\n"
         "  :redo     bring back what was taken back\n"
         "  :help     the rules and commands (in Hungarian)\n"
         "  :help en  the rules and commands in English\n"
         "  :about    about Kovira\n"
         "  :close    close, offering to save a changed network\n"
         "\n"
         "In the window the same items are in the File, Edit and Help menus, with\n"
         "Undo (Ctrl+Z), Redo (Ctrl+Shift+Z), Explain answer and Recent networks;\n"
         "dropping a .kvr file on the window opens it.\n"
         "\n"
         "Type HELP. in Kovira for the sentences and commands; see also kovira(1).\n";
}

int PrintUsage() {
  const std::string_view text = UsageText();
  // Written by length, since a string_view promises no closing zero and a % in the text must not
  // be read as a format.
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

int PrintVersion() {
  // KOVIRA_VERSION is a macro that must expand to a C string, as %s reads it.
  std::printf("kovira %s\n", KOVIRA_VERSION);
  return 0;
}

}  // namespace kovira
