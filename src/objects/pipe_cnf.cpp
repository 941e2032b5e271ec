#include "tarvexpipedb/pipe_cnf.h"

#include <cstring>

#include "objects/checked_index.h"
#include "objects/fixed_text.h"

CPipeCNF::CPipeCNF()
    : cnfReservedA_(0),
      bothEnd_(0),
      mavikPel_(0),
      supportType_(0),
      expGapInd_(0),
      runCreep_(0),
      platform_(0),
      includeLogo_(0),
      pElongation_(0),
      optionPT_(0),
      cnfReservedB_(0),
      bendSchedule_(0),
      reportText_(1),
      linesPerPage_(76),
      cnfLines_{},
      cnfFileName_{},
      spectrumCombination_(0),
      directionCombination_(0),
      modeCombination_(0) {
  SetType(TarvexPipeDb::PipeCNF);
}

CPipeCNF::CPipeCNF(const CPipeCNF& other) = default;
CPipeCNF& CPipeCNF::operator=(const CPipeCNF& other) = default;
CPipeCNF::~CPipeCNF() = default;

bool CPipeCNF::IsSameAs(const CPipeObject&) const { return false; }

const char* CPipeCNF::GetCnfLine(int index) const {
  return tarvex::InRange<kMaxCnfLines>(index) ? cnfLines_[index] : "";
}

void CPipeCNF::SetCnfLine(int index, const char* text) {
  if (tarvex::InRange<kMaxCnfLines>(index))
    tarvex::SetMemberText(*this, tarvex::EntryName("cnfLines", index), cnfLines_[index], text);
}

bool CPipeCNF::SetCnfFileName(const char* path) {
  if (path != nullptr && strnlen(path, kFileNameSize) >= kFileNameSize) return false;
  tarvex::CopyFixedText(cnfFileName_, path);
  return true;
}
