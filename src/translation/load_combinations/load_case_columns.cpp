#include "translation/load_combinations/load_case_columns.h"

namespace tarvex {
namespace {

using G = CaseGroup;

constexpr std::array<CaseColumn, kCaseColumns> kColumns = {{
    {"base", G::kBase, 1, true},
    {"P1", G::kPressure, 1, true},
    {"P2", G::kPressure, 2, true},
    {"P3", G::kPressure, 3, true},
    {"T1", G::kThermal, 1, true},
    {"T2", G::kThermal, 2, true},
    {"T3", G::kThermal, 3, true},
    {"D1", G::kDisplacement, 1, false},
    {"D2", G::kDisplacement, 2, false},
    {"D3", G::kDisplacement, 3, false},
    {"S1", G::kSeismic, 1, false},
    {"S2", G::kSeismic, 2, false},
    {"S3", G::kSeismic, 3, false},
    {"W1", G::kWind, 1, false},
    {"W2", G::kWind, 2, false},
    {"W3", G::kWind, 3, false},
    {"R1", G::kResponse, 1, false},
    {"R2", G::kResponse, 2, false},
    {"R3", G::kResponse, 3, false},
    {"TH", G::kTimeHistory, 1, false},
    {"H", G::kHarmonic, 1, false},
    {"CUT", G::kCut, 1, false},
    {"PI1", G::kPitch, 1, false},
    {"PI2", G::kPitch, 2, false},
    {"PI3", G::kPitch, 3, false},
    {"PI4", G::kPitch, 4, false},
    {"F", G::kForces, 1, false},
    {"T4", G::kThermal, 4, true},
    {"T5", G::kThermal, 5, true},
    {"T6", G::kThermal, 6, true},
    {"T7", G::kThermal, 7, true},
    {"-", G::kBase, 0, false},  // no load case: never shown
}};

constexpr CaseColumn kNoColumn = {"-", G::kBase, 0, false};

// The bit of case n of a group whose cases 1 .. `cases` are consecutive bits
// from `first`; 0 outside the group.
constexpr uint32_t GroupBit(int first, int cases, int n) {
  return n >= 1 && n <= cases ? 1u << (first + n - 1) : 0u;
}

}  // namespace

const CaseColumn& CaseColumnAt(int k) {
  return k >= 0 && k < kCaseColumns ? kColumns[static_cast<size_t>(k)] : kNoColumn;
}

bool IsColumnShown(int k, const CaseCounts& counts) {
  const CaseColumn& column = CaseColumnAt(k);
  if (column.alwaysShown) return true;
  return column.caseNumber > 0 && counts[static_cast<size_t>(column.group)] >= column.caseNumber;
}

namespace case_bit {
uint32_t Pressure(int n) { return GroupBit(1, 3, n); }
uint32_t Thermal(int n) { return n <= 3 ? GroupBit(4, 3, n) : GroupBit(27 - 3, 7, n); }
uint32_t Displacement(int n) { return GroupBit(7, 3, n); }
uint32_t Seismic(int n) { return GroupBit(10, 3, n); }
uint32_t Wind(int n) { return GroupBit(13, 3, n); }
uint32_t Response(int n) { return GroupBit(16, 3, n); }
uint32_t Pitch(int n) { return GroupBit(22, 4, n); }
}  // namespace case_bit

}  // namespace tarvex
