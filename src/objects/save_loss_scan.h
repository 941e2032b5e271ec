#pragma once
// What the finders of a save's losses share: the model in hand and the rows
// a save writes with what they name (the translation's save-loss step makes
// it, translation/family_steps.h), and the text a setter was given. A
// finder looks at the objects as a save would write them and at what the
// next open would read back, using the record layouts and codecs of its
// family's translation, and changes nothing.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "objects/save_loss_list.h"
#include "tarvexpipedb/pipe_types.h"

class CObjectInventory;
class CPipeObject;
class CPipeRow;

namespace tarvex {

struct SaveLossScan {
  // Whether a row the save writes names the object: only those are saved.
  bool IsNamedByRows(TarvexPipeDb::TarvexPipeTypes type, int32_t id) const { return named.count({type, id}) > 0; }

  const CObjectInventory& inventory;
  // The rows a save writes, in id order: at positions 1 .. 9999, where no
  // comment takes their place.
  std::vector<const CPipeRow*> rows;
  // (type, id) of the objects those rows name that the inventory holds.
  std::set<std::pair<int32_t, int32_t>> named;
  // Every comment by its id (its position), whatever position it names.
  std::map<int32_t, const CPipeObject*> comments;
};

// The text a member's setter was given: the whole text when it cut it
// (text_cuts.h), else the member as it is.
std::string GivenText(const CPipeObject& object, const std::string& member, const char* held);

}  // namespace tarvex
