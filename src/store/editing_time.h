#pragma once
#include <cstdint>

namespace tarvex {

// Adds the time since the ModelHeader's last stamp to its editing time (and
// the whole days carried to its day count), then makes `now` the last stamp.
// A last stamp that is not a valid time (blank in a model created new) adds
// nothing.
void AccountEditingTime(uint8_t* modelHeader, const char* now);

}  // namespace tarvex
