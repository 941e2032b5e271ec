#pragma once
// Labels made of a prefix and a decimal number: a new row's ".12", a new
// comment's "C.12", new element data's "3".
#include <cstdint>

#include "tarvexpipedb/pipe_object.h"

namespace tarvex {

// Sets the label to the prefix followed by the decimal number, cut to the
// label's 15 characters.
void SetNumberedLabel(CPipeObject& object, const char* prefix, int32_t number);

}  // namespace tarvex
