#pragma once
// The 32 case columns of the load-combination table. Column k stands for bit
// k of a combination's case mask; its cell holds the factor of that load
// case in the combination. Which columns a default table shows depends on
// how many cases of each group the model has.
#include <array>
#include <cstdint>
#include <string_view>

namespace tarvex {

// The case groups, in the order of the case counts of the exchange buffer.
enum class CaseGroup : int {
  kBase = 0,
  kPressure,
  kThermal,
  kDisplacement,
  kSeismic,
  kWind,
  kResponse,
  kTimeHistory,
  kHarmonic,
  kCut,
  kPitch,
  kForces,
};
inline constexpr int kCaseGroups = 12;
inline constexpr int kCaseColumns = 32;

// The number of cases in use per group (the base group always has one).
using CaseCounts = std::array<int, kCaseGroups>;

struct CaseColumn {
  std::string_view name;  // as people read it: "base", "P1", "T1", "D1", ...
  CaseGroup group;
  int caseNumber;         // 1-based within its group
  bool alwaysShown;       // else shown while the group counts caseNumber cases
};

// Column k of the table; k is 0 .. 31. Column 31 stands for no load case.
const CaseColumn& CaseColumnAt(int k);
// Whether a mask bit gets a factor text when a table is built from masks.
bool IsColumnShown(int k, const CaseCounts& counts);

// Mask bits by group: the bit of the group's case n (1-based).
namespace case_bit {
inline constexpr uint32_t kBase = 1u << 0;
uint32_t Pressure(int n);      // P1 .. P3
uint32_t Thermal(int n);       // T1 .. T7
uint32_t Displacement(int n);  // D1 .. D3
uint32_t Seismic(int n);       // 1 .. 3
uint32_t Wind(int n);          // 1 .. 3
uint32_t Response(int n);      // 1 .. 3
uint32_t Pitch(int n);         // 1 .. 4
inline constexpr uint32_t kTimeHistory = 1u << 19;
inline constexpr uint32_t kHarmonic = 1u << 20;
inline constexpr uint32_t kCut = 1u << 21;
inline constexpr uint32_t kForces = 1u << 26;
}  // namespace case_bit

}  // namespace tarvex
