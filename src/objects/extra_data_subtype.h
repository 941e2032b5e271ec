#pragma once
#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// The subtype of an element-data object; 0 for an object that is not one.
// TEMPORARY until the element-data classes land on main.
inline TarvexPipeDb::TarvexPipeTypes ExtraDataSubType(const CPipeObject&) { return {}; }

}  // namespace tarvex
