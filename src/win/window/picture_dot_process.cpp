/*
 * Starts dot as a child process with its standard streams redirected, and gathers what it prints.
 * RunDot makes the pipes, starts the child suspended inside a job, then feeds and reads it on two
 * threads while the calling thread waits for its exit, the cancel event or the time limit. The
 * child has to end before the threads are joined, since the closing of its pipe ends is what lets
 * them return. The reader fills the shared TDotOutput, which is finished only after both joins.
 */
#include "win/window/picture_dot_process.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace kovira::win {

namespace {

// A handle closed with its holder.
class THandle {
 public:
  THandle() = default;
  // CreateFileW reports failure as INVALID_HANDLE_VALUE, the other calls as null; kept as null,
  // both meet the same test.
  explicit THandle(HANDLE handle) : Value(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  ~THandle() { Close(); }
  HANDLE Get() const { return Value; }
  HANDLE* Out() { return &Value; }
  void Close() {
    if (Value != nullptr) CloseHandle(Value);
    Value = nullptr;
  }

 private:
  HANDLE Value = nullptr;
};

// A pipe whose one end the child inherits.
bool MakePipe(THandle& read, THandle& write, bool childReads) {
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  if (!CreatePipe(read.Out(), write.Out(), &inherit, 0)) return false;
  HANDLE ours = childReads ? write.Get() : read.Get();
  // The end kept here must not be inherited: a child holding the write end of its own input would
  // never see that input end.
  return SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0) != FALSE;
}

}  // namespace

std::optional<std::wstring> FindDot() {
  std::vector<wchar_t> found(MAX_PATH);
  for (int tries = 0; tries < 3; ++tries) {
    const DWORD length = SearchPathW(nullptr, L"dot.exe", nullptr, static_cast<DWORD>(found.size()),
                                     found.data(), nullptr);
    if (length == 0) return std::nullopt;
    // A path that fits is counted without its terminator, one that does not with it: for 299
    // characters the first call returns 300, the buffer grows to 301, and the next returns 299.
    if (length < found.size()) return std::wstring(found.data(), length);
    found.resize(length + 1);
  }
  return std::nullopt;
}

TDotResult RunDot(const std::wstring& program, const std::string& dot, DWORD limitMs,
                  HANDLE cancel) {
  TDotOutput output;
  THandle inRead, inWrite, outRead, outWrite;
  if (!MakePipe(inRead, inWrite, true) || !MakePipe(outRead, outWrite, false))
    return output.Finish(TDotEnd::NotStarted, 0);
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  THandle nul(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                          OPEN_EXISTING, 0, nullptr));

  // Everything dot starts goes with it.
  THandle job(CreateJobObjectW(nullptr, nullptr));
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (job.Get() != nullptr)
    SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof(limits));

  STARTUPINFOW start{};
  start.cb = sizeof(start);
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = inRead.Get();
  start.hStdOutput = outWrite.Get();
  start.hStdError = nul.Get() != nullptr ? nul.Get() : outWrite.Get();
  std::wstring commandLine = L"\"" + program + L"\" -Tplain";
  PROCESS_INFORMATION process{};
  // Suspended, so that the child is in the job before it can start anything of its own.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                      CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &start, &process))
    return output.Finish(TDotEnd::NotStarted, 0);
  THandle child(process.hProcess);
  THandle thread(process.hThread);
  if (job.Get() != nullptr) AssignProcessToJobObject(job.Get(), child.Get());
  ResumeThread(thread.Get());
  // Only the child holds these now: its end closes its pipes.
  inRead.Close();
  outWrite.Close();
  nul.Close();

  const auto kill = [&] {
    if (job.Get() != nullptr) TerminateJobObject(job.Get(), 1);
    TerminateProcess(child.Get(), 1);
  };
  // The text goes in and the layout comes out at the same time, so that
  // neither pipe can fill up and stop both sides.
  std::thread writer([&] {
    DWORD written = 0;
    std::size_t at = 0;
    while (at < dot.size()) {
      const DWORD part = static_cast<DWORD>(std::min<std::size_t>(dot.size() - at, 1 << 16));
      // Fails once the child's end of the pipe is gone, which frees this thread after a kill.
      if (!WriteFile(inWrite.Get(), dot.data() + at, part, &written, nullptr)) break;
      at += written;
    }
    // The end of dot's input; without it dot would go on waiting for more text.
    inWrite.Close();
  });
  std::thread reader([&] {
    char buffer[1 << 16];
    DWORD read = 0;
    while (ReadFile(outRead.Get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
      if (!output.Add(std::string_view(buffer, read))) {
        kill();
        break;
      }
  });

  HANDLE waits[2] = {child.Get(), cancel};
  // The lowest signalled index is returned, so a child that has ended counts as Exited even when
  // cancel is set too.
  const DWORD woke = WaitForMultipleObjects(cancel != nullptr ? 2 : 1, waits, FALSE, limitMs);
  TDotEnd end = TDotEnd::Exited;
  if (woke != WAIT_OBJECT_0) {
    end = woke == WAIT_OBJECT_0 + 1 ? TDotEnd::Cancelled : TDotEnd::TimedOut;
    kill();
    // TerminateProcess does not wait for the end, and the exit code is read below.
    WaitForSingleObject(child.Get(), 5000);
  } else if (job.Get() != nullptr) {
    // dot is done; what it may have left running is not wanted.
    TerminateJobObject(job.Get(), 1);
  }
  writer.join();
  reader.join();
  DWORD code = 1;
  GetExitCodeProcess(child.Get(), &code);
  return output.Finish(end, code);
}

}  // namespace kovira::win
