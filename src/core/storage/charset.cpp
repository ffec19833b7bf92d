#include "core/storage/charset.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "core/storage/cp1250_table.h"

namespace kovira {

namespace {

// The table turned round: (character, byte) pairs sorted by character.
constexpr auto kByCharacter = [] {
  std::array<std::pair<std::uint16_t, std::uint8_t>, kCp1250High.size()> pairs{};
  for (std::size_t i = 0; i < kCp1250High.size(); ++i)
    pairs[i] = {kCp1250High[i], static_cast<std::uint8_t>(0x80 + i)};
  std::sort(pairs.begin(), pairs.end());
  return pairs;
}();

// The byte of a character, "?" for one that the set lacks.
char ByteOf(std::uint32_t character) {
  if (character < 0x80) return static_cast<char>(character);
  if (character > 0xFFFF) return '?';
  const std::pair<std::uint16_t, std::uint8_t> key{static_cast<std::uint16_t>(character), 0};
  const auto it = std::lower_bound(kByCharacter.begin(), kByCharacter.end(), key);
  if (it == kByCharacter.end() || it->first != character) return '?';
  return static_cast<char>(it->second);
}

// Length of the UTF-8 sequence that starts with lead, 1 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes one character at the start of text into character; gives the bytes
// it takes, and character 0xFFFFFFFF when they form no character (a stray
// byte, a sequence cut short, an overlong form, a surrogate, beyond U+10FFFF).
// A sequence cut short takes only its lead and the continuation bytes that
// follow, so that the next character is not swallowed.
std::size_t DecodeOne(std::string_view text, std::uint32_t& character) {
  constexpr std::uint32_t kBad = 0xFFFFFFFF;
  const auto lead = static_cast<unsigned char>(text[0]);
  const std::size_t length = SequenceLength(lead);
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  if (length == 1) {
    character = kBad;
    return 1;
  }
  std::size_t taken = 1;
  while (taken < length && taken < text.size() &&
         IsContinuation(static_cast<unsigned char>(text[taken])))
    ++taken;
  if (taken < length) {
    character = kBad;
    return taken;
  }
  std::uint32_t value = lead & (length == 2 ? 0x1Fu : length == 3 ? 0x0Fu : 0x07u);
  for (std::size_t i = 1; i < length; ++i)
    value = (value << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
  const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  character = overlong || surrogate || value > 0x10FFFF ? kBad : value;
  return length;
}

void AppendUtf8(std::uint32_t character, std::string& out) {
  if (character < 0x80) {
    out += static_cast<char>(character);
  } else if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
    out += static_cast<char>(0x80 | (character & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (character & 0x3F));
  }
}

}  // namespace

std::string TCharsetConverter::ToUtf8(std::string_view cp1250) {
  if (IsAscii(cp1250)) return std::string(cp1250);  // plain ASCII needs no conversion
  std::string out;
  out.reserve(cp1250.size() * 2);
  for (char c : cp1250) {
    const auto byte = static_cast<unsigned char>(c);
    const std::uint32_t character = byte < 0x80 ? byte : kCp1250High[byte - 0x80];
    AppendUtf8(character == 0 ? '?' : character, out);
  }
  return out;
}

std::string TCharsetConverter::FromUtf8(std::string_view utf8) {
  std::string out;
  FromUtf8(utf8, out);
  return out;
}

void TCharsetConverter::FromUtf8(std::string_view utf8, std::string& out) {
  if (IsAscii(utf8)) {
    out.assign(utf8);  // plain ASCII needs no conversion
    return;
  }
  out.clear();
  while (!utf8.empty()) {
    std::uint32_t character = 0;
    utf8.remove_prefix(DecodeOne(utf8, character));
    out += ByteOf(character);
  }
}

std::string WithVisibleControls(std::string_view cp1250) {
  std::string shown(cp1250);
  for (char& c : shown)
    if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte == 0x7F) c = '?';
  return shown;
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
