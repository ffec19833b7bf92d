// Times window programs' starts on Windows: each run starts a program, waits
// until its first visible top-level window is up, and takes the time since
// the start; once the program has gone idle and settled it takes the
// program's working set, then closes the window (WM_CLOSE) and waits for the
// program to end. The programs are run in turn, so that a change in the
// machine's load falls on each alike.
//
//   window_start_timer RUNS PROGRAM [PROGRAM ...]
//
// Prints, for each program, one line:
//   PROGRAM start_ms MIN MEDIAN MAX working_set_kib MIN MEDIAN MAX

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct TFound {
  DWORD ProcessId = 0;
  HWND Window = nullptr;
};

BOOL CALLBACK FindShown(HWND window, LPARAM found) {
  auto* f = reinterpret_cast<TFound*>(found);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != f->ProcessId || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr)
    return TRUE;
  f->Window = window;
  return FALSE;
}

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct TRun {
  bool Ok = false;
  double StartMs = 0;
  double WorkingSetKiB = 0;
};

TRun RunOnce(const std::wstring& program) {
  TRun run;
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  LARGE_INTEGER started;
  QueryPerformanceCounter(&started);
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
    return run;
  }
  TFound found{process.dwProcessId, nullptr};
  LARGE_INTEGER now = started;
  while (found.Window == nullptr && Seconds(started, now) < 60) {
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&found));
    QueryPerformanceCounter(&now);
    if (found.Window == nullptr) {
      if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;  // ended early
      QueryPerformanceCounter(&now);
    }
  }
  if (found.Window != nullptr) {
    run.StartMs = 1000 * Seconds(started, now);
    // Settled: idle, then what it does once idle (painting, timers) done.
    WaitForInputIdle(process.hProcess, 10000);
    Sleep(500);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory))) {
      run.WorkingSetKiB = static_cast<double>(memory.WorkingSetSize) / 1024;
      run.Ok = true;
    }
    PostMessageW(found.Window, WM_CLOSE, 0, 0);
  } else {
    std::fwprintf(stderr, L"%ls showed no window\n", program.c_str());
  }
  if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
    std::fwprintf(stderr, L"%ls did not end after WM_CLOSE\n", program.c_str());
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
    run.Ok = false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return run;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fwprintf(stderr, L"usage: window_start_timer RUNS PROGRAM [PROGRAM ...]\n");
    return 2;
  }
  const int runs = std::max(1, _wtoi(argv[1]));
  const int programs = argc - 2;
  std::vector<std::vector<double>> starts(programs), sets(programs);
  for (int r = 0; r < runs; ++r) {
    for (int p = 0; p < programs; ++p) {
      const TRun run = RunOnce(argv[2 + p]);
      if (!run.Ok) return 1;
      starts[p].push_back(run.StartMs);
      sets[p].push_back(run.WorkingSetKiB);
    }
  }
  for (int p = 0; p < programs; ++p) {
    const auto& s = starts[p];
    const auto& w = sets[p];
    std::wprintf(L"%ls start_ms %.1f %.1f %.1f working_set_kib %.0f %.0f %.0f\n", argv[2 + p],
                 *std::min_element(s.begin(), s.end()), Median(s),
                 *std::max_element(s.begin(), s.end()), *std::min_element(w.begin(), w.end()),
                 Median(w), *std::max_element(w.begin(), w.end()));
  }
  return 0;
}
