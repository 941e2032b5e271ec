#pragma once
// Element data that put a load or an excitation on a row: masses, weights,
// forces, and response-spectrum, harmonic and time-history excitations.
#include <array>
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_extra_data.h"

class TARVEX_API CPipeMass : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 8;

  CPipeMass();
  CPipeMass(const CPipeMass& other);
  CPipeMass& operator=(const CPipeMass& other);
  ~CPipeMass() override;

  // The mass by value, the location as a string.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetMass() const { return mass_; }
  void SetMass(float value) { mass_ = value; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 7 characters

 private:
  float mass_;
  char location_[kLocationSize];
};

class TARVEX_API CPipeWeight : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 8;

  CPipeWeight();
  CPipeWeight(const CPipeWeight& other);
  CPipeWeight& operator=(const CPipeWeight& other);
  ~CPipeWeight() override;

  // The weight by value, the location byte by byte over all 8 bytes.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetWeight() const { return weight_; }
  void SetWeight(float value) { weight_ = value; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 7 characters

 private:
  float weight_;
  char location_[kLocationSize];
};

class TARVEX_API CPipeForce : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 8;

  CPipeForce();
  CPipeForce(const CPipeForce& other);
  CPipeForce& operator=(const CPipeForce& other);
  ~CPipeForce() override;

  // The six components one by one, by value; the location as a string.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  const std::array<float, 6>& GetComponents() const { return components_; }
  void SetComponents(const std::array<float, 6>& values) { components_ = values; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 7 characters

 private:
  std::array<float, 6> components_;
  char location_[kLocationSize];
};

// A response-spectrum excitation naming up to three spectra.
class TARVEX_API CPipeSpectrum : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;
  static constexpr int kSpectrumNameSize = 16;
  static constexpr int kSpectrumNameCount = 3;

  CPipeSpectrum();
  CPipeSpectrum(const CPipeSpectrum& other);
  CPipeSpectrum& operator=(const CPipeSpectrum& other);
  ~CPipeSpectrum() override;

  // The location, then the three names, as strings.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters
  // Names 0 to 2; another index reads as the empty text and sets nothing.
  const char* GetSpectrumName(int index) const;
  void SetSpectrumName(int index, const char* text);  // at most 15 characters

 private:
  char location_[kLocationSize];
  char spectrumNames_[kSpectrumNameCount][kSpectrumNameSize];
};

// A harmonic excitation. The amplitudes are lengths when the displacement
// flag is set and forces otherwise.
class TARVEX_API CPipeHarmonic : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;

  enum Axis : int32_t { AxisX = 0, AxisY = 1, AxisZ = 2 };

  CPipeHarmonic();
  CPipeHarmonic(const CPipeHarmonic& other);
  CPipeHarmonic& operator=(const CPipeHarmonic& other);
  ~CPipeHarmonic() override;

  // The location; flag and axis; amplitudes and values byte by byte.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters
  int32_t GetDisplacementFlag() const { return displacementFlag_; }
  void SetDisplacementFlag(int32_t flag) { displacementFlag_ = flag; }
  int32_t GetAxis() const { return axis_; }
  void SetAxis(int32_t axis) { axis_ = axis; }
  const std::array<float, 8>& GetAmplitudes() const { return amplitudes_; }
  void SetAmplitudes(const std::array<float, 8>& values) { amplitudes_ = values; }
  const std::array<float, 8>& GetValues() const { return values_; }
  void SetValues(const std::array<float, 8>& values) { values_ = values; }

 private:
  char location_[kLocationSize];
  int32_t displacementFlag_;
  int32_t axis_;
  std::array<float, 8> amplitudes_;
  std::array<float, 8> values_;
};

// A time-history excitation: a value, the function's name and a direction.
class TARVEX_API CPipeHistory : public CPipeExtraData {
 public:
  static constexpr int kLocationSize = 16;
  static constexpr int kHistoryNameSize = 16;
  static constexpr int kDirectionCodeSize = 8;

  CPipeHistory();
  CPipeHistory(const CPipeHistory& other);
  CPipeHistory& operator=(const CPipeHistory& other);
  ~CPipeHistory() override;

  // The value by value; location, name and direction code as strings.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeExtraData::IsSameAs;
  void CopySubTypeData(CPipeExtraData* destination) const override;

  float GetValue() const { return value_; }
  void SetValue(float value) { value_ = value; }
  const char* GetLocation() const { return location_; }
  void SetLocation(const char* text);  // at most 15 characters
  const char* GetHistoryName() const { return historyName_; }
  void SetHistoryName(const char* text);  // at most 15 characters
  const char* GetDirectionCode() const { return directionCode_; }
  void SetDirectionCode(const char* text);  // at most 7 characters

 private:
  float value_;
  char location_[kLocationSize];
  char historyName_[kHistoryNameSize];
  char directionCode_[kDirectionCodeSize];
};
