#include "core/storage/charset.h"

#include <cerrno>
#include <stdexcept>

namespace kovira {

namespace {

iconv_t OpenOrThrow(const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1))
    throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
  return cd;
}

// Length of the UTF-8 sequence that starts with lead, 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

// Converts text, writing "?" for every character that cannot be converted
// and skipping it (a whole UTF-8 sequence when from is UTF-8).
std::string Convert(iconv_t cd, std::string_view text, bool fromUtf8) {
  std::string out;
  out.reserve(text.size() * (fromUtf8 ? 1 : 2));
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char buffer[512];
  while (inLeft > 0) {
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: one character that has no place in the target.
    out += '?';
    std::size_t skip = fromUtf8 ? SequenceLength(static_cast<unsigned char>(*in)) : 1;
    if (fromUtf8 && skip > 1) {
      // Do not swallow the bytes of a following character when the sequence is cut short.
      std::size_t k = 1;
      while (k < skip && k < inLeft && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) ++k;
      skip = k;
    }
    skip = std::min(skip, inLeft);
    in += skip;
    inLeft -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

TCharsetConverter::TCharsetConverter()
    : ToUtf8Cd(OpenOrThrow("UTF-8", "WINDOWS-1250")),
      FromUtf8Cd(OpenOrThrow("WINDOWS-1250", "UTF-8")) {}

TCharsetConverter::~TCharsetConverter() {
  iconv_close(ToUtf8Cd);
  iconv_close(FromUtf8Cd);
}

std::string TCharsetConverter::ToUtf8(std::string_view cp1250) {
  for (char c : cp1250)
    if (static_cast<unsigned char>(c) >= 0x80) return Convert(ToUtf8Cd, cp1250, false);
  return std::string(cp1250);  // plain ASCII needs no conversion
}

std::string TCharsetConverter::FromUtf8(std::string_view utf8) {
  std::string out;
  FromUtf8(utf8, out);
  return out;
}

void TCharsetConverter::FromUtf8(std::string_view utf8, std::string& out) {
  for (char c : utf8)
    if (static_cast<unsigned char>(c) >= 0x80) {
      out = Convert(FromUtf8Cd, utf8, true);
      return;
    }
  out.assign(utf8);  // plain ASCII needs no conversion
}

std::string Cp1250ToUtf8(std::string_view cp1250) {
  TCharsetConverter converter;
  return converter.ToUtf8(cp1250);
}

std::string Utf8ToCp1250(std::string_view utf8) {
  TCharsetConverter converter;
  return converter.FromUtf8(utf8);
}

}  // namespace kovira
