/*
 * Converts between the node table in memory and the bytes of a network file, without touching any
 * file. Encoding walks the slots in order, appends each named node with its links, and fills in
 * the header counts last. Decoding checks sizes before it reads, builds a separate table record by
 * record, and then looks every name up again through the knowledge base's own search. The first
 * problem ends either direction, so a caller must look at Ok or Status before using the rest of
 * the result.
 */
#include "core/storage/network_format.h"

#include <algorithm>
#include <array>

namespace kovira {

namespace {

// The signature takes 3 of the 35 characters of the first field, which leaves 32 for the author.
constexpr std::string_view kSignature = "KVR";
constexpr std::size_t kInfoCapacity = 35;
constexpr std::size_t kTitleCapacity = 50;
constexpr std::size_t kNameCapacity = TName::kCapacity;

// Header offsets.
constexpr std::size_t kTitleOffset = 1 + kInfoCapacity;                        // 36
// The last 1 is a byte at offset 87 that belongs to no field: 36 + 1 + 50 ends there, and the
// count starts at 88.
constexpr std::size_t kMaxLinkOffset = kTitleOffset + 1 + kTitleCapacity + 1;  // 88
constexpr std::size_t kMaxNodeOffset = kMaxLinkOffset + 2;                     // 90

// Node record offsets.
constexpr std::size_t kLinkCountOffset = 1 + kNameCapacity;     // 33
constexpr std::size_t kFirstLinkOffset = kLinkCountOffset + 1;  // 34
constexpr std::size_t kSlotOffset = kFirstLinkOffset + 2;       // 36

// The writer numbers link records from 5 in the FirstLink field.
constexpr int kFirstLinkBase = 5;

// Keeps only the low 16 bits. The largest network fits: 101 nodes with 255 links each make 25755.
void PutWord(std::string& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// A string field: one length byte, then capacity character bytes, zero after the text.
void PutString(std::string& bytes, std::size_t at, std::string_view text, std::size_t capacity) {
  // Longer text is cut without an error. The bytes after the text are not written, so the field
  // must already be zero.
  const std::size_t length = std::min(text.size(), capacity);
  bytes[at] = static_cast<char>(length);
  std::copy_n(text.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// Through unsigned char, because a plain char may be signed: the link count 200 would otherwise
// come out as -56.
int Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
int Word(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | (Byte(bytes, at + 1) << 8);
}

// The text of a string field; a length byte larger than the field counts as the whole field.
std::string_view GetString(std::string_view bytes, std::size_t at, std::size_t capacity) {
  // Keeps the view inside its field, but the caller must have checked that the whole field lies
  // within bytes.
  const std::size_t length =
      std::min<std::size_t>(static_cast<std::size_t>(Byte(bytes, at)), capacity);
  return bytes.substr(at + 1, length);
}

bool IsSlotNumber(int n) {
  return n >= 1 && n <= kSlotCount;
}

std::string Record(int n) {
  return "Node record " + std::to_string(n);
}

// Starts from a fresh result, so nodes already read from a damaged file do not reach the caller.
TDecodedNetwork Refuse(std::string reason) {
  TDecodedNetwork result;
  result.Status = TDecodeStatus::Damaged;
  result.Reason = std::move(reason);
  return result;
}

// Answers an empty string for a sound link. The filler is checked for lkSlot alone; other kinds
// may hold any value there.
std::string CheckLink(const TLink& link, int record, int index) {
  const std::string where =
      "Link " + std::to_string(index) + " of node record " + std::to_string(record);
  if (link.Kind > lkSlot) return where + " has the unknown kind " + std::to_string(link.Kind) + ".";
  if (!IsSlotNumber(link.Slot))
    return where + " points to slot " + std::to_string(link.Slot) + "; slots are 1 to 101.";
  if (link.Kind == lkSlot && !IsSlotNumber(link.Fill))
    return where + " has the filler " + std::to_string(link.Fill) + "; slots are 1 to 101.";
  return "";
}

}  // namespace

TEncodedNetwork EncodeNetwork(const TKnowledgeBase& kb) {
  TEncodedNetwork result;
  std::string& bytes = result.Bytes;
  bytes.assign(kHeaderSize, '\0');
  PutString(bytes, 0, std::string(kSignature) + kb.GetNetAuthor(), kInfoCapacity);
  PutString(bytes, kTitleOffset, kb.GetNetTitle(), kTitleCapacity);
  int nextLink = kFirstLinkBase;
  int nodes = 0;
  int links = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const TNodeSlot& slot = kb.Node(s);
    if (slot.Name == EmptyName) continue;
    // The count has one byte: 256 links would be stored as 0, and a reader would take the links
    // for node records.
    if (slot.Links.size() > kMaxLinks) {
      result.Error = "Slot " + std::to_string(s) + " holds more than 255 links.";
      return result;
    }
    const int count = static_cast<int>(slot.Links.size());
    const std::size_t at = bytes.size();
    bytes.append(kNodeRecordSize, '\0');
    PutString(bytes, at, slot.Name.View(), kNameCapacity);
    bytes[at + kLinkCountOffset] = static_cast<char>(count);
    // A running number: if the first node has 3 links it gets 5, and the next node with links gets
    // 8. DecodeNetwork does not read this field.
    PutWord(bytes, at + kFirstLinkOffset, count == 0 ? 0 : nextLink);
    PutWord(bytes, at + kSlotOffset, s);
    for (const TLink& link : slot.Links) {
      bytes.push_back(static_cast<char>(link.Kind));
      bytes.push_back(static_cast<char>(link.Slot));
      bytes.push_back(static_cast<char>(link.Fill));
    }
    nextLink += count;
    links += count;
    ++nodes;
  }
  PutWord(bytes, kMaxLinkOffset, links);
  PutWord(bytes, kMaxNodeOffset, nodes);
  result.Ok = true;
  result.Nodes = nodes;
  result.Links = links;
  return result;
}

TDecodedNetwork DecodeNetwork(std::string_view bytes) {
  TDecodedNetwork result;
  if (bytes.size() < kHeaderSize) {
    result.Status = TDecodeStatus::ShortHeader;
    return result;
  }
  const std::string_view info = GetString(bytes, 0, kInfoCapacity);
  if (info.substr(0, kSignature.size()) != kSignature) {
    result.Status = TDecodeStatus::BadSignature;
    return result;
  }
  result.Author = std::string(info.substr(kSignature.size()));
  result.Title = std::string(GetString(bytes, kTitleOffset, kTitleCapacity));
  result.MaxLink = Word(bytes, kMaxLinkOffset);
  result.MaxNode = Word(bytes, kMaxNodeOffset);
  // Also bounds the loop below. A count of 0 is accepted and gives an empty network.
  if (result.MaxNode > kSlotCount)
    return Refuse("It announces " + std::to_string(result.MaxNode) +
                  " nodes; a network has at most 101.");

  for (TNodeSlot& slot : result.Table) slot.Name = EmptyName;
  std::size_t at = kHeaderSize;
  for (int record = 1; record <= result.MaxNode; ++record) {
    // The subtraction cannot wrap below zero: at moves forward only over bytes already checked to
    // be there.
    if (bytes.size() - at < kNodeRecordSize)
      return Refuse("It ends inside node record " + std::to_string(record) + ".");
    const TName name(GetString(bytes, at, kNameCapacity));
    const int linkCount = Byte(bytes, at + kLinkCountOffset);
    const int s = Word(bytes, at + kSlotOffset);
    at += kNodeRecordSize;
    if (!IsSlotNumber(s))
      return Refuse(Record(record) + " names slot " + std::to_string(s) + "; slots are 1 to 101.");
    TNodeSlot& slot = result.Table[static_cast<std::size_t>(s)];
    // Works because every slot was set to EmptyName before the first record.
    if (slot.Name != EmptyName)
      return Refuse(Record(record) + " names slot " + std::to_string(s) + " again.");
    if (name == EmptyName) return Refuse(Record(record) + " holds the name of a free slot.");
    if (bytes.size() - at < static_cast<std::size_t>(linkCount) * kLinkRecordSize)
      return Refuse("It ends inside the links of node record " + std::to_string(record) + ".");
    slot.Name = name;
    for (int i = 1; i <= linkCount; ++i) {
      const TLink link{static_cast<std::uint8_t>(Byte(bytes, at)),
                       static_cast<std::uint8_t>(Byte(bytes, at + 1)),
                       static_cast<std::uint8_t>(Byte(bytes, at + 2))};
      at += kLinkRecordSize;
      if (std::string problem = CheckLink(link, record, i); !problem.empty())
        return Refuse(problem);
      if (std::find(slot.Links.begin(), slot.Links.end(), link) != slot.Links.end())
        return Refuse(Record(record) + " holds the same link twice.");
      slot.Links.push_back(link);
    }
    // A total that differs from MaxLink is not refused here; LoadNetwork reports it and still
    // loads the network.
    result.LCount += linkCount;
  }

  // Every name must be found where FindSlot looks for it; otherwise a later
  // statement could store it a second time.
  for (int s = 1; s <= kSlotCount; ++s) {
    const TName& name = result.Table[static_cast<std::size_t>(s)].Name;
    if (name == EmptyName) continue;
    // Needs the complete table, as records may name slots in any order. If slots 7 and 20 hold one
    // name and the search finds 7, slot 7 passes and slot 20 is refused as a duplicate.
    const int found = TKnowledgeBase::FindSlotIn(result.Table, name.View());
    if (found == s) continue;
    if (found != 0 && result.Table[static_cast<std::size_t>(found)].Name == name)
      return Refuse("Slots " + std::to_string(found) + " and " + std::to_string(s) +
                    " hold the same name.");
    return Refuse("The name in slot " + std::to_string(s) + " is not where its hash places it.");
  }
  result.Status = TDecodeStatus::Loaded;
  return result;
}

}  // namespace kovira
