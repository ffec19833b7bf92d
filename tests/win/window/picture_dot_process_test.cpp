/*
 * Runs a small substitute program through RunDot and checks the output, the reason for a failure
 * and the time taken. RunFake passes the wanted behaviour in an environment variable, which the
 * child process inherits. The time bounds tell a run that was ended from one that was waited for.
 */
#include "win/window/picture_dot_process.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace kovira::win {
namespace {

// fake_dot.exe beside this test program.
std::wstring FakeDot() {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  // Keeps the folder with its last separator and puts the other program's name behind it.
  return path.substr(0, path.find_last_of(L"\\/") + 1) + L"fake_dot.exe";
}

struct TTimedRun {
  TDotResult Result;
  double Seconds = 0;
};

TTimedRun RunFake(const wchar_t* mode, const std::string& input, DWORD limitMs,
                  HANDLE cancel = nullptr) {
  // Set before the start, because a child gets its copy of the environment when it is created.
  SetEnvironmentVariableW(L"KOVIRA_FAKE_DOT", mode);
  const auto start = std::chrono::steady_clock::now();
  TTimedRun run;
  run.Result = RunDot(FakeDot(), input, limitMs, cancel);
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

TEST(DotProcess, ItsInputGoesInWholeAndItsOutputComesBack) {
  // More than a pipe holds, so that writing and reading must go on at once.
  std::string input;
  while (input.size() < 300000) input += "n" + std::to_string(input.size()) + " -> n1;\n";
  const TTimedRun run = RunFake(L"echo", input, 20000);
  EXPECT_TRUE(run.Result.Ok) << run.Result.Problem;
  EXPECT_EQ(run.Result.Plain, input);
}

TEST(DotProcess, AFailureOrATimeLimitOrTooMuchOutputEndsItWithItsReason) {
  struct TCase {
    const wchar_t* Mode;
    const char* Problem;
  };
  const TCase cases[] = {
      {L"fail", "dot ended with status 3"},
      {L"hang", "dot took too long"},
      {L"flood", "dot wrote more than 4 MB"},
  };
  for (const TCase& c : cases) {
    const TTimedRun run = RunFake(c.Mode, "digraph {}\n", 1500);
    EXPECT_FALSE(run.Result.Ok) << c.Problem;
    EXPECT_EQ(run.Result.Problem, c.Problem);
    // Wide enough for a slow machine; the limit given to the run is 1.5 seconds.
    EXPECT_LT(run.Seconds, 10.0) << c.Problem;  // ended, not waited for
  }
}

TEST(DotProcess, WhatDotLeavesRunningIsEndedWithIt) {
  const TTimedRun run = RunFake(L"leave-child", "", 1500);
  EXPECT_TRUE(run.Result.Ok) << run.Result.Problem;
  EXPECT_EQ(run.Result.Plain, "graph\n");
  // Just under the limit of 1.5 seconds, so a run that lasted until its time was up would fail
  // here.
  EXPECT_LT(run.Seconds, 1.4);  // not held until the time limit by the child's pipe
}

TEST(DotProcess, ACancelledRunEndsAtOnce) {
  // A manual-reset event stays set however often it is waited on. The run's own limit is 20
  // seconds, so an end within 10 comes from the cancel.
  HANDLE cancel = CreateEventW(nullptr, TRUE, TRUE, nullptr);  // set before the start
  const TTimedRun run = RunFake(L"hang", "", 20000, cancel);
  CloseHandle(cancel);
  EXPECT_EQ(run.Result.Problem, "the window was closed");
  EXPECT_LT(run.Seconds, 10.0);
}

TEST(DotProcess, AMissingProgramIsReported) {
  const TDotResult result = RunDot(L"C:\\no such folder\\dot.exe", "", 1000, nullptr);
  EXPECT_EQ(result.Problem, "dot could not be started");
}

}  // namespace
}  // namespace kovira::win
