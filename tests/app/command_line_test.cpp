// How the command line is read: modes, the network file, and every wrong use
// named with its reason (an option and a file in an order that would drop
// one, two files, two modes), whatever the order of the arguments.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kovira {
namespace {

// What one parse gave: Line is empty when the arguments were refused, and Error then holds the
// reason.
struct TParsed {
  std::optional<TCommandLine> Line;
  std::string Error;
};

TParsed Parse(std::vector<std::string> args) {
  // The program's name goes in before the pointers are taken, because inserting moves the strings
  // and would leave earlier pointers dangling.
  args.insert(args.begin(), "kovira");
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  TParsed parsed;
  // The count comes from args, as argv also holds the closing nullptr: for {"--tty"} it is 2,
  // while argv has 3 entries.
  parsed.Line = ParseCommandLine(static_cast<int>(args.size()), argv.data(), parsed.Error);
  return parsed;
}

struct TGoodCase {
  std::vector<std::string> Args;
  TRunMode Mode;
  std::optional<std::string> File;
};

// Besides the plain forms, the cases fix that an option may be shortened (--vers, --exp=cats.kvr),
// that naming the same mode twice is no conflict (--tt with --t), that a lone "-" is a file name,
// and that "--" turns what follows into one, even "--tty".
TEST(CommandLine, ReadsEveryMode) {
  const TGoodCase cases[] = {
      {{}, TRunMode::Auto, std::nullopt},
      {{"cats.kvr"}, TRunMode::Auto, "cats.kvr"},
      {{"--tty"}, TRunMode::Tty, std::nullopt},
      {{"cats.kvr", "--tty"}, TRunMode::Tty, "cats.kvr"},
      {{"--tty", "--", "-odd.kvr"}, TRunMode::Tty, "-odd.kvr"},
      {{"--export-dot", "cats.kvr"}, TRunMode::ExportDot, "cats.kvr"},
      {{"cats.kvr", "--export-dot"}, TRunMode::ExportDot, "cats.kvr"},
      {{"--export-dot=cats.kvr"}, TRunMode::ExportDot, "cats.kvr"},
      {{"--help", "--tty", "a.kvr", "b.kvr"}, TRunMode::Help, std::nullopt},
      {{"-h"}, TRunMode::Help, std::nullopt},
      {{"--export-dot", "--version"}, TRunMode::Version, std::nullopt},
      {{"-"}, TRunMode::Auto, "-"},
      {{"--vers"}, TRunMode::Version, std::nullopt},
      {{"--exp=cats.kvr"}, TRunMode::ExportDot, "cats.kvr"},
      {{"cats.kvr", "--tt", "--t"}, TRunMode::Tty, "cats.kvr"},
      {{"--", "--tty"}, TRunMode::Auto, "--tty"},
  };
  for (const TGoodCase& c : cases) {
    const TParsed parsed = Parse(c.Args);
    SCOPED_TRACE(::testing::PrintToString(c.Args));
    // ASSERT rather than EXPECT, since the checks below dereference Line; a refused case ends the
    // test here.
    ASSERT_TRUE(parsed.Line.has_value()) << parsed.Error;
    EXPECT_EQ(parsed.Line->Mode, c.Mode);
    // Help wins over the other arguments, even two files that would otherwise be refused, so what
    // FileName holds then is left unchecked.
    if (c.Mode != TRunMode::Help) {
      EXPECT_EQ(parsed.Line->FileName, c.File);
    }
  }
}

// The first wrong argument in order is the one named: "--tty -x --bogus" reports -x. An option is
// named as typed but without its value, so "--tt=yes" gives --tt, and "-platform" is named whole
// rather than by its first letter.
TEST(CommandLine, NamesEveryWrongUse) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--export-dot"}, "--export-dot needs a network file"},
      {{"--export-dot", "a.kvr", "b.kvr"}, "--export-dot takes one network file, not b.kvr too"},
      {{"a.kvr", "--export-dot", "b.kvr"}, "--export-dot takes one network file, not b.kvr too"},
      {{"--export-dot=a.kvr", "b.kvr"}, "--export-dot takes one network file, not b.kvr too"},
      {{"a.kvr", "b.kvr"}, "only one network file can be opened: b.kvr"},
      {{"--tty", "a.kvr", "b.kvr"}, "only one network file can be opened: b.kvr"},
      {{"--tty", "--export-dot", "a.kvr"}, "--export-dot cannot be used with --tty"},
      {{"--export-dot", "a.kvr", "--tty"}, "--tty cannot be used with --export-dot"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--bogus=1"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"-platform", "offscreen"}, "unknown option -platform"},
      {{"--tty=yes"}, "unknown option --tty"},
      {{"--tt=yes"}, "unknown option --tt"},
      {{"--=cats.kvr"}, "unknown option --"},
      {{"--tty", "-x", "--bogus"}, "unknown option -x"},
  };
  for (const auto& [args, error] : cases) {
    const TParsed parsed = Parse(args);
    SCOPED_TRACE(::testing::PrintToString(args));
    // Both are checked, so a refusal with the wrong reason fails as well as a wrong use that is
    // accepted.
    EXPECT_FALSE(parsed.Line.has_value());
    EXPECT_EQ(parsed.Error, error);
  }
}

TEST(CommandLine, TellsWhetherTheWindowIsAskedFor) {
  // Unlike in Parse, no nullptr is added, so argv.size() is the argument count itself.
  auto kinds = [](std::vector<std::string> args) {
    args.insert(args.begin(), "kovira");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ClassifyArguments(static_cast<int>(argv.size()), argv.data());
  };
  // The two flags are separate: -platform sets ForeignOption and PlatformOption, while -stylesheet
  // below sets only the first.
  const TArgumentKinds qt = kinds({"-platform", "offscreen", "cats.kvr"});
  EXPECT_TRUE(qt.ForeignOption);
  EXPECT_TRUE(qt.PlatformOption);
  EXPECT_FALSE(qt.ModeOption);
  const TArgumentKinds style = kinds({"-stylesheet", "x.qss"});
  EXPECT_TRUE(style.ForeignOption);
  EXPECT_FALSE(style.PlatformOption);
  const TArgumentKinds tty = kinds({"--tty", "-platform"});
  EXPECT_TRUE(tty.ModeOption);
  EXPECT_TRUE(kinds({"--vers"}).ModeOption);  // as getopt_long reads it: --version
  // After "--" everything is a file name.
  const TArgumentKinds ended = kinds({"--", "-platform", "--tty"});
  // The same two options as in the tty case, but behind "--" neither sets its flag.
  EXPECT_FALSE(ended.ForeignOption);
  EXPECT_FALSE(ended.ModeOption);
}

}  // namespace
}  // namespace kovira
