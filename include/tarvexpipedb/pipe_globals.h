#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The model's global settings (type 1, id 999999), made from the model
// header and written back into it. Flags are 32-bit integers holding 0 or 1.
class TARVEX_API CPipeGlobals : public CPipeObject {
 public:
  static constexpr int kTextSize = 64;  // globalText, versionText, companyName

  CPipeGlobals();
  CPipeGlobals(const CPipeGlobals& other);
  CPipeGlobals& operator=(const CPipeGlobals& other);
  ~CPipeGlobals() override;

  // Never the same as anything, itself included.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  int32_t GetPipingCode() const { return pipingCode_; }
  void SetPipingCode(int32_t value) { pipingCode_ = value; }
  float GetAmbientTemperature() const { return ambientTemperature_; }
  void SetAmbientTemperature(float value) { ambientTemperature_ = value; }
  float GetFFactor() const { return fFactor_; }
  void SetFFactor(float value) { fFactor_ = value; }
  float GetEFactor() const { return eFactor_; }
  void SetEFactor(float value) { eFactor_ = value; }
  float GetGlobalFloatA() const { return globalFloatA_; }
  void SetGlobalFloatA(float value) { globalFloatA_ = value; }
  int32_t GetGlobalIntA() const { return globalIntA_; }
  void SetGlobalIntA(int32_t value) { globalIntA_ = value; }
  int32_t GetGlobalIntB() const { return globalIntB_; }
  void SetGlobalIntB(int32_t value) { globalIntB_ = value; }
  float GetGlobalFloatB() const { return globalFloatB_; }
  void SetGlobalFloatB(float value) { globalFloatB_ = value; }
  float GetGlobalFloatC() const { return globalFloatC_; }
  void SetGlobalFloatC(float value) { globalFloatC_ = value; }
  int32_t GetZUp() const { return zUp_; }
  void SetZUp(int32_t value) { zUp_ = value; }
  int32_t GetCoordAbsolute() const { return coordAbsolute_; }
  void SetCoordAbsolute(int32_t value) { coordAbsolute_ = value; }
  int32_t GetAltStress() const { return altStress_; }
  void SetAltStress(int32_t value) { altStress_ = value; }
  int32_t GetModalAnalysis() const { return modalAnalysis_; }
  void SetModalAnalysis(int32_t value) { modalAnalysis_ = value; }
  int32_t GetMarkerFlag() const { return markerFlag_; }
  void SetMarkerFlag(int32_t value) { markerFlag_ = value; }
  int32_t GetGlobalIntC() const { return globalIntC_; }
  void SetGlobalIntC(int32_t value) { globalIntC_ = value; }
  float GetGlobalLengthA() const { return globalLengthA_; }
  void SetGlobalLengthA(float value) { globalLengthA_ = value; }
  float GetGlobalFloatD() const { return globalFloatD_; }
  void SetGlobalFloatD(float value) { globalFloatD_ = value; }
  // The three texts keep at most 63 characters; a longer text is cut.
  const char* GetGlobalText() const { return globalText_; }
  void SetGlobalText(const char* text);
  const char* GetVersionText() const { return versionText_; }
  void SetVersionText(const char* text);
  const char* GetCompanyName() const { return companyName_; }
  void SetCompanyName(const char* text);
  int32_t GetGlobalIntD() const { return globalIntD_; }
  void SetGlobalIntD(int32_t value) { globalIntD_ = value; }
  int32_t GetReportRowFormat() const { return reportRowFormat_; }
  void SetReportRowFormat(int32_t value) { reportRowFormat_ = value; }

 private:
  int32_t pipingCode_;
  float ambientTemperature_;
  float fFactor_;
  float eFactor_;
  float globalFloatA_;
  int32_t globalIntA_;
  int32_t globalIntB_;
  float globalFloatB_;
  float globalFloatC_;
  int32_t zUp_;
  int32_t coordAbsolute_;
  int32_t altStress_;
  int32_t modalAnalysis_;
  int32_t markerFlag_;
  int32_t globalIntC_;
  float globalLengthA_;
  float globalFloatD_;
  char globalText_[kTextSize];
  char versionText_[kTextSize];
  char companyName_[kTextSize];
  int32_t globalIntD_;
  int32_t reportRowFormat_;
};
