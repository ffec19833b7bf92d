/*
 * Packs lines into blocks as length prefix plus bytes; Lines() walks the prefixes to split them,
 * so both must agree on the encoding.
 */
#include "tty/line_store.h"

#include <algorithm>

namespace kovira {

void TLineStore::Add(std::string_view line) {
  // Ten bytes hold a 64-bit length. 300 becomes AC 02; an empty line still writes one 00.
  char length[10];
  std::size_t lengthBytes = 0;
  std::size_t n = line.size();
  do {
    const unsigned char low = n & 0x7F;
    n >>= 7;
    length[lengthBytes++] = static_cast<char>(n != 0 ? (low | 0x80) : low);
  } while (n != 0);

  const std::size_t needed = lengthBytes + line.size();
  if (Blocks.empty() || Blocks.back().capacity() - Blocks.back().size() < needed) {
    Blocks.emplace_back();
    // A line too big for kBlockSize gets a block its own size, so the appends never reallocate.
    Blocks.back().reserve(std::max(kBlockSize, needed));
  }
  std::string& block = Blocks.back();
  block.append(length, lengthBytes);
  block.append(line);
  ++Count;
}

void TLineStore::Clear() {
  Blocks.clear();
  Count = 0;
}

std::vector<std::string> TLineStore::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(Count);
  for (const std::string& block : Blocks) {
    std::size_t at = 0;
    while (at < block.size()) {
      std::size_t length = 0;
      for (int shift = 0;; shift += 7) {
        const unsigned char byte = static_cast<unsigned char>(block[at++]);
        // AC 02 reads back as 44 + (2 << 7) = 300.
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
      }
      lines.emplace_back(block, at, length);
      at += length;
    }
  }
  return lines;
}

}  // namespace kovira
