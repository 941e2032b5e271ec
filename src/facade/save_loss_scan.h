#pragma once
// What the finders of a save's losses share, and the finders themselves,
// one per family of objects. A finder looks at the objects as a save would
// write them and at what the next open would read back, using the record
// layouts and codecs the translation uses; it changes nothing. The facade's
// FindSaveLosses runs them all (save_losses.cpp).
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "facade/piping_translation.h"
#include "facade/save_loss_list.h"
#include "tarvexpipedb/pipe_types.h"

class CObjectInventory;
class CPipeObject;
class CPipeRow;

namespace tarvex {

struct SaveLossScan {
  explicit SaveLossScan(const CObjectInventory& inventory);

  // Whether a row the save writes names the object: only those are saved.
  bool IsNamedByRows(TarvexPipeDb::TarvexPipeTypes type, int32_t id) const;

  const CObjectInventory& inventory;
  PipingSettings settings;
  // The rows a save writes, in id order: at positions 1 .. 9999, where no
  // comment takes their place.
  std::vector<const CPipeRow*> rows;
  // (type, id) of the objects those rows name that the inventory holds.
  std::set<std::pair<int32_t, int32_t>> named;
};

// The text a member's setter was given: the whole text when it cut it
// (text_cuts.h), else the member as it is.
std::string GivenText(const CPipeObject& object, const std::string& member, const char* held);

void FindRowLosses(const SaveLossScan& scan, SaveLossList& losses);         // rows and comments
void FindSectionLosses(const SaveLossScan& scan, SaveLossList& losses);     // what rows share: definitions,
                                                                             // materials, load cases, centres
void FindElementDataLosses(const SaveLossScan& scan, SaveLossList& losses);
void FindReducerWeightLosses(const SaveLossScan& scan, SaveLossList& losses);
void FindSettingsLosses(const SaveLossScan& scan, SaveLossList& losses);    // globals, project, units
void FindUserTableLosses(const SaveLossScan& scan, SaveLossList& losses);   // user spectra, time histories

}  // namespace tarvex
