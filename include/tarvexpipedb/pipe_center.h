#pragma once
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// A bend centre (type 11). Its label is the bend's radius word: "Long",
// "Short" or a radius text. The four values are the caller's to keep; the
// model file does not hold them.
class TARVEX_API CPipeCenter : public CPipeObject {
 public:
  static constexpr int kCenterValueCount = 4;

  CPipeCenter();
  // Null gives a bare object (type 0, values 0.0). Otherwise type 11 with
  // the source's label, id and four values.
  explicit CPipeCenter(const CPipeCenter* source);
  CPipeCenter(const CPipeCenter& other);
  CPipeCenter& operator=(const CPipeCenter& other);
  ~CPipeCenter() override;

  // Base first, then each value by value (a no-value marker matches nothing).
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Index 0 to 3; another index reads as 0.0 and writes nothing.
  float GetCenterValue(int index) const;
  void SetCenterValue(int index, float value);

 private:
  float centerValues_[kCenterValueCount];
};
