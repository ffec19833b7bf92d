/*
 * Numbers take seven bits a byte, the high bit saying that another byte follows; texts put such a
 * number in front as their length. Reads consume the front of Rest and share one lasting failure
 * flag.
 */
#include "core/model/packed_bytes.h"

namespace kovira {

void PackNumber(std::string& out, std::size_t number) {
  // 300 becomes 0xAC, 0x02: the low seven bits (44) with the high bit set, then 300 >> 7 = 2.
  for (; number >= 0x80; number >>= 7) out += static_cast<char>(number | 0x80);
  out += static_cast<char>(number);
}

void PackText(std::string& out, std::string_view text) {
  PackNumber(out, text.size());
  out += text;
}

std::size_t TUnpacker::Number(std::size_t max) noexcept {
  std::size_t number = 0;
  for (unsigned shift = 0; shift < 8 * sizeof number && !Rest.empty(); shift += 7) {
    const auto byte = static_cast<unsigned char>(Rest.front());
    Rest.remove_prefix(1);
    number |= std::size_t{byte & 0x7Fu} << shift;
    if (byte < 0x80) {
      if (number > max) break;
      return Bad ? 0 : number;
    }
  }
  Bad = true;
  return 0;
}

std::string_view TUnpacker::Text(std::size_t maxLength) noexcept {
  // A length that fails reads as 0 and sets Bad, so Bytes answers empty.
  return Bytes(Number(maxLength));
}

std::string_view TUnpacker::Bytes(std::size_t count) noexcept {
  Bad = Bad || count > Rest.size();
  if (Bad) return {};
  const std::string_view bytes(Rest.data(), count);
  Rest.remove_prefix(count);
  return bytes;
}

}  // namespace kovira
