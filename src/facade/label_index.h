#pragma once
// Labels met so far in one translation, each with a number (an object id or
// a record index), matched as the inventory and FindNamedRecord match labels:
// whole texts, ASCII letters without regard to case. It lets the translation
// answer "have we met this label?" without walking the inventory or a type
// list once per row.
//
// A save or an open asks it several times per row, so it is an open-
// addressing table: one slot array, keys kept upper-cased in their slots
// (labels are short, so without an allocation of their own), and lookups
// that hash and compare the label as given, with no key text made.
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
    return slot.used ? slot.number : 0;
  }
  // Makes room for `labels` labels at once (a model's rows), so that the
  // table does not grow step by step while they come.
  void Reserve(size_t labels) {
    size_t size = slots_.empty() ? 64 : slots_.size();
    while (4 * labels > 3 * size) size *= 2;
    if (size > slots_.size()) Rehash(size);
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
  struct Slot {
    std::string key;  // upper-cased
    uint64_t hash = 0;
    int number = 0;
    bool used = false;
  };
  struct Placed {
    Slot& slot;
    bool added;  // the label was not there before
  };

  // FNV-1a over the upper-cased bytes.
  static uint64_t Hash(std::string_view label) {
    uint64_t hash = 1469598103934665603ull;
    for (char c : label) hash = (hash ^ static_cast<uint8_t>(AsciiUpper(c))) * 1099511628211ull;
    return hash;
  }

  // The slot that holds the label, or the free slot where it would go.
  size_t SlotOf(std::string_view label, uint64_t hash) const {
    size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
      const Slot& slot = slots_[at];
      if (!slot.used || (slot.hash == hash && EqualIgnoringAsciiCase(slot.key, label))) return at;
    }
  }

  Placed Place(std::string_view label) {
    // At most three quarters full, so that probes stay short and a free
    // slot is always there.
    if (4 * (used_ + 1) > 3 * slots_.size()) Grow();
    uint64_t hash = Hash(label);
    Slot& slot = slots_[SlotOf(label, hash)];
    if (!slot.used) {
      slot.used = true;
      slot.hash = hash;
      slot.key.assign(label);
      for (char& c : slot.key) c = AsciiUpper(c);
      ++used_;
      return {slot, true};
    }
    return {slot, false};
  }

  void Grow() { Rehash(slots_.empty() ? 64 : 2 * slots_.size()); }

  void Rehash(size_t size) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.resize(size);
    for (Slot& slot : old)
      if (slot.used) slots_[SlotOf(slot.key, slot.hash)] = std::move(slot);
  }

  std::vector<Slot> slots_;  // a power of two in size
  size_t used_ = 0;
};

}  // namespace tarvex
