#pragma once
// The labels that definitions, materials and load cases get in the label
// field of their records, which keeps 3 characters. Rows find their shared
// object again by that stored label, ASCII case ignored (and trailing
// spaces, as the model database's entries ignore them), so two objects must
// never get stored labels that match: the first object to ask keeps its
// label cut to the field; a later one whose cut label is taken gets the
// start of it with the lowest number that is free ("SCH40A" stays "SCH",
// "SCH40B" becomes "SC1", two empty labels become "" and "1"). The objects
// that rows share keep one stored label, so they keep one record.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CPipeObject;

namespace tarvex {

class StoredLabels {
 public:
  struct Assigned {
    const CPipeObject* object;
    std::string label;   // the object's whole label
    std::string stored;  // what its record holds
    bool madeUnique;     // the stored label is not the label cut to the field
    bool shared;         // no free form was left: another object has it too
  };

  explicit StoredLabels(std::size_t width) : width_(width) {}

  // The stored label of `object` (an object of the inventory, which is what
  // tells objects apart): the one it was given at its first call, else a
  // new one from its label as above. When every numbered form is taken as
  // well (a thousand objects whose labels start alike), the cut label,
  // marked shared: the objects are merged when the model is read again.
  std::string For(const CPipeObject& object);
  // Every object given a stored label, in the order they asked.
  const std::vector<Assigned>& All() const { return assigned_; }

 private:
  static std::string Key(std::string_view stored);
  std::string FreeLabel(std::string_view label);

  std::size_t width_;
  std::vector<Assigned> assigned_;
  std::unordered_map<const CPipeObject*, std::size_t> byObject_;  // -> index into assigned_
  std::unordered_set<std::string> taken_;          // keys of the stored labels given
  // "digits:start" -> where the next search of the numbered forms of that
  // start with that many digits begins; every lower number is taken.
  std::unordered_map<std::string, long long> nextNumber_;
};

}  // namespace tarvex
