#pragma once
// How a path is spelled on each system: which characters part folders, where
// the root ends, whether a path is full. POSIX paths have one root, "/";
// Windows paths may start with a drive ("C:\"), a server's share
// ("\\server\share\") or a device or long-path prefix ("\\?\", "\\.\"), and
// take "\" and "/" alike. The rules of both are here, so that each can be
// tested on any system; the program uses its own system's.

#include <cstddef>
#include <string>
#include <string_view>

namespace kovira {

enum class TPathStyle { Posix, Windows };

#ifdef _WIN32
inline constexpr TPathStyle kSystemPathStyle = TPathStyle::Windows;
#else
inline constexpr TPathStyle kSystemPathStyle = TPathStyle::Posix;
#endif

bool IsFolderSeparator(char c, TPathStyle style = kSystemPathStyle);

// The length of the root at the start of path: "/" (1); "C:\" (3), "C:" (2,
// a drive's working folder), "\" (1, the working drive's root),
// "\\server\share\" and "\\?\C:\" with what they hold; 0 for a relative path.
std::size_t RootLength(std::string_view path, TPathStyle style = kSystemPathStyle);

// A path that names the same file whatever folder the process stands in.
bool IsFullPath(std::string_view path, TPathStyle style = kSystemPathStyle);

// Where the last part of path (the file's own name) starts.
std::size_t NameStart(std::string_view path, TPathStyle style = kSystemPathStyle);

// The folder part of a path: "." when it has none, the root when the file is
// in the root.
std::string FolderPart(std::string_view path, TPathStyle style = kSystemPathStyle);

// A character that a name past the root may not hold: on Windows the control
// characters and < > : " | ? *, which the system refuses or takes as a
// stream's or a device's name; on POSIX none but NUL. 0 when there is none.
char RefusedNameCharacter(std::string_view path, TPathStyle style = kSystemPathStyle);

}  // namespace kovira
