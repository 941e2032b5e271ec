#pragma once
// The model's singleton settings of its dynamic and environmental load
// cases: harmonic analysis, seismic, wind, response spectrum, time history
// and pitch. Each lives in the inventory under its reserved id.
#include <array>
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

class TARVEX_API CPipeHarmonicUser : public CPipeObject {
 public:
  CPipeHarmonicUser();
  CPipeHarmonicUser(const CPipeHarmonicUser& other);
  CPipeHarmonicUser& operator=(const CPipeHarmonicUser& other);
  ~CPipeHarmonicUser() override;

  // The two single numbers by value, the integer, the four tables byte by byte.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  float GetHarmonicReal1() const { return harmonicReal1_; }
  void SetHarmonicReal1(float value) { harmonicReal1_ = value; }
  int32_t GetHarmonicInteger() const { return harmonicInteger_; }
  void SetHarmonicInteger(int32_t value) { harmonicInteger_ = value; }
  float GetHarmonicReal2() const { return harmonicReal2_; }
  void SetHarmonicReal2(float value) { harmonicReal2_ = value; }
  const std::array<float, 8>& GetRealTable1() const { return realTable1_; }
  void SetRealTable1(const std::array<float, 8>& values) { realTable1_ = values; }
  const std::array<float, 8>& GetRealTable2() const { return realTable2_; }
  void SetRealTable2(const std::array<float, 8>& values) { realTable2_ = values; }
  const std::array<int32_t, 8>& GetIntegerTable1() const { return integerTable1_; }
  void SetIntegerTable1(const std::array<int32_t, 8>& values) { integerTable1_ = values; }
  const std::array<int32_t, 8>& GetIntegerTable2() const { return integerTable2_; }
  void SetIntegerTable2(const std::array<int32_t, 8>& values) { integerTable2_ = values; }

 private:
  float harmonicReal1_;
  int32_t harmonicInteger_;
  float harmonicReal2_;
  std::array<float, 8> realTable1_;
  std::array<float, 8> realTable2_;
  std::array<int32_t, 8> integerTable1_;
  std::array<int32_t, 8> integerTable2_;
};

// Three seismic cases: entry m of each array belongs to case m+1.
class TARVEX_API CPipeSeismic : public CPipeObject {
 public:
  CPipeSeismic();
  CPipeSeismic(const CPipeSeismic& other);
  CPipeSeismic& operator=(const CPipeSeismic& other);
  ~CPipeSeismic() override;

  bool IsSameAs(const CPipeObject& other) const override;  // each array byte by byte
  using CPipeObject::IsSameAs;

  const std::array<float, 3>& GetSeismicA() const { return seismicA_; }
  void SetSeismicA(const std::array<float, 3>& values) { seismicA_ = values; }
  const std::array<float, 3>& GetSeismicB() const { return seismicB_; }
  void SetSeismicB(const std::array<float, 3>& values) { seismicB_ = values; }
  const std::array<float, 3>& GetSeismicC() const { return seismicC_; }
  void SetSeismicC(const std::array<float, 3>& values) { seismicC_ = values; }

 private:
  std::array<float, 3> seismicA_;
  std::array<float, 3> seismicB_;
  std::array<float, 3> seismicC_;
};

// Three wind cases and the wind profile as pairs of values.
class TARVEX_API CPipeWind : public CPipeObject {
 public:
  static constexpr int kProfileSize = 100;

  CPipeWind();
  CPipeWind(const CPipeWind& other);
  CPipeWind& operator=(const CPipeWind& other);
  ~CPipeWind() override;

  bool IsSameAs(const CPipeObject& other) const override;  // the option, then each array byte by byte
  using CPipeObject::IsSameAs;

  int32_t GetWindOption() const { return windOption_; }
  void SetWindOption(int32_t option) { windOption_ = option; }
  const std::array<float, 3>& GetWindA() const { return windA_; }
  void SetWindA(const std::array<float, 3>& values) { windA_ = values; }
  const std::array<float, 3>& GetWindB() const { return windB_; }
  void SetWindB(const std::array<float, 3>& values) { windB_ = values; }
  const std::array<float, 3>& GetWindC() const { return windC_; }
  void SetWindC(const std::array<float, 3>& values) { windC_ = values; }
  const std::array<float, kProfileSize>& GetProfileFirst() const { return profileFirst_; }
  void SetProfileFirst(const std::array<float, kProfileSize>& values) { profileFirst_ = values; }
  const std::array<float, kProfileSize>& GetProfileSecond() const { return profileSecond_; }
  void SetProfileSecond(const std::array<float, kProfileSize>& values) { profileSecond_ = values; }

 private:
  int32_t windOption_;
  std::array<float, 3> windA_;
  std::array<float, 3> windB_;
  std::array<float, 3> windC_;
  std::array<float, kProfileSize> profileFirst_;
  std::array<float, kProfileSize> profileSecond_;
};

// Three response-spectrum cases. A spectrum reference n < 0 names the user
// spectrum with id -n, n > 0 the library spectrum number n-1, 0 none.
class TARVEX_API CPipeResponse : public CPipeObject {
 public:
  // The combination options start from the current model header.
  CPipeResponse();
  CPipeResponse(const CPipeResponse& other);
  CPipeResponse& operator=(const CPipeResponse& other);
  ~CPipeResponse() override;

  // The case arrays byte by byte, the references, the further value by
  // value, the three options.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  const std::array<float, 3>& GetResponseA() const { return responseA_; }
  void SetResponseA(const std::array<float, 3>& values) { responseA_ = values; }
  const std::array<float, 3>& GetResponseB() const { return responseB_; }
  void SetResponseB(const std::array<float, 3>& values) { responseB_ = values; }
  const std::array<float, 3>& GetResponseC() const { return responseC_; }
  void SetResponseC(const std::array<float, 3>& values) { responseC_ = values; }
  const std::array<int32_t, 3>& GetSpectrumRefs() const { return spectrumRefs_; }
  void SetSpectrumRefs(const std::array<int32_t, 3>& refs) { spectrumRefs_ = refs; }
  float GetResponseValue() const { return responseValue_; }
  void SetResponseValue(float value) { responseValue_ = value; }
  int32_t GetCombinationOption1() const { return combinationOption1_; }
  void SetCombinationOption1(int32_t option) { combinationOption1_ = option; }
  int32_t GetCombinationOption2() const { return combinationOption2_; }
  void SetCombinationOption2(int32_t option) { combinationOption2_ = option; }
  int32_t GetCombinationOption3() const { return combinationOption3_; }
  void SetCombinationOption3(int32_t option) { combinationOption3_ = option; }

 private:
  std::array<float, 3> responseA_;
  std::array<float, 3> responseB_;
  std::array<float, 3> responseC_;
  std::array<int32_t, 3> spectrumRefs_;
  float responseValue_;
  int32_t combinationOption1_;
  int32_t combinationOption2_;
  int32_t combinationOption3_;
};

// Time-history load settings: three integers, two numbers and three named
// factors.
class TARVEX_API CPipeHistoryLoad : public CPipeObject {
 public:
  // The integer members' "no value".
  static constexpr int32_t kNoIntegerValue = 2147483647;
  static constexpr int kHistoryNameSize = 9;  // 8 characters and a NUL
  static constexpr int kHistoryNameCount = 3;

  CPipeHistoryLoad();
  CPipeHistoryLoad(const CPipeHistoryLoad& other);
  CPipeHistoryLoad& operator=(const CPipeHistoryLoad& other);
  ~CPipeHistoryLoad() override;

  // The integers; the two numbers by value; the factors byte by byte; the
  // names as strings.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  int32_t GetHistoryInt1() const { return historyInt1_; }
  void SetHistoryInt1(int32_t value) { historyInt1_ = value; }
  int32_t GetHistoryInt2() const { return historyInt2_; }
  void SetHistoryInt2(int32_t value) { historyInt2_ = value; }
  int32_t GetHistoryInt3() const { return historyInt3_; }
  void SetHistoryInt3(int32_t value) { historyInt3_ = value; }
  float GetHistoryReal1() const { return historyReal1_; }
  void SetHistoryReal1(float value) { historyReal1_ = value; }
  float GetHistoryReal2() const { return historyReal2_; }
  void SetHistoryReal2(float value) { historyReal2_ = value; }
  const std::array<float, 3>& GetHistoryFactors() const { return historyFactors_; }
  void SetHistoryFactors(const std::array<float, 3>& values) { historyFactors_ = values; }
  // Names 0 to 2; another index reads as the empty text and sets nothing.
  const char* GetHistoryName(int index) const;
  void SetHistoryName(int index, const char* text);  // at most 8 characters

 private:
  int32_t historyInt1_;
  int32_t historyInt2_;
  int32_t historyInt3_;
  float historyReal1_;
  float historyReal2_;
  std::array<float, 3> historyFactors_;
  char historyNames_[kHistoryNameCount][kHistoryNameSize];
};

// Pitch settings: eight values, the two values of pitch cases 1-4, two flags.
class TARVEX_API CPipePitch : public CPipeObject {
 public:
  CPipePitch();
  CPipePitch(const CPipePitch& other);
  CPipePitch& operator=(const CPipePitch& other);
  ~CPipePitch() override;

  // The eight values one by one by value (a no-value entry equals nothing);
  // the case arrays byte by byte; the flags.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  const std::array<float, 8>& GetPitchValues() const { return pitchValues_; }
  void SetPitchValues(const std::array<float, 8>& values) { pitchValues_ = values; }
  const std::array<float, 4>& GetPitchFirst() const { return pitchFirst_; }
  void SetPitchFirst(const std::array<float, 4>& values) { pitchFirst_ = values; }
  const std::array<float, 4>& GetPitchSecond() const { return pitchSecond_; }
  void SetPitchSecond(const std::array<float, 4>& values) { pitchSecond_ = values; }
  bool IsPitchFlag1() const { return pitchFlag1_; }
  void SetPitchFlag1(bool flag) { pitchFlag1_ = flag; }
  bool IsPitchFlag2() const { return pitchFlag2_; }
  void SetPitchFlag2(bool flag) { pitchFlag2_ = flag; }

 private:
  std::array<float, 8> pitchValues_;
  std::array<float, 4> pitchFirst_;
  std::array<float, 4> pitchSecond_;
  bool pitchFlag1_;
  bool pitchFlag2_;
};
