#pragma once
// The report of what a save cannot keep (CTarvexPipeDb::FindSaveLosses),
// as the finders of each object family fill it: entries named by object
// and member, each message starting with the object it is about.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "tarvexpipedb/save_losses.h"

class CPipeObject;

namespace tarvex {

// The object in words: its kind, its id where it has its own, and its
// label when it has one (row 12 "PUMPNOZZLE1", support 3, the unit systems).
std::string DescribeObject(const CPipeObject& object);
// The text in double quotes.
std::string QuotedText(std::string_view text);
// A float as the shortest text that reads back as it; "no value" for the
// no-value marker.
std::string NumberText(float value);

class SaveLossList {
 public:
  // `what` is what the save does, written after the object and ": ".
  void Add(const CPipeObject& object, std::string member, TarvexPipeDb::TarvexPipeLossKinds kind,
           const std::string& what);
  // Whether an entry names this member of the object.
  bool Names(const CPipeObject& object, const std::string& member) const;
  // In (type, id) order of the objects, each object's entries in the order
  // they were found.
  std::vector<TarvexPipeDb::SaveLoss> Sorted() &&;

 private:
  std::vector<TarvexPipeDb::SaveLoss> losses_;
  // (type, id, member) of every entry, so that Names is no walk of them all.
  std::set<std::tuple<int32_t, int32_t, std::string>> named_;
};

}  // namespace tarvex
