#pragma once
// Labels met so far in one translation, each with a number (an object id or
// a record index), matched as the inventory and FindNamedRecord match labels:
// whole texts, ASCII letters without regard to case. It lets the translation
// answer "have we met this label?" without walking the inventory or a type
// list once per row.
//
// A save or an open asks it several times per row, so it is an open-
// addressing table: one array of small slots (a hash, the number and where
// the key lies), so that a model's labels fit in a processor's nearer
// caches; the keys, kept upper-cased in an array of their own, are compared
// only where the hashes agree. Lookups hash and compare the label as given,
// with no key text made.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/ascii.h"

namespace tarvex {

class LabelIndex {
 public:
  // The number kept for the label, or 0 when the label has not been met.
  int Find(std::string_view label) const {
    if (slots_.empty()) return 0;
    const Slot& slot = slots_[SlotOf(label, Hash(label))];
    return slot.key == kFree ? 0 : slot.number;
  }
  // Makes room for `labels` labels at once (a model's rows), so that the
  // table does not grow step by step while they come.
  void Reserve(size_t labels) {
    size_t size = slots_.empty() ? 64 : slots_.size();
    while (4 * labels > 3 * size) size *= 2;
    if (size > slots_.size()) Rehash(size);
    keys_.reserve(labels);
  }
  // Keeps `number` for the label, replacing what was kept.
  void Set(std::string_view label, int number) { Place(label).slot.number = number; }
  // Keeps `number` unless the label already has one.
  void AddFirst(std::string_view label, int number) {
    Placed placed = Place(label);
    if (placed.added) placed.slot.number = number;
  }
  // Keeps the lower of `number` and what the label has.
  void KeepLowest(std::string_view label, int number) {
    Placed placed = Place(label);
    if (placed.added || number < placed.slot.number) placed.slot.number = number;
  }

 private:
  static constexpr uint32_t kFree = UINT32_MAX;
  struct Slot {
    uint32_t hash = 0;
    int number = 0;
    uint32_t key = kFree;  // index into keys_
  };
  struct Placed {
    Slot& slot;
    bool added;  // the label was not there before
  };

  // FNV-1a over the upper-cased bytes, its low 32 bits.
  static uint32_t Hash(std::string_view label) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : label) hash = (hash ^ static_cast<uint8_t>(AsciiUpper(c))) * 1099511628211ull;
    return static_cast<uint32_t>(hash);
  }

  // The slot that holds the label, or the free slot where it would go.
  size_t SlotOf(std::string_view label, uint32_t hash) const {
    size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (slot.key == kFree || (slot.hash == hash && EqualIgnoringAsciiCase(keys_[slot.key], label))) return at;
    }
  }

  Placed Place(std::string_view label) {
    // At most three quarters full, so that probes stay short and a free
    // slot is always there.
    if (4 * (keys_.size() + 1) > 3 * slots_.size()) Grow();
    uint32_t hash = Hash(label);
    Slot& slot = slots_[SlotOf(label, hash)];
    if (slot.key != kFree) return {slot, false};
    slot.hash = hash;
    slot.key = static_cast<uint32_t>(keys_.size());
    std::string& key = keys_.emplace_back(label);
    for (char& c : key) c = AsciiUpper(c);
    return {slot, true};
  }

  void Grow() { Rehash(slots_.empty() ? 64 : 2 * slots_.size()); }

  void Rehash(size_t size) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(size);
    for (const Slot& slot : old)
      if (slot.key != kFree) slots_[SlotOf(keys_[slot.key], slot.hash)] = slot;
  }

  std::vector<Slot> slots_;        // a power of two in size
  std::vector<std::string> keys_;  // upper-cased, in the order the labels came
};

}  // namespace tarvex
