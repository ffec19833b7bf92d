#pragma once
// A full network as a person might build it: 100 names — a tree of classes,
// individuals of every class, slot names and their fillers — with instance,
// subclass and slot links, several slot links between the same two nodes.

#include <array>
#include <string>

#include "core/model/knowledge_base.h"
#include "support/network_samples.h"

namespace kovira::test {

inline void FillFullNetwork(TKnowledgeBase& kb) {
  const std::array<const char*, 12> classes = {"THING",  "ANIMAL", "PLANT", "TOOL",
                                               "CAT",    "DOG",    "BIRD",  "TREE",
                                               "FLOWER", "HAMMER", "SAW",   "KITTEN"};
  // Each class's superclass, by index; THING has none.
  const std::array<int, 12> super = {-1, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4};
  const std::array<const char*, 8> slots = {"COLOUR", "SIZE",  "MOOD", "HOME",
                                            "FOOD",   "OWNER", "AGE",  "SOUND"};
  auto byte = [](int slot) { return static_cast<std::uint8_t>(slot); };
  for (std::size_t c = 0; c < classes.size(); ++c) {
    const int node = Put(kb, classes[c]);
    if (super[c] >= 0)
      kb.AddLink(node, lkSubc, byte(Put(kb, classes[static_cast<std::size_t>(super[c])])), 1);
  }
  for (const char* s : slots) Put(kb, s);
  auto filler = [&](int i) { return Put(kb, "VALUE" + std::to_string(i % 20)); };
  for (int i = 0; i < 20; ++i) filler(i);
  for (std::size_t c = 0; c < classes.size(); ++c)
    kb.AddLink(Put(kb, classes[c]), lkSlot, byte(Put(kb, slots[c % slots.size()])),
               byte(filler(static_cast<int>(c) * 3)));
  for (int i = 0; i < 60; ++i) {
    const int node = Put(kb, "PET" + std::to_string(i));
    kb.AddLink(node, lkInst, byte(Put(kb, classes[static_cast<std::size_t>(i % 12)])), 1);
    kb.AddLink(node, lkSlot, byte(Put(kb, slots[static_cast<std::size_t>(i % 8)])),
               byte(filler(i)));
    // A second slot to the same filler now and then: two links between one pair.
    const int other = i % 5 == 0 ? i : i * 7;
    kb.AddLink(node, lkSlot, byte(Put(kb, slots[static_cast<std::size_t>((i + 3) % 8)])),
               byte(filler(other)));
  }
}

// The largest network a file can hold: 101 names, each with 255 links (an
// instance link, a subclass link, and slot links to every kind of pair).
inline void FillLargestNetwork(TKnowledgeBase& kb) {
  std::array<int, kSlotCount> names{};
  for (int i = 0; i < kSlotCount; ++i)
    names[static_cast<std::size_t>(i)] = Put(kb, "NAME" + std::to_string(i));
  auto byte = [](int slot) { return static_cast<std::uint8_t>(slot); };
  for (int i = 0; i < kSlotCount; ++i) {
    const int node = names[static_cast<std::size_t>(i)];
    kb.AddLink(node, lkInst, byte(names[static_cast<std::size_t>((i + 1) % kSlotCount)]), 1);
    kb.AddLink(node, lkSubc, byte(names[static_cast<std::size_t>((i + 2) % kSlotCount)]), 1);
    // 253 different pairs of slot and filler.
    for (int k = 0; k < 253; ++k)
      kb.AddLink(node, lkSlot, byte(names[static_cast<std::size_t>((i + k) % kSlotCount)]),
                 byte(names[static_cast<std::size_t>((i + k / kSlotCount + 1) % kSlotCount)]));
  }
}

}  // namespace kovira::test
