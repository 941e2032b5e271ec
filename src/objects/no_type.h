#pragma once
#include "tarvexpipedb/pipe_types.h"

namespace tarvex {

// The type of a bare object: what a constructor from a null pointer gives
// where no object of the class could be copied. No model object has it.
inline constexpr auto kNoType = static_cast<TarvexPipeDb::TarvexPipeTypes>(0);

}  // namespace tarvex
