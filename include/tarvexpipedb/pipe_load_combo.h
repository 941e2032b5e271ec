#pragma once
#include <cstddef>
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The exchange buffer through which callers read and write the table of
// load combinations. Its bytes are seen by callers, so the layout is fixed.
struct CLoadBuff {
  static constexpr int kCombinations = 12;
  static constexpr int kColumns = 32;
  static constexpr int kCellSize = 5;  // 4 characters and a NUL
  static constexpr int kGroups = 12;
  static constexpr int kLayoutValues = 5;

  // Factor text of combination i, column k.
  char factorCells[kCombinations][kColumns][kCellSize];
  // Column positions of the case groups.
  int16_t groupPositions[kGroups];
  // Number of cases per case group: base, pressure, thermal, displacement,
  // seismic, wind, response spectrum, time history, harmonic, cut, pitch,
  // forces.
  int16_t caseCounts[kGroups];
  // Entry n is 1 when thermal (pressure) case n + 1 is in use.
  int16_t thermalCaseFlags[kGroups];
  int16_t pressureCaseFlags[kGroups];
  int16_t layoutValues[kLayoutValues];
};

static_assert(sizeof(CLoadBuff) == 2026);
static_assert(offsetof(CLoadBuff, factorCells) == 0);
static_assert(offsetof(CLoadBuff, groupPositions) == 1920);
static_assert(offsetof(CLoadBuff, caseCounts) == 1944);
static_assert(offsetof(CLoadBuff, thermalCaseFlags) == 1968);
static_assert(offsetof(CLoadBuff, pressureCaseFlags) == 1992);
static_assert(offsetof(CLoadBuff, layoutValues) == 2016);

// The model's table of up to 12 load combinations (type 29, id 999996).
// Indexes outside the table read as 0 or an empty text and write nothing.
class TARVEX_API CPipeLoadCombo : public CPipeObject {
 public:
  static constexpr int kTrailingSize = 363;

  CPipeLoadCombo();
  CPipeLoadCombo(const CPipeLoadCombo& other);
  CPipeLoadCombo& operator=(const CPipeLoadCombo& other);
  ~CPipeLoadCombo() override;

  // Never the same as anything, itself included.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // The table through the callers' buffer. GetLoadBuff copies every factor
  // cell, the case flags, case counts, group positions and layout values
  // into the buffer and answers the number of combinations in use.
  // SetLoadBuff takes the buffer into this object and into the model's
  // combination record (when it has one) and answers whether any factor
  // changed its value; such a change, or a different number of
  // combinations, makes the table the caller's. A null buffer changes
  // nothing and gives 0 or false.
  int GetLoadBuff(CLoadBuff* buffer) const;
  bool SetLoadBuff(const CLoadBuff* buffer);

  // Number of combinations in use.
  int32_t GetCount() const { return count_; }
  void SetCount(int32_t count) { count_ = count; }

  // Keeps at most 4 characters.
  const char* GetFactorCell(int combination, int column) const;
  void SetFactorCell(int combination, int column, const char* text);

  int16_t GetGroupPosition(int group) const;
  void SetGroupPosition(int group, int16_t value);
  int16_t GetCaseCount(int group) const;
  void SetCaseCount(int group, int16_t value);
  int16_t GetThermalCaseFlag(int index) const;
  void SetThermalCaseFlag(int index, int16_t value);
  int16_t GetPressureCaseFlag(int index) const;
  void SetPressureCaseFlag(int index, int16_t value);
  int16_t GetLayoutValue(int index) const;
  void SetLayoutValue(int index, int16_t value);

 private:
  int32_t count_;
  // The factor cells, the four arrays of twelve and the layout values, in
  // the layout of the exchange buffer.
  CLoadBuff table_;
  // Copied with the object; nothing else reads or writes it.
  [[maybe_unused]] uint8_t trailing_[kTrailingSize];
};
