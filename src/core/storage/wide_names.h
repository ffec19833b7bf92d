#pragma once
// File names between the core's bytes and a system that names files in
// UTF-16 (Windows). The core keeps a name as bytes; there they are WTF-8:
// UTF-8 that may also carry an unpaired surrogate, so that every name the
// system gives survives the trip to bytes and back unchanged. Built and
// tested everywhere; only the Windows file system and windows use it.

#include <string>
#include <string_view>

namespace kovira {

// Bytes to UTF-16. A byte that starts no character, or a sequence cut short
// or too long for its value, becomes U+FFFD (one for each such part).
std::u16string Utf16FromSystemBytes(std::string_view bytes);

// UTF-16 to bytes: a surrogate pair becomes one four-byte character, an
// unpaired surrogate three bytes of its own.
std::string SystemBytesFromUtf16(std::u16string_view text);

}  // namespace kovira
