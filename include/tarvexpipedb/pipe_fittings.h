#pragma once
// Element data that describe a fitting at a row: reducers, cuts, tees,
// flanges, bellows, ball-and-slip joints, valves and stress intensification
// factors.
#include <array>
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_extra_data.h"

class TARVEX_API CPipeReducer : public CPipeExtraData {
 public:
  CPipeReducer();
  CPipeReducer(const CPipeReducer& other);
  CPipeReducer& operator=(const CPipeReducer& other);
  ~CPipeReducer() override;

  bool IsSameAs(const CPipeObject& other) const override;  // the value by value
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue() const { return value_; }
  void SetValue(float value) { value_ = value; }

 private:
  float value_;
};

class TARVEX_API CPipeCut : public CPipeExtraData {
 public:
  CPipeCut();
  CPipeCut(const CPipeCut& other);
  CPipeCut& operator=(const CPipeCut& other);
  ~CPipeCut() override;

  bool IsSameAs(const CPipeObject& other) const override;  // the value by value
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue() const { return value_; }
  void SetValue(float value) { value_ = value; }

 private:
  float value_;
};

// A tee: code -1 uses the two factors, any other code the two values.
class TARVEX_API CPipeTee : public CPipeExtraData {
 public:
  CPipeTee();
  CPipeTee(const CPipeTee& other);
  CPipeTee& operator=(const CPipeTee& other);
  ~CPipeTee() override;

  // The code, then the factors and values one by one, by value.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  int32_t GetTeeCode() const { return teeCode_; }
  void SetTeeCode(int32_t code) { teeCode_ = code; }
  const std::array<float, 2>& GetFactors() const { return factors_; }
  void SetFactors(const std::array<float, 2>& values) { factors_ = values; }
  const std::array<float, 2>& GetValues() const { return values_; }
  void SetValues(const std::array<float, 2>& values) { values_ = values; }

 private:
  int32_t teeCode_;
  std::array<float, 2> factors_;
  std::array<float, 2> values_;
};

// A flange; "Non-Standard" as its standard means it follows none.
class TARVEX_API CPipeFlange : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;
  static constexpr int kStandardSize = 16;

  CPipeFlange();
  CPipeFlange(const CPipeFlange& other);
  CPipeFlange& operator=(const CPipeFlange& other);
  ~CPipeFlange() override;

  // The code; the three values by value; location and standard as strings.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  int32_t GetFlangeCode() const { return flangeCode_; }
  void SetFlangeCode(int32_t code) { flangeCode_ = code; }
  float GetValue1() const { return value1_; }
  void SetValue1(float value) { value1_ = value; }
  float GetValue2() const { return value2_; }
  void SetValue2(float value) { value2_ = value; }
  float GetValue3() const { return value3_; }
  void SetValue3(float value) { value3_ = value; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters
  const char* GetStandard() const { return standard_; }
  void SetStandard(const char* text);  // at most 15 characters

 private:
  int32_t flangeCode_;
  float value1_;
  float value2_;
  float value3_;
  char location_[kLocationSize];
  char standard_[kStandardSize];
};

class TARVEX_API CPipeBellows : public CPipeExtraData {
 public:
  CPipeBellows();
  CPipeBellows(const CPipeBellows& other);
  CPipeBellows& operator=(const CPipeBellows& other);
  ~CPipeBellows() override;

  // All eight numbers by value.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue1() const { return value1_; }
  void SetValue1(float value) { value1_ = value; }
  float GetValue2() const { return value2_; }
  void SetValue2(float value) { value2_ = value; }
  const std::array<float, 6>& GetStiffness() const { return stiffness_; }
  void SetStiffness(const std::array<float, 6>& values) { stiffness_ = values; }

 private:
  float value1_;
  float value2_;
  std::array<float, 6> stiffness_;
};

class TARVEX_API CPipeBallandSlipJoint : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;

  CPipeBallandSlipJoint();
  CPipeBallandSlipJoint(const CPipeBallandSlipJoint& other);
  CPipeBallandSlipJoint& operator=(const CPipeBallandSlipJoint& other);
  ~CPipeBallandSlipJoint() override;

  // The value by value, the location as a string.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue() const { return value_; }
  void SetValue(float value) { value_ = value; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters

 private:
  float value_;
  char location_[kLocationSize];
};

class TARVEX_API CPipeValve : public CPipeExtraData {
 public:
  static constexpr int kStandardSize = 16;

  CPipeValve();
  CPipeValve(const CPipeValve& other);
  CPipeValve& operator=(const CPipeValve& other);
  ~CPipeValve() override;

  // The three values by value; the standard byte by byte over all 16 bytes.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue1() const { return value1_; }
  void SetValue1(float value) { value1_ = value; }
  float GetValue2() const { return value2_; }
  void SetValue2(float value) { value2_ = value; }
  float GetValue3() const { return value3_; }
  void SetValue3(float value) { value3_ = value; }
  const char* GetStandard() const { return standard_; }
  void SetStandard(const char* text);  // at most 15 characters

 private:
  float value1_;
  float value2_;
  float value3_;
  char standard_[kStandardSize];
};

// Stress intensification factors; the third starts as the no-value marker.
class TARVEX_API CPipeSIF : public CPipeExtraData {
 public:
  CPipeSIF();
  CPipeSIF(const CPipeSIF& other);
  CPipeSIF& operator=(const CPipeSIF& other);
  ~CPipeSIF() override;

  // The five factors one by one, by value.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  const std::array<float, 5>& GetFactors() const { return factors_; }
  void SetFactors(const std::array<float, 5>& values) { factors_ = values; }

 private:
  std::array<float, 5> factors_;
};
