#pragma once
// The bytes of a network file (".kvr"), apart from any file system: a 92-byte
// header (signature "KVR" sharing one string field with the author, the
// title, the link and node counts), then for every stored name, in slot
// order, a 38-byte node record followed by its 3-byte link records, head
// first. Integers are little-endian; bytes that carry no meaning are zero.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/knowledge_base.h"

namespace kovira {

constexpr std::size_t kHeaderSize = 92;
constexpr std::size_t kNodeRecordSize = 38;
constexpr std::size_t kLinkRecordSize = 3;
// The longest file worth reading: every slot named, every node with 255 links.
constexpr std::size_t kLargestNetworkFile =
    kHeaderSize + kSlotCount * (kNodeRecordSize + kMaxLinks * kLinkRecordSize);

struct TEncodedNetwork {
  bool Ok = false;
  std::string Bytes;  // the whole file
  int Nodes = 0;
  int Links = 0;
  std::string Error;  // why it could not be written, when not Ok
};

// The whole file for the network of kb. Not Ok when a node holds more links
// than its one-byte count can say, so no file ever disagrees with its counts.
TEncodedNetwork EncodeNetwork(const TKnowledgeBase& kb);

enum class TDecodeStatus {
  Loaded,        // Table, Title, Author and the counts are set
  ShortHeader,   // fewer than 92 bytes
  BadSignature,  // the header does not start with "KVR"
  Damaged,       // Reason says what is wrong; nothing else is set
};

struct TDecodedNetwork {
  TDecodeStatus Status = TDecodeStatus::Damaged;
  std::string Reason;
  TNodeTable Table;
  std::string Title;
  std::string Author;
  int MaxNode = 0;  // as the header says
  int MaxLink = 0;  // as the header says
  int LCount = 0;   // link records actually read
};

// Reads and checks a whole file. A file is refused when it could not have
// come from a sound network: it ends early, names a slot outside 1 to 101 or
// one slot twice, holds a name twice or off the place hashing gives it, the
// name of a free slot, a link of an unknown kind, a link to a slot outside
// 1 to 101 or the same link twice. Bytes after the last announced record are
// ignored.
TDecodedNetwork DecodeNetwork(std::string_view bytes);

}  // namespace kovira
