#include "tarvexpipedb/pipe_def.h"

#include <algorithm>

#include "objects/checked_index.h"
#include "objects/fixed_text.h"
#include "objects/member_compare.h"
#include "objects/no_type.h"
#include "text/no_value.h"

CPipeDef::CPipeDef()
    : nominalSize_(tarvex::NoValue()),
      companionValue_(tarvex::NoValue()),
      extraValue_(tarvex::NoValue()),
      isNamedSize_(1),
      sizeText_{},
      schedule_{},
      extraText_{} {
  std::ranges::fill(defValues_, tarvex::NoValue());
  SetType(TarvexPipeDb::PipeDef);
}

CPipeDef::CPipeDef(const CPipeDef* source) : CPipeDef() {
  if (source == nullptr) {
    SetType(tarvex::kNoType);
    return;
  }
  SetLabel(source->GetLabel());
  SetId(source->GetId());
  SetSchedule(source->schedule_);
  SetSizeText(source->sizeText_);
  nominalSize_ = source->nominalSize_;
  std::ranges::copy(source->defValues_, defValues_);
  companionValue_ = source->companionValue_;
}

CPipeDef::CPipeDef(const CPipeDef& other) = default;
CPipeDef& CPipeDef::operator=(const CPipeDef& other) = default;
CPipeDef::~CPipeDef() = default;

bool CPipeDef::IsSameAs(const CPipeObject& other) const {
  const CPipeDef* def = tarvex::SameBase(*this, other);
  if (def == nullptr) return false;
  using tarvex::TextsEqual;
  return nominalSize_ == def->nominalSize_ && tarvex::ValuesEqual(defValues_, def->defValues_) &&
         companionValue_ == def->companionValue_ && extraValue_ == def->extraValue_ &&
         isNamedSize_ == def->isNamedSize_ && TextsEqual(sizeText_, def->sizeText_) &&
         TextsEqual(schedule_, def->schedule_) && TextsEqual(extraText_, def->extraText_);
}

float CPipeDef::GetDefValue(int index) const {
  return tarvex::ElementOr(defValues_, index, tarvex::NoValue());
}

void CPipeDef::SetDefValue(int index, float value) { tarvex::SetElement(defValues_, index, value); }

void CPipeDef::SetSizeText(const char* text) { tarvex::SetMemberText(*this, "sizeText", sizeText_, text); }
void CPipeDef::SetSchedule(const char* text) { tarvex::SetMemberText(*this, "schedule", schedule_, text); }
void CPipeDef::SetExtraText(const char* text) { tarvex::SetMemberText(*this, "extraText", extraText_, text); }
