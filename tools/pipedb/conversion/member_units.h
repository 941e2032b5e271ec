#pragma once
// The unit of each member of the model classes that holds a quantity, by
// the names the model documents give them: what `pipedb convert --units`
// converts. A member no rule names has no unit (codes, flags, counts,
// factors, texts). A member whose unit the model format does not tell is
// carried as it stands, and said so where it holds a value of its own.
#include <cstddef>
#include <span>
#include <string>

#include "document/document_json.h"

namespace pipedb {

// Entries of a rule besides the unit entries of common/model_units.h.
inline constexpr int kCarried = -1;  // a quantity of no known unit: carried as given
inline constexpr int kNoUnit = -2;   // nothing to convert (not stored, held in base units, no unit)

enum class UnitForm {
  kNumber,           // a number field (8 characters)
  kStiffness,        // a number field in which 1.0e10 ("Rigid") and 1.0 ("Free") stand for themselves
  kLoadTemperature,  // a temperature of a load case, where 0 means "no temperature"
  kTemperature,      // an absolute temperature
  kCoordinateText,   // a coordinate text of 8 characters: a number, or feet and inches
  kBinary,           // a float kept in binary (or recomputed by the save): no field to fit
};

struct MemberUnit {
  const char* type;    // the type name; for element data the subtype name
  const char* member;  // "*": every member with float values that no other rule of the type names
  UnitForm form;
  // The unit entry of the member's element `index` (of its outer array; 0
  // for a single value), given all of the object's members.
  int (*entry)(const DocumentJson& members, size_t index);
};

std::span<const MemberUnit> MemberUnits();
// The rule of a member; null when it has no unit.
const MemberUnit* UnitOfMember(const std::string& type, const std::string& member);

}  // namespace pipedb
