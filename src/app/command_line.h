#pragma once
// The program's command line: which front end or mode was asked for and the
// network file named, read as getopt_long reads them. Options the program does not
// know may be Qt's own (-platform, -stylesheet, ...): they are left to the
// desktop program, which lets QApplication take them first.

#include <optional>
#include <string>

namespace kovira {

enum class TRunMode { Auto, Tty, ExportDot, Help, Version };

struct TCommandLine {
  TRunMode Mode = TRunMode::Auto;
  std::optional<std::string> FileName;
};

// What a first look at the arguments tells, before anything is parsed.
struct TArgumentKinds {
  bool ModeOption = false;      // --tty, --export-dot, --help, -h or --version
  bool ForeignOption = false;   // an option the program does not know
  bool PlatformOption = false;  // Qt's -platform: a window is wanted, display or not
};
TArgumentKinds ClassifyArguments(int argc, char* const* argv);

// Parses the arguments after argv[0]. Wrong use (an unknown option, two
// network files, --export-dot without a file or with two, two modes at once)
// gives nullopt and the reason, for "kovira: REASON (try --help)".
std::optional<TCommandLine> ParseCommandLine(int argc, char* const* argv, std::string& error);

}  // namespace kovira
