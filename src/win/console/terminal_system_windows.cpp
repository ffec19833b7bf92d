// What the terminal front end asks of the system, answered on Windows for C
// streams and descriptors in binary mode (pipes, files, the null device). A
// console is written through TConsoleOutputStream and read through
// TConsoleLineReader instead.

#include <io.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "tty/output_stream.h"
#include "tty/terminal_system.h"
#include "win/console/console_output_stream.h"
#include "win/console/stream_relation.h"

namespace kovira {

namespace {

HANDLE HandleOf(std::FILE* stream) {
  const int fd = _fileno(stream);
  return fd < 0 ? INVALID_HANDLE_VALUE : reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

bool Usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// Whether two handles stand for one object (a pipe, say); false when the
// system cannot tell (before Windows 10).
bool SameObject(HANDLE a, HANDLE b) {
  using TCompare = BOOL(WINAPI*)(HANDLE, HANDLE);
  static const auto compare = [] {
    const HMODULE library = GetModuleHandleW(L"kernelbase.dll");
    return library == nullptr ? nullptr
                              : reinterpret_cast<TCompare>(reinterpret_cast<void (*)()>(
                                    GetProcAddress(library, "CompareObjectHandles")));
  }();
  return compare != nullptr && compare(a, b) != 0;
}

// The file's identity, for a file on disk; false when it has none.
bool FileIdentity(HANDLE handle, FILE_ID_INFO& id) {
  if (GetFileInformationByHandleEx(handle, FileIdInfo, &id, sizeof id) == 0) return false;
  const FILE_ID_128 none{};
  return std::memcmp(&id.FileId, &none, sizeof none) != 0;
}

bool SameDiskFile(HANDLE a, HANDLE b) {
  FILE_ID_INFO first{};
  FILE_ID_INFO second{};
  return FileIdentity(a, first) && FileIdentity(b, second) &&
         first.VolumeSerialNumber == second.VolumeSerialNumber &&
         std::memcmp(&first.FileId, &second.FileId, sizeof first.FileId) == 0;
}

}  // namespace

bool IsTerminal(std::FILE* stream) {
  return IsConsole(HandleOf(stream));
}

TStreamRelation RelationOf(std::FILE* out, std::FILE* err) {
  const HANDLE a = HandleOf(out);
  const HANDLE b = HandleOf(err);
  if (!Usable(a) || !Usable(b) || a == b) return TStreamRelation::Same;
  const bool consoleA = IsConsole(a);
  if (consoleA || IsConsole(b))  // a process has one console
    return consoleA && IsConsole(b) ? TStreamRelation::Same : TStreamRelation::Different;
  const DWORD type = GetFileType(a);
  if (type != GetFileType(b) || type == FILE_TYPE_CHAR)  // NUL keeps no order
    return TStreamRelation::Different;
  // `2>&1` gives the second stream a duplicate of the first one's handle:
  // one pipe or file, whatever their numbers.
  if (SameObject(a, b)) return TStreamRelation::Same;
  if (type == FILE_TYPE_DISK)
    return SameDiskFile(a, b) ? TStreamRelation::Same : TStreamRelation::Different;
  // Two handles on one pipe that were opened apart (under Wine, say) look
  // like two pipes.
  return TStreamRelation::Unknown;
}

bool SharesOrderedSink(std::FILE* out, std::FILE* err) {
  return RelationOf(out, err) == TStreamRelation::Same;
}

std::size_t ReadInput(int fd, char* into, std::size_t room, int& error) {
  // The runtime reads a pipe whose writer has gone as the end of input.
  const int got = _read(fd, into, static_cast<unsigned>(room < INT_MAX ? room : INT_MAX));
  if (got >= 0) return static_cast<std::size_t>(got);
  error = errno;
  // Said as other systems say it: started without standard input, or with
  // a folder as standard input.
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  FILE_BASIC_INFO basic{};
  if (!Usable(handle))
    error = EBADF;
  else if (GetFileInformationByHandleEx(handle, FileBasicInfo, &basic, sizeof basic) != 0 &&
           (basic.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
    error = EISDIR;
  return 0;
}

void TFileOutputStream::BufferLikeOutput() {
  std::setvbuf(File, nullptr, IsTerminal(File) ? _IOLBF : _IOFBF, BUFSIZ);
}

}  // namespace kovira
