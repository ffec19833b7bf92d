// The example lessons as the File > Examples menu finds them: the index read
// from a folder (its order, a missing network left out, an unreadable index
// giving none), the questions text in the help's language with English as
// the fallback, and the questions window shown beside the real main window
// without taking the keyboard from the command line.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/storage/network_format.h"
#include "win/window/common/help_language.h"
#include "win/window/common/user_settings.h"
#include "win/window/common/wide_text.h"
#include "win/window/examples_menu.h"
#include "win/window/main_window.h"

namespace kovira::win {
namespace {

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// A folder of lessons of the test's own, emptied again after each test.
class LessonFolder : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    Folder = std::wstring(temp) + L"kovira-lessons-test-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(Folder.c_str(), nullptr);
  }
  void TearDown() override {
    for (const std::wstring& name : Made) {
      const std::wstring path = Folder + L"\\" + name;
      if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
    }
    RemoveDirectoryW(Folder.c_str());
  }
  void Write(const std::wstring& name, const std::string& bytes) {
    std::ofstream file(std::filesystem::path(Folder + L"\\" + name), std::ios::binary);
    file << bytes;
    Made.push_back(name);
  }
  // A network file whose title is title.
  void WriteNetwork(const std::wstring& name, std::string_view title) {
    TKnowledgeBase kb;
    kb.SetNetTitle(title);
    const TEncodedNetwork network = EncodeNetwork(kb);
    ASSERT_TRUE(network.Ok);
    Write(name, network.Bytes);
  }
  std::wstring Path(const std::wstring& name) const { return Folder + L"\\" + name; }

  std::wstring Folder;
  std::vector<std::wstring> Made;
};

using ExampleIndex = LessonFolder;

TEST_F(ExampleIndex, ListsTheLessonsInItsOrderLeavingOutAMissingNetwork) {
  WriteNetwork(L"b.kvr", "B");
  WriteNetwork(L"a.kvr", "A");
  WriteNetwork(L"notitle.kvr", "");
  // family.kvr is not there; the titles come from the index, not the files.
  Write(L"index.json", R"({"examples": [
    {"file": "b.kvr", "title": "Vehicles", "questions": {"en": "b.en.txt", "hu": "b.hu.txt"}},
    {"file": "family.kvr", "title": "A family", "questions": {"en": "family.en.txt"}},
    {"file": "a.kvr", "title": "\u00c1llatok\u0007"},
    {"title": "no file"},
    "not a lesson",
    {"file": "notitle.kvr"}
  ]})");
  const std::vector<TExampleLesson> lessons = ReadExampleLessons(Folder);
  ASSERT_EQ(lessons.size(), 3u);
  EXPECT_EQ(lessons[0].Title, L"Vehicles");
  EXPECT_EQ(WidePath(lessons[0].Network), Path(L"b.kvr"));
  EXPECT_EQ(lessons[0].Questions.at("en"), Path(L"b.en.txt"));
  EXPECT_EQ(lessons[0].Questions.at("hu"), Path(L"b.hu.txt"));
  // A control character from outside shows as "?".
  EXPECT_EQ(lessons[1].Title, L"\u00c1llatok?");
  EXPECT_EQ(WidePath(lessons[1].Network), Path(L"a.kvr"));
  EXPECT_TRUE(lessons[1].Questions.empty());
  // Without a title: the file's name.
  EXPECT_EQ(lessons[2].Title, L"notitle");
}

TEST_F(ExampleIndex, AnIndexThatCannotBeReadGivesNone) {
  WriteNetwork(L"a.kvr", "A");
  const std::string listsA = R"({"examples": [{"file": "a.kvr", "title": "A"}]})";
  ASSERT_EQ(ReadExampleLessons(Folder).size(), 0u) << "no index at all";
  struct TCase {
    const char* What;
    std::string Index;
  };
  for (const TCase& bad : {TCase{"cut short", listsA.substr(0, listsA.size() - 3)},
                           TCase{"no list", R"({"examples": {"file": "a.kvr"}})"},
                           TCase{"a list only", R"([{"file": "a.kvr"}])"},
                           TCase{"not JSON", "examples: a.kvr"}, TCase{"empty", ""}}) {
    Write(L"index.json", bad.Index);
    EXPECT_TRUE(ReadExampleLessons(Folder).empty()) << bad.What;
  }
  // The sound index, for contrast, and then a folder where it should be.
  Write(L"index.json", listsA);
  EXPECT_EQ(ReadExampleLessons(Folder).size(), 1u);
  DeleteFileW(Path(L"index.json").c_str());
  ASSERT_TRUE(CreateDirectoryW(Path(L"index.json").c_str(), nullptr));
  EXPECT_TRUE(ReadExampleLessons(Folder).empty()) << "a folder named index.json";
}

using LessonQuestionsText = LessonFolder;

TEST_F(LessonQuestionsText, InTheLanguageAskedOrInEnglish) {
  Write(L"q.en.txt", "Is Tom a cat?\nWhat is a cat?\n");
  Write(L"q.hu.txt", "Macska-e Tom?\r\nMi a l\xc3\xb3? \xc5\x91\xc5\xb1\n");
  TExampleLesson both{L"Q", {}, {{"en", Path(L"q.en.txt")}, {"hu", Path(L"q.hu.txt")}}};
  TExampleLesson onlyHu{L"Q", {}, {{"hu", Path(L"q.hu.txt")}}};
  TExampleLesson unreadable{L"Q", {}, {{"en", Path(L"gone.txt")}}};
  struct TCase {
    const TExampleLesson* Lesson;
    const char* Language;
    std::wstring Expected;
  };
  const std::wstring english = L"Is Tom a cat?\r\nWhat is a cat?\r\n";
  const std::wstring hungarian = L"Macska-e Tom?\r\nMi a l\u00f3? \u0151\u0171\r\n";
  for (const TCase& c :
       {TCase{&both, "hu", hungarian}, TCase{&both, "en", english}, TCase{&both, "de", english},
        TCase{&onlyHu, "hu", hungarian}, TCase{&onlyHu, "en", L""}, TCase{&unreadable, "en", L""}})
    EXPECT_EQ(LessonQuestions(*c.Lesson, c.Language), c.Expected)
        << c.Language << " of " << c.Lesson->Questions.size() << " text(s)";
}

// The real main window, with lessons of the test's folder in a menu whose
// questions window stands beside it.
class QuestionsBeside : public LessonFolder {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
  }
  void SetUp() override {
    LessonFolder::SetUp();
    HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (probe == nullptr) GTEST_SKIP() << "no display to make windows on";
    DestroyWindow(probe);
    ASSERT_TRUE(Window.Create(SW_SHOWNORMAL, std::nullopt));
    Window.Session().ShowSearchMessages(false);
    Main = Window.Handle();
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    GetComboBoxInfo(GetDlgItem(Main, kIdCommandBox), &info);
    Field = info.hwndItem;
    SetForegroundWindow(Main);
    SetFocus(Field);

    WriteNetwork(L"animals.kvr", "Animals");
    Write(L"animals.en.txt", "Is Tom a cat?\n");
    Write(L"animals.hu.txt", "Macska-e Tom?\n");
    Write(L"index.json", R"({"examples": [{"file": "animals.kvr", "title": "Animals",
      "questions": {"en": "animals.en.txt", "hu": "animals.hu.txt"}}]})");
    Made.push_back(L"kovira.ini");
    Settings = std::make_unique<TUserSettings>(Path(L"kovira.ini"));
    Menu = CreatePopupMenu();
    Lessons.Fill(Menu, kFirst, ReadExampleLessons(Folder));
  }
  void TearDown() override {
    if (Menu != nullptr) DestroyMenu(Menu);
    if (IsWindow(Main)) DestroyWindow(Main);
    Pump();
    LessonFolder::TearDown();
  }
  TWindowContext Context() {
    TWindowContext context;
    context.Owner = Main;
    context.Session = &Window.Session();
    context.Console = &Window;
    context.Settings = Settings.get();
    return context;
  }
  // Opens the lesson's network in the main window's session, as the menu does.
  bool Choose() {
    return Lessons.OpenItem(
        kFirst, kFirst,
        [this](const TFilePath& path) { return Window.Session().OpenFromOutside(path, true); },
        Context());
  }
  // The messages waiting, through the main window's keys as the program's loop does.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (Window.PreTranslate(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }

  static constexpr int kFirst = 400;
  TMainWindow Window;
  HWND Main = nullptr;
  HWND Field = nullptr;
  std::unique_ptr<TUserSettings> Settings;
  HMENU Menu = nullptr;
  TExamplesMenu Lessons;
};

TEST_F(QuestionsBeside, OpenTheNetworkThenShowTheQuestionsLeavingTheKeyboard) {
  ASSERT_EQ(GetMenuItemCount(Menu), 1);
  wchar_t caption[64] = {};
  GetMenuStringW(Menu, kFirst, caption, 64, MF_BYCOMMAND);
  EXPECT_STREQ(caption, L"&1 Animals");
  ASSERT_EQ(GetFocus(), Field);

  KeepHelpLanguage(Settings.get(), THelpLanguage::Hungarian);
  ASSERT_TRUE(Choose());
  Pump();
  EXPECT_EQ(TextOf(Main), L"Kovira - Animals");
  TQuestionsWindow* questions = Lessons.Questions();
  ASSERT_NE(questions, nullptr);
  HWND shown = questions->Window();
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_EQ(GetWindow(shown, GW_OWNER), Main);
  EXPECT_EQ(TextOf(shown), L"Questions: Animals");
  EXPECT_EQ(TextOf(GetDlgItem(shown, kIdQuestionsText)), L"Macska-e Tom?\r\n");
  EXPECT_EQ(GetFocus(), Field);
  EXPECT_EQ(GetActiveWindow(), Main);
  // Beside the main window, not over its command line.
  RECT beside{}, line{}, overlap{};
  GetWindowRect(shown, &beside);
  GetWindowRect(GetDlgItem(Main, kIdCommandBox), &line);
  EXPECT_FALSE(IntersectRect(&overlap, &beside, &line));

  // Chosen again in English: the text changes in the window that is shown.
  KeepHelpLanguage(Settings.get(), THelpLanguage::English);
  ASSERT_TRUE(Choose());
  Pump();
  EXPECT_EQ(Lessons.Questions()->Window(), shown);
  EXPECT_EQ(TextOf(GetDlgItem(shown, kIdQuestionsText)), L"Is Tom a cat?\r\n");
  EXPECT_EQ(GetFocus(), Field);

  // Escape in the questions closes them; the keyboard comes back to the line.
  SetForegroundWindow(shown);
  SetFocus(GetDlgItem(shown, kIdQuestionsText));
  PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
  Pump();
  EXPECT_FALSE(IsWindowVisible(shown));
  EXPECT_EQ(GetFocus(), Field);
}

TEST_F(QuestionsBeside, ANetworkNotOpenedShowsNoQuestionsAndTheyGoWithTheMainWindow) {
  // Another item of the menu is no lesson's.
  EXPECT_FALSE(Lessons.OpenItem(
      kFirst + 1, kFirst,
      [](const TFilePath&) {
        ADD_FAILURE() << "opened";
        return TSession::TOpenOutcome::Failed;
      },
      Context()));
  // Asked first and kept: no questions.
  EXPECT_TRUE(Lessons.OpenItem(
      kFirst, kFirst, [](const TFilePath&) { return TSession::TOpenOutcome::Cancelled; },
      Context()));
  EXPECT_EQ(Lessons.Questions(), nullptr);

  ASSERT_TRUE(Choose());
  HWND shown = Lessons.Questions()->Window();
  ASSERT_TRUE(IsWindowVisible(shown));
  SendMessageW(Main, WM_CLOSE, 0, 0);
  Pump();
  EXPECT_FALSE(IsWindow(Main));
  EXPECT_FALSE(IsWindow(shown));
  EXPECT_EQ(Lessons.Questions()->Window(), nullptr);
}

}  // namespace
}  // namespace kovira::win
