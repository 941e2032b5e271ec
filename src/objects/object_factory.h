#pragma once
// The classes that the inventory makes, by type: a default object of the
// class, given its id and its first label.
#include <cstdint>

#include "tarvexpipedb/pipe_object.h"
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// A new object of the class that `type` names, with its id (the given one,
// or the reserved id of the load combinations) and label (the row's default
// label, "C.<id>" for a comment, else the constructor's). Null for element
// data (type 12) and every type that is not made on request, the
// singletons of types 1 to 5 among them.
CPipeObject* MakeNewObject(TarvexPipeDb::TarvexPipeTypes type, int32_t id);

// A new element-data object of the class that `subtype` names, holding a
// copy of `latest` (made with the class's assignment) when that is an
// object of the same class; a reducer starts with no weight (the save
// computes it). Null for a subtype that names no class.
CPipeObject* MakeNewExtraData(TarvexPipeDb::TarvexPipeTypes subtype, const CPipeObject* latest);

}  // namespace tarvex
