#pragma once
// What each support kind keeps in its records, which the support's reader
// and writer (restraints.cpp) and the report of what a save loses share.
#include <cstdint>

namespace tarvex {

// The fields a support kind keeps beside those every kind writes.
// `limitValues` is how many of supportValue3, 4, 5 are read back; kinds
// 10-12 write all three.
struct SupportKindFields {
  int32_t kind;
  uint8_t code;  // record byte 17
  bool stiffness;
  bool direction;
  bool value1;
  bool vector;  // supportVector [0] in the record, [1] and [2] in the continuation
  int limitValues;
};

// The fields of a support kind 1 to 12; null for any other kind, which is
// saved as a bare record (no values, no label).
const SupportKindFields* SupportKindOf(int32_t kind);

}  // namespace tarvex
