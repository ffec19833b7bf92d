#include "app/command_line.h"

#include <getopt.h>

#include <string_view>
#include <vector>

namespace kovira {

namespace {

enum TOptionId { kTty = 1000, kExportDot, kHelp, kVersion };

constexpr option kLongOptions[] = {
    {"tty", no_argument, nullptr, kTty},
    {"export-dot", optional_argument, nullptr, kExportDot},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

bool IsModeOption(std::string_view arg) {
  if (arg == "-h") return true;
  if (!arg.starts_with("--")) return false;
  // getopt_long takes any unambiguous beginning of a long option's name.
  const std::string_view name = arg.substr(2, arg.find('=') - 2);
  if (name.empty()) return false;
  for (const option& known : kLongOptions)
    if (known.name != nullptr && std::string_view(known.name).starts_with(name)) return true;
  return false;
}

// getopt_long reorders the pointers it is given: it gets a copy, so that the
// arguments can still be handed on to the desktop program as they came.
std::vector<char*> CopyOf(int argc, char* const* argv) {
  std::vector<char*> copy(argv, argv + argc);
  copy.push_back(nullptr);
  return copy;
}

std::string NameOfUnknown(const std::vector<char*>& args, int optind, int optopt) {
  // optopt holds a short option's letter, or a long option's id when that
  // one was given an argument it does not take.
  if (optopt > 0 && optopt < kTty) return std::string("-") + static_cast<char>(optopt);
  const std::string arg = args[static_cast<std::size_t>(optind - 1)];
  return arg.substr(0, arg.find('='));
}

// The program has one short option, -h; a longer word after a single dash
// (Qt's -platform, say) is named whole rather than by its first letter.
const char* UnknownSingleDashWord(int argc, char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-') return argv[i];
  }
  return nullptr;
}

}  // namespace

TArgumentKinds ClassifyArguments(int argc, char* const* argv) {
  TArgumentKinds kinds;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    if (arg.size() < 2 || arg[0] != '-') continue;
    if (IsModeOption(arg))
      kinds.ModeOption = true;
    else
      kinds.ForeignOption = true;
    if (arg == "-platform" || arg == "--platform" || arg.starts_with("-platform=") ||
        arg.starts_with("--platform="))
      kinds.PlatformOption = true;
  }
  return kinds;
}

std::optional<TCommandLine> ParseCommandLine(int argc, char* const* argv, std::string& error) {
  std::vector<char*> args = CopyOf(argc, argv);
  TCommandLine result;
  std::optional<std::string> exportFile;
  auto setMode = [&](TRunMode mode, const char* name) {
    // --help and --version answer whatever else is asked.
    if (result.Mode == TRunMode::Help || result.Mode == TRunMode::Version) return true;
    if (mode == TRunMode::Help || mode == TRunMode::Version || result.Mode == TRunMode::Auto ||
        result.Mode == mode) {
      result.Mode = mode;
      return true;
    }
    error = std::string(name) + " cannot be used with " +
            (result.Mode == TRunMode::Tty ? "--tty" : "--export-dot");
    return false;
  };
  if (const char* word = UnknownSingleDashWord(argc, argv)) {
    error = std::string("unknown option ") + word;
    return std::nullopt;
  }
  opterr = 0;  // the messages are ours
  optind = 0;  // starts afresh (GNU)
  int id;
  while ((id = getopt_long(argc, args.data(), ":h", kLongOptions, nullptr)) != -1) {
    switch (id) {
      case kTty:
        if (!setMode(TRunMode::Tty, "--tty")) return std::nullopt;
        break;
      case kExportDot:
        if (!setMode(TRunMode::ExportDot, "--export-dot")) return std::nullopt;
        if (optarg != nullptr) exportFile = optarg;
        break;
      case 'h':
      case kHelp:
        setMode(TRunMode::Help, "--help");
        break;
      case kVersion:
        setMode(TRunMode::Version, "--version");
        break;
      default:  // '?' or ':'
        error = "unknown option " + NameOfUnknown(args, optind, optopt);
        return std::nullopt;
    }
  }
  std::vector<std::string> files;
  if (exportFile) files.push_back(*exportFile);
  for (int i = optind; i < argc; ++i) files.emplace_back(args[static_cast<std::size_t>(i)]);
  if (result.Mode == TRunMode::Help || result.Mode == TRunMode::Version) return result;
  if (result.Mode == TRunMode::ExportDot && files.empty()) {
    error = "--export-dot needs a network file";
    return std::nullopt;
  }
  if (files.size() > 1) {
    error = result.Mode == TRunMode::ExportDot
                ? "--export-dot takes one network file, not " + files[1] + " too"
                : "only one network file can be opened: " + files[1];
    return std::nullopt;
  }
  if (!files.empty()) result.FileName = files.front();
  return result;
}

}  // namespace kovira
