#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// The options read from the configuration file (type 4, id 999989), with
// the file's non-comment lines kept for the host. Switches are 32-bit
// integers holding 0 or 1.
class TARVEX_API CPipeCNF : public CPipeObject {
 public:
  static constexpr int kMaxCnfLines = 1000;
  static constexpr int kCnfLineSize = 128;   // 127 characters and a NUL
  static constexpr int kFileNameSize = 260;  // a path of at most 259 characters

  CPipeCNF();
  CPipeCNF(const CPipeCNF& other);
  CPipeCNF& operator=(const CPipeCNF& other);
  ~CPipeCNF() override;

  // Never the same as anything, itself included.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  int32_t GetCnfReservedA() const { return cnfReservedA_; }
  void SetCnfReservedA(int32_t value) { cnfReservedA_ = value; }
  int32_t GetBothEnd() const { return bothEnd_; }
  void SetBothEnd(int32_t value) { bothEnd_ = value; }
  int32_t GetMavikPel() const { return mavikPel_; }
  void SetMavikPel(int32_t value) { mavikPel_ = value; }
  int32_t GetSupportType() const { return supportType_; }
  void SetSupportType(int32_t value) { supportType_ = value; }
  int32_t GetExpGapInd() const { return expGapInd_; }
  void SetExpGapInd(int32_t value) { expGapInd_ = value; }
  int32_t GetRunCreep() const { return runCreep_; }
  void SetRunCreep(int32_t value) { runCreep_ = value; }
  int32_t GetPlatform() const { return platform_; }
  void SetPlatform(int32_t value) { platform_ = value; }
  int32_t GetIncludeLogo() const { return includeLogo_; }
  void SetIncludeLogo(int32_t value) { includeLogo_ = value; }
  int32_t GetPElongation() const { return pElongation_; }
  void SetPElongation(int32_t value) { pElongation_ = value; }
  int32_t GetOptionPT() const { return optionPT_; }
  void SetOptionPT(int32_t value) { optionPT_ = value; }
  int32_t GetCnfReservedB() const { return cnfReservedB_; }
  void SetCnfReservedB(int32_t value) { cnfReservedB_ = value; }
  int32_t GetBendSchedule() const { return bendSchedule_; }
  void SetBendSchedule(int32_t value) { bendSchedule_ = value; }
  int32_t GetReportText() const { return reportText_; }
  void SetReportText(int32_t value) { reportText_ = value; }
  int32_t GetLinesPerPage() const { return linesPerPage_; }
  void SetLinesPerPage(int32_t value) { linesPerPage_ = value; }

  // Line 0 to 999; another index reads as empty and writes nothing. A line
  // keeps at most 127 characters.
  const char* GetCnfLine(int index) const;
  void SetCnfLine(int index, const char* text);

  const char* GetCnfFileName() const { return cnfFileName_; }
  // A path is never cut: one of 260 characters or more is refused (false)
  // and the name stays as it was.
  bool SetCnfFileName(const char* path);

  int32_t GetSpectrumCombination() const { return spectrumCombination_; }
  void SetSpectrumCombination(int32_t value) { spectrumCombination_ = value; }
  int32_t GetDirectionCombination() const { return directionCombination_; }
  void SetDirectionCombination(int32_t value) { directionCombination_ = value; }
  int32_t GetModeCombination() const { return modeCombination_; }
  void SetModeCombination(int32_t value) { modeCombination_ = value; }

 private:
  int32_t cnfReservedA_;
  int32_t bothEnd_;
  int32_t mavikPel_;
  int32_t supportType_;
  int32_t expGapInd_;
  int32_t runCreep_;
  int32_t platform_;
  int32_t includeLogo_;
  int32_t pElongation_;
  int32_t optionPT_;
  int32_t cnfReservedB_;
  int32_t bendSchedule_;
  int32_t reportText_;
  int32_t linesPerPage_;
  char cnfLines_[kMaxCnfLines][kCnfLineSize];
  char cnfFileName_[kFileNameSize];
  int32_t spectrumCombination_;
  int32_t directionCombination_;
  int32_t modeCombination_;
};
