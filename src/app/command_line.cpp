#include "app/command_line.h"

#include <array>
#include <string_view>
#include <vector>

namespace kovira {

namespace {

// The program's options, read the way GNU getopt_long reads them (so that the
// command line means the same on every system): any unambiguous beginning of
// a long option's name stands for it, options and file names may come in any
// order, and "--" ends the options.
struct TLongOption {
  std::string_view Name;
  TRunMode Mode;
  bool TakesValue;  // only as --name=value
};

constexpr std::array<TLongOption, 4> kLongOptions{{
    {"tty", TRunMode::Tty, false},
    {"export-dot", TRunMode::ExportDot, true},
    {"help", TRunMode::Help, false},
    {"version", TRunMode::Version, false},
}};

// The long option that name stands for: itself, or the only one it begins.
const TLongOption* FindLongOption(std::string_view name) {
  const TLongOption* found = nullptr;
  int beginning = 0;
  for (const TLongOption& known : kLongOptions) {
    if (known.Name == name) return &known;
    if (known.Name.starts_with(name)) {
      found = &known;
      ++beginning;
    }
  }
  return beginning == 1 ? found : nullptr;
}

std::string_view LongOptionName(std::string_view arg) {
  return arg.substr(2, arg.find('=') - 2);
}

bool IsModeOption(std::string_view arg) {
  if (arg == "-h") return true;
  if (!arg.starts_with("--")) return false;
  const std::string_view name = LongOptionName(arg);
  if (name.empty()) return false;
  for (const TLongOption& known : kLongOptions)
    if (known.Name.starts_with(name)) return true;
  return false;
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
  TCommandLine result;
  auto setMode = [&](TRunMode mode, std::string_view name) {
    // --help and --version answer whatever else is asked.
    if (result.Mode == TRunMode::Help || result.Mode == TRunMode::Version) return true;
    if (mode == TRunMode::Help || mode == TRunMode::Version || result.Mode == TRunMode::Auto ||
        result.Mode == mode) {
      result.Mode = mode;
      return true;
    }
    error = "--" + std::string(name) + " cannot be used with " +
            (result.Mode == TRunMode::Tty ? "--tty" : "--export-dot");
    return false;
  };
  if (const char* word = UnknownSingleDashWord(argc, argv)) {
    error = std::string("unknown option ") + word;
    return std::nullopt;
  }
  std::vector<std::string> files;
  std::optional<std::string> exportFile;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      files.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "-h") {
      setMode(TRunMode::Help, "help");
      continue;
    }
    const TLongOption* option = arg[1] == '-' ? FindLongOption(LongOptionName(arg)) : nullptr;
    const std::size_t equals = arg.find('=');
    if (option == nullptr || (equals != std::string_view::npos && !option->TakesValue)) {
      error = "unknown option " + std::string(arg.substr(0, arg[1] == '-' ? equals : 2));
      return std::nullopt;
    }
    if (!setMode(option->Mode, option->Name)) return std::nullopt;
    if (equals != std::string_view::npos) exportFile = std::string(arg.substr(equals + 1));
  }
  if (exportFile) files.insert(files.begin(), *exportFile);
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
