// The settings file on disk: read tolerantly, written whole at every change.

#include "win/window/common/user_settings.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kovira::win {
namespace {

// Runs TUserSettings against a real ini file in a temporary folder and checks fallbacks, writes
// and sharing between two objects. The fixture only builds the paths, so a test creates the
// folders it needs before touching the file. TearDown then clears them, since tests in one process
// reuse the same path.
class UserSettings : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test programs running at the same time out of each other's folder.
    Folder = std::wstring(temp) + L"kovira-settings-test-" + std::to_wstring(GetCurrentProcessId());
    File = Folder + L"\\Kovira\\kovira.ini";
  }
  void TearDown() override {
    // RemoveDirectoryW takes only empty folders, so the order is file, inner folder, outer folder.
    DeleteFileW(File.c_str());
    RemoveDirectoryW((Folder + L"\\Kovira").c_str());
    RemoveDirectoryW(Folder.c_str());
  }
  std::wstring Folder;
  std::wstring File;
};

TEST_F(UserSettings, AMissingFileGivesTheFallbacksAndTheFirstChangeMakesIt) {
  CreateDirectoryW(Folder.c_str(), nullptr);
  TUserSettings settings(File);
  EXPECT_EQ(settings.GetInt("Zoom", "history", 100, 1, 1000), 100);
  EXPECT_TRUE(settings.GetBool("Edit", "showSearchMessages", true));
  EXPECT_TRUE(settings.SetInt("Zoom", "history", 150));  // the Kovira folder is made too
  EXPECT_TRUE(settings.SetBool("Edit", "showSearchMessages", false));
  // A fresh object must get the values from disk, not from what the first one remembers.
  TUserSettings again(File);
  EXPECT_EQ(again.GetInt("Zoom", "history", 100, 1, 1000), 150);
  EXPECT_FALSE(again.GetBool("Edit", "showSearchMessages", true));
}

TEST_F(UserSettings, ValuesOutOfReachGiveTheFallback) {
  CreateDirectoryW(Folder.c_str(), nullptr);
  CreateDirectoryW((Folder + L"\\Kovira").c_str(), nullptr);
  {
    std::ofstream out(std::filesystem::path(File), std::ios::binary);
    out << "[Zoom]\r\nhistory=99999\r\nother=12abc\r\n[Edit]\r\nshowSearchMessages=perhaps\r\n";
  }
  TUserSettings settings(File);
  EXPECT_EQ(settings.GetInt("Zoom", "history", 100, 1, 1000), 100);
  // Fallback 7 differs from 12, so accepting just the leading digits of "12abc" would show.
  EXPECT_EQ(settings.GetInt("Zoom", "other", 7, 0, 100), 7);
  EXPECT_TRUE(settings.GetBool("Edit", "showSearchMessages", true));
}

// Two programs at once: each change reads what the other wrote first.
TEST_F(UserSettings, TwoWritersKeepEachOthersChanges) {
  CreateDirectoryW(Folder.c_str(), nullptr);
  TUserSettings first(File);
  TUserSettings second(File);
  ASSERT_TRUE(first.SetList("Recent", {"C:\\a.kvr", "C:\\b.kvr"}));
  ASSERT_TRUE(second.SetInt("Zoom", "history", 90));
  EXPECT_EQ(first.GetList("Recent"), (std::vector<std::string>{"C:\\a.kvr", "C:\\b.kvr"}));
  // The first object made no change since the second wrote 90, so reading alone must pick it up.
  EXPECT_EQ(first.GetInt("Zoom", "history", 100, 1, 1000), 90);
  ASSERT_TRUE(second.SetList("Recent", {"C:\\c.kvr"}));
  EXPECT_EQ(first.GetList("Recent"), (std::vector<std::string>{"C:\\c.kvr"}));
}

TEST(UserSettingsPath, IsInTheUsersApplicationData) {
  const std::wstring path = TUserSettings::DefaultPath();
  // On an empty path, size() - 18 would wrap round and substr would throw.
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.substr(path.size() - 18), L"\\Kovira\\kovira.ini");
}

}  // namespace
}  // namespace kovira::win
