#pragma once
// A whole model in another unit system: every member of a known quantity
// (conversion/member_units.h) converted with the factors of the two systems'
// unit tables, absolute temperatures with the offset between the scales
// too, coordinate texts and radius words rewritten with the save's number
// formatting (FormatNumberField, 8 characters), and the input and output
// systems set. A value that its field cannot hold as closely as it held the
// value before is refused, never cut; members of no known unit are carried
// as they stand and named.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class CObjectInventory;

namespace pipedb {

struct UnitConversion {
  // Values that do not fit: when there is any, nothing was changed.
  std::vector<std::string> refusals;
  // [{"message"}] of the members carried as they stand (ReportWarnings).
  nlohmann::json carried = nlohmann::json::array();
};

// Converts the model in hand from its input system to `system` (1 English,
// 2 metric, 3 SI); the objects change only when nothing is refused.
UnitConversion ConvertModelUnits(CObjectInventory& inventory, int system);

// The value's resolution in a number text ("82.22222", "1.5e-7", ".25"):
// half a unit of its last digit; 0.5 for a text of no digits.
double HalfUnitOfLastDigit(const std::string& text);

}  // namespace pipedb
