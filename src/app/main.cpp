// The program entry: chooses the front end.

#include <cstdio>
#include <cstring>
#include <string_view>

#include "tty/tty_app.h"

namespace {

void PrintUsage() {
  std::printf(
      "Usage: kovira [--tty] [--help] [--version]\n"
      "\n"
      "Kovira teaches a small semantic network in short English sentences\n"
      "(TOM IS A CAT.) and answers questions about it (IS TOM A CAT?).\n"
      "\n"
      "  --tty      use the terminal front end: history lines on standard output,\n"
      "             dialogs and prompts on standard error; from a script, no\n"
      "             prompt, and dialogs read their answers from the next lines\n"
      "  --help     show this text\n"
      "  --version  show the version\n"
      "\n"
      "Menu lines in the terminal: :title :author :trace :netinfo :help :about :close\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    }
    if (arg == "--version") {
      std::printf("kovira %s\n", KOVIRA_VERSION);
      return 0;
    }
    if (arg != "--tty") {
      std::fprintf(stderr, "kovira: unknown option %s (try --help)\n", argv[i]);
      return 2;
    }
  }
  return kovira::RunTty();
}
