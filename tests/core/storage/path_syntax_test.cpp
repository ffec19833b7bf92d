// How paths are spelled on POSIX systems and on Windows: the folder and the
// name of a file, and whether a path is full. Both rule sets are tested on
// every system.

#include "core/storage/path_syntax.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

struct TPathCase {
  const char* Path;
  const char* Folder;
  const char* Name;
  bool Full;
};

void Check(const TPathCase& c, TPathStyle style) {
  const std::string path = c.Path;
  EXPECT_EQ(FolderPart(path, style), c.Folder) << path;
  EXPECT_EQ(path.substr(NameStart(path, style)), c.Name) << path;
  EXPECT_EQ(IsFullPath(path, style), c.Full) << path;
}

TEST(PathSyntaxTest, PosixPathsHaveOneRootAndOneSeparator) {
  const TPathCase cases[] = {
      {"/home/a/net.kvr", "/home/a", "net.kvr", true},
      {"/net.kvr", "/", "net.kvr", true},
      {"/", "/", "", true},
      {"//net.kvr", "/", "net.kvr", true},
      {"a//net.kvr", "a/", "net.kvr", false},
      {"net.kvr", ".", "net.kvr", false},
      {"", ".", "", false},
      {"dir/", "dir", "", false},
      {"C:\\dir\\net.kvr", ".", "C:\\dir\\net.kvr", false},  // one name on POSIX
  };
  for (const TPathCase& c : cases) Check(c, TPathStyle::Posix);
}

TEST(PathSyntaxTest, WindowsPathsHaveDrivesSharesAndPrefixes) {
  const TPathCase cases[] = {
      {"C:\\dir\\net.kvr", "C:\\dir", "net.kvr", true},
      {"C:/dir/net.kvr", "C:/dir", "net.kvr", true},
      {"c:\\dir/sub\\net.kvr", "c:\\dir/sub", "net.kvr", true},
      {"C:\\net.kvr", "C:\\", "net.kvr", true},
      {"C:net.kvr", "C:", "net.kvr", false},  // the drive's working folder
      {"\\net.kvr", "\\", "net.kvr", false},  // the working drive's root
      {"\\\\server\\share\\dir\\net.kvr", "\\\\server\\share\\dir", "net.kvr", true},
      {"\\\\server\\share\\net.kvr", "\\\\server\\share\\", "net.kvr", true},
      {"//server/share/net.kvr", "//server/share/", "net.kvr", true},
      {"\\\\?\\C:\\net.kvr", "\\\\?\\C:\\", "net.kvr", true},
      {"\\\\?\\C:\\dir\\net.kvr", "\\\\?\\C:\\dir", "net.kvr", true},
      {"\\\\?\\UNC\\server\\share\\net.kvr", "\\\\?\\UNC\\server\\share\\", "net.kvr", true},
      {"\\\\.\\pipe\\name", "\\\\.\\pipe\\", "name", true},  // a device
      {"dir\\net.kvr", "dir", "net.kvr", false},
      {"net.kvr", ".", "net.kvr", false},
  };
  for (const TPathCase& c : cases) Check(c, TPathStyle::Windows);
}

TEST(PathSyntaxTest, WindowsNamesRefuseWhatTheSystemWouldTakeOtherwise) {
  const struct {
    const char* Path;
    char Refused;
  } cases[] = {
      {"C:\\dir\\net.kvr", 0},
      {"\\\\?\\C:\\net.kvr", 0},  // the prefix's "?" and the drive's ":" are the root's
      {"C:\\dir\\net.kvr:stream", ':'},
      {"C:\\dir\\a?b.kvr", '?'},
      {"C:\\d*r\\net.kvr", '*'},
      {"C:\\dir\\out\x1b]0;x.kvr", '\x1b'},
      {"C:\\dir\\a<b>|\"", '<'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusedNameCharacter(c.Path, TPathStyle::Windows), c.Refused) << c.Path;
    EXPECT_EQ(RefusedNameCharacter(c.Path, TPathStyle::Posix), 0) << c.Path;
  }
}

}  // namespace
}  // namespace kovira
