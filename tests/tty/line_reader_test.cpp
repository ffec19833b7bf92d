// Plain lines from a script: line ends, long lines, and the flush before a wait.

#include <gtest/gtest.h>
#include <unistd.h>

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
  const std::string longLine(200000, 'x');  // more than one block of input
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

}  // namespace
}  // namespace kovira
