#pragma once
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// A load case (type 10): operating temperatures T1..T7 and pressures
// P1..P3, plus seven further values that live only in memory.
class TARVEX_API CPipeLoad : public CPipeObject {
 public:
  static constexpr int kTemperatureCount = 7;
  static constexpr int kPressureCount = 3;
  static constexpr int kExtraValueCount = 7;

  CPipeLoad();
  // Type 10 with the source's label, id and all values; null gives a
  // default load case.
  explicit CPipeLoad(const CPipeLoad* source);
  CPipeLoad(const CPipeLoad& other);
  CPipeLoad& operator=(const CPipeLoad& other);
  ~CPipeLoad() override;

  // Base first, then the three arrays byte by byte: two no-value markers in
  // the same place match, 0.0 and -0.0 differ.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // By index from 0 (index 0 is T1, P1); another index reads as 0.0 and
  // writes nothing.
  float GetTemperature(int index) const;
  void SetTemperature(int index, float value);
  float GetPressure(int index) const;
  void SetPressure(int index, float value);
  float GetExtraValue(int index) const;
  void SetExtraValue(int index, float value);

 private:
  float temperatures_[kTemperatureCount];
  float pressures_[kPressureCount];
  float extraValues_[kExtraValueCount];
};
