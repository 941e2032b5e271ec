#pragma once
// Element data that restrain a row: imposed displacements, anchors and
// supports.
#include <array>
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_extra_data.h"

namespace TarvexPipeDb {
// Six values (rows) for each of three columns of imposed displacement.
using DisplacementTable = std::array<std::array<float, 3>, 6>;
}  // namespace TarvexPipeDb

// An imposed displacement table; every value starts as the no-value marker.
class TARVEX_API CPipeDispl : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;

  CPipeDispl();
  CPipeDispl(const CPipeDispl& other);
  CPipeDispl& operator=(const CPipeDispl& other);
  ~CPipeDispl() override;

  // Each table row byte by byte, then the location.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  const TarvexPipeDb::DisplacementTable& GetDisplacements() const { return displacements_; }
  void SetDisplacements(const TarvexPipeDb::DisplacementTable& table) { displacements_ = table; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters

 private:
  TarvexPipeDb::DisplacementTable displacements_;
  char location_[kLocationSize];
};

// A six-way restraint: stiffnesses (rigid by default) and a displacement table.
class TARVEX_API CPipeAnchor : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;

  CPipeAnchor();
  CPipeAnchor(const CPipeAnchor& other);
  CPipeAnchor& operator=(const CPipeAnchor& other);
  ~CPipeAnchor() override;

  // The flag; both stiffness triples and each table row byte by byte; the location.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  int32_t GetAnchorFlag() const { return anchorFlag_; }
  void SetAnchorFlag(int32_t flag) { anchorFlag_ = flag; }
  const std::array<float, 3>& GetStiffness1() const { return stiffness1_; }
  void SetStiffness1(const std::array<float, 3>& values) { stiffness1_ = values; }
  const std::array<float, 3>& GetStiffness2() const { return stiffness2_; }
  void SetStiffness2(const std::array<float, 3>& values) { stiffness2_ = values; }
  const TarvexPipeDb::DisplacementTable& GetDisplacements() const { return displacements_; }
  void SetDisplacements(const TarvexPipeDb::DisplacementTable& table) { displacements_ = table; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters

 private:
  int32_t anchorFlag_;
  std::array<float, 3> stiffness1_;
  std::array<float, 3> stiffness2_;
  TarvexPipeDb::DisplacementTable displacements_;
  char location_[kLocationSize];
};

// A support of one of twelve kinds; a new support has kind 0 (none yet).
class TARVEX_API CPipeSupport : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;

  enum Kind : int32_t {
    Rigid = 1,
    Snubber = 2,
    Spring = 3,
    Constant = 4,
    Undesigned = 5,
    Guide = 6,
    Linestop = 7,
    Rotational = 8,
    Inclined = 9,
    Oneway = 10,
    Limitstop = 11,
    Displacement = 12,
  };

  CPipeSupport();
  CPipeSupport(const CPipeSupport& other);
  CPipeSupport& operator=(const CPipeSupport& other);
  ~CPipeSupport() override;

  // Stiffness and the five values by value, the two codes, vector and
  // direction byte by byte, the location, the kind.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;
  // "Support-" and the kind's name ("Support-Rigid", ...); a kind outside
  // 1-12 leaves the previous text in place.
  const char* GetFullLabel() override;

  float GetStiffness() const { return stiffness_; }
  void SetStiffness(float value) { stiffness_ = value; }
  float GetSupportValue1() const { return supportValue1_; }
  void SetSupportValue1(float value) { supportValue1_ = value; }
  float GetSupportValue2() const { return supportValue2_; }
  void SetSupportValue2(float value) { supportValue2_ = value; }
  float GetSupportValue3() const { return supportValue3_; }
  void SetSupportValue3(float value) { supportValue3_ = value; }
  int32_t GetOnewayCode() const { return onewayCode_; }
  void SetOnewayCode(int32_t code) { onewayCode_ = code; }
  int32_t GetLimitstopCode() const { return limitstopCode_; }
  void SetLimitstopCode(int32_t code) { limitstopCode_ = code; }
  float GetSupportValue4() const { return supportValue4_; }
  void SetSupportValue4(float value) { supportValue4_ = value; }
  float GetSupportValue5() const { return supportValue5_; }
  void SetSupportValue5(float value) { supportValue5_ = value; }
  const std::array<float, 3>& GetSupportVector() const { return supportVector_; }
  void SetSupportVector(const std::array<float, 3>& values) { supportVector_ = values; }
  const std::array<float, 3>& GetDirection() const { return direction_; }
  void SetDirection(const std::array<float, 3>& values) { direction_ = values; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters
  int32_t GetKind() const { return kind_; }
  void SetKind(int32_t kind) { kind_ = kind; }

 private:
  float stiffness_;
  float supportValue1_;
  float supportValue2_;
  float supportValue3_;
  int32_t onewayCode_;
  int32_t limitstopCode_;
  float supportValue4_;
  float supportValue5_;
  std::array<float, 3> supportVector_;
  std::array<float, 3> direction_;
  char location_[kLocationSize];
  int32_t kind_;
};
