// Plain lines from a script: line ends, lines past the limit, the flush
// before a wait, input that is not ready yet, and input that cannot be read.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "tty/line_reader.h"

namespace kovira {
namespace {

class PipeTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(Fds), 0); }
  void TearDown() override {
    close(Fds[0]);
    if (Fds[1] >= 0) close(Fds[1]);
  }
  void Write(const std::string& text) {
    ASSERT_EQ(write(Fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void CloseInput() {
    close(Fds[1]);
    Fds[1] = -1;
  }
  std::vector<std::string> ReadAll(TPlainLineReader& reader) {
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine("", "", line)) lines.push_back(line);
    return lines;
  }
  int Fds[2] = {-1, -1};
};

TEST_F(PipeTest, LinesEndInLfOrCrLfAndTheLastNeedsNoEnd) {
  const std::string longLine(kMaxLineBytes, 'x');  // the longest kept, read in several blocks
  std::thread writer([&] {
    Write("TOM IS A CAT.\r\n\nsecond\n" + longLine + "\nlast\r");
    CloseInput();
  });
  TPlainLineReader reader(Fds[0]);
  const std::vector<std::string> lines = ReadAll(reader);
  writer.join();
  EXPECT_EQ(lines, (std::vector<std::string>{"TOM IS A CAT.", "", "second", longLine, "last"}));
  std::string line;
  EXPECT_FALSE(reader.ReadLine("", "", line));
}

TEST_F(PipeTest, WhatWasWrittenIsFlushedBeforeTheReaderWaits) {
  // A driver writes one line and waits for the answer: the reader must not
  // wait for the next line before the answer has been flushed.
  TPlainLineReader reader(Fds[0]);
  std::vector<std::string> events;
  reader.BeforeWait = [&] { events.push_back("flush"); };
  Write("one\ntwo\n");
  std::string line;
  ASSERT_TRUE(reader.ReadLine("", "", line));
  events.push_back(line);
  ASSERT_TRUE(reader.ReadLine("", "", line));  // already read: no wait
  events.push_back(line);
  Write("three\n");
  ASSERT_TRUE(reader.ReadLine("", "", line));
  events.push_back(line);
  EXPECT_EQ(events, (std::vector<std::string>{"flush", "one", "two", "flush", "three"}));
}

TEST_F(PipeTest, ALineKeepsItsFirst64KiBBetweenCharactersAndTheRestIsDropped) {
  std::string cutAccents = "x";
  for (std::size_t i = 0; i < kMaxLineBytes; ++i) cutAccents += "\xc3\x81";  // Á
  const std::string atLimit(kMaxLineBytes, 'a');
  std::thread writer([&] {
    Write("short\n" + atLimit + "\n" + std::string(3 * kMaxLineBytes, 'b') + "\r\nafter\n" +
          cutAccents + "\n" + std::string(kMaxLineBytes + 5, 'c'));
    CloseInput();
  });
  TPlainLineReader reader(Fds[0]);
  const std::vector<std::string> lines = ReadAll(reader);
  writer.join();
  // "x" and 32,767 whole letters: the cut does not split the next one.
  const std::string keptAccents = cutAccents.substr(0, kMaxLineBytes - 1);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"short", atLimit, std::string(kMaxLineBytes, 'b'), "after",
                                      keptAccents, std::string(kMaxLineBytes, 'c')}));
  EXPECT_EQ(reader.ReadError(), 0);
}

TEST_F(PipeTest, ALineWhoseEndComesInTheReadThatPassesTheLimitIsCutToo) {
  TPlainLineReader reader(Fds[0]);
  std::promise<void> wantsMore;
  int waits = 0;
  reader.BeforeWait = [&] {
    if (++waits == 2) wantsMore.set_value();
  };
  std::thread writer([&] {
    Write(std::string(kMaxLineBytes, 'd'));
    wantsMore.get_future().wait();  // the reader holds the line's start
    Write("dd\nnext\n");
    CloseInput();
  });
  const std::vector<std::string> lines = ReadAll(reader);
  writer.join();
  EXPECT_EQ(lines, (std::vector<std::string>{std::string(kMaxLineBytes, 'd'), "next"}));
}

TEST_F(PipeTest, InputNotReadyYetIsWaitedForUntilTheWriterClosesItsEnd) {
  ASSERT_EQ(fcntl(Fds[0], F_SETFL, fcntl(Fds[0], F_GETFL) | O_NONBLOCK), 0);
  TPlainLineReader reader(Fds[0]);
  // The writer sends each line once the reader is about to wait for it.
  std::promise<void> waiting[2];
  int waits = 0;
  reader.BeforeWait = [&] {
    if (waits < 2) waiting[waits++].set_value();
  };
  std::thread writer([&] {
    waiting[0].get_future().wait();
    Write("one\n");
    waiting[1].get_future().wait();
    Write("two\n");
    CloseInput();
  });
  const std::vector<std::string> lines = ReadAll(reader);
  writer.join();
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(reader.ReadError(), 0);
}

TEST(PlainLineReaderTest, InputThatCannotBeReadEndsWithItsError) {
  const int folder = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  TPlainLineReader reader(folder);
  std::string line;
  EXPECT_FALSE(reader.ReadLine("", "", line));
  EXPECT_EQ(reader.ReadError(), EISDIR);
  EXPECT_FALSE(reader.ReadLine("", "", line));
  close(folder);
}

}  // namespace
}  // namespace kovira
