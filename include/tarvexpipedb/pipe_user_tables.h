#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The tables a user types in for dynamic analyses. Rows and points are
// reached by index 0 to 99; another index reads as 0.0 and writes nothing.

// A user-defined response spectrum (type 30): up to 100 pairs of values.
class TARVEX_API CPipeSpectrumUser : public CPipeObject {
 public:
  static constexpr int kMaxRows = 100;

  CPipeSpectrumUser();
  CPipeSpectrumUser(const CPipeSpectrumUser& other);
  CPipeSpectrumUser& operator=(const CPipeSpectrumUser& other);
  ~CPipeSpectrumUser() override;

  // Base first, then spectrumKind, then both columns byte by byte.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // The leading rows in use, 1 to 100: row 0 always counts; each later row
  // counts while both its values are non-zero.
  unsigned GetRowCount() const;

  int32_t GetSpectrumKind() const { return spectrumKind_; }
  void SetSpectrumKind(int32_t kind) { spectrumKind_ = kind; }
  float GetFirstColumn(int row) const;
  void SetFirstColumn(int row, float value);
  float GetSecondColumn(int row) const;
  void SetSecondColumn(int row, float value);

 private:
  int32_t spectrumKind_;
  float firstColumn_[kMaxRows];
  float secondColumn_[kMaxRows];
};

// A user-defined time-history function (type 31): up to 100 points.
class TARVEX_API CPipeHistoryUser : public CPipeObject {
 public:
  static constexpr int kMaxPoints = 100;

  CPipeHistoryUser();
  CPipeHistoryUser(const CPipeHistoryUser& other);
  CPipeHistoryUser& operator=(const CPipeHistoryUser& other);
  ~CPipeHistoryUser() override;

  // Base first, then both arrays byte by byte.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  float GetTime(int point) const;
  void SetTime(int point, float value);
  float GetValue(int point) const;
  void SetValue(int point, float value);

 private:
  float times_[kMaxPoints];
  float values_[kMaxPoints];
};
