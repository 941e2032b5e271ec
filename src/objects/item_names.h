#pragma once
// The display names of element data ("Reducer", "Support-Spring"), as
// GetFullLabel composes them, for readers that must not change the object
// they name (GetFullLabel keeps its text in the object).
#include <cstdint>

#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// The name of a subtype ("Support" for supports); null for none.
const char* ItemDisplayName(TarvexPipeDb::TarvexPipeTypes subType);
// "Support-" and the support kind's name; null for a kind outside 1-12.
const char* SupportKindDisplayName(int32_t kind);
// What GetFullLabel of the item would compose; null where it composes nothing.
const char* DisplayNameOfItem(const CPipeExtraData& item);

}  // namespace tarvex
