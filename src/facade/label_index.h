#pragma once
// Labels met so far in one translation, each with a number (an object id or
// a record index), matched as the inventory and FindNamedRecord match labels:
// whole texts, ASCII letters without regard to case. It lets the translation
// answer "have we met this label?" without walking the inventory or a type
// list once per row.
#include <string>
#include <string_view>
#include <unordered_map>

#include "text/ascii.h"

namespace tarvex {

class LabelIndex {
 public:
  // The number kept for the label, or 0 when the label has not been met.
  int Find(std::string_view label) const {
    auto found = numbers_.find(Key(label));
    return found == numbers_.end() ? 0 : found->second;
  }
  // Keeps `number` for the label, replacing what was kept.
  void Set(std::string_view label, int number) { numbers_[Key(label)] = number; }
  // Keeps `number` unless the label already has one.
  void AddFirst(std::string_view label, int number) { numbers_.try_emplace(Key(label), number); }
  // Keeps the lower of `number` and what the label has.
  void KeepLowest(std::string_view label, int number) {
    auto [at, added] = numbers_.try_emplace(Key(label), number);
    if (!added && number < at->second) at->second = number;
  }

 private:
  static std::string Key(std::string_view label) {
    std::string key(label);
    for (char& c : key) c = AsciiUpper(c);
    return key;
  }

  std::unordered_map<std::string, int> numbers_;
};

}  // namespace tarvex
