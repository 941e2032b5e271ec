#include "tarvexpipedb/pipe_extra_data.h"

#include <cstring>

#include "objects/fixed_text.h"
#include "objects/item_names.h"
#include "objects/member_rules.h"

using TarvexPipeDb::TarvexPipeTypes;


CPipeExtraData::CPipeExtraData() : CPipeExtraData(static_cast<TarvexPipeTypes>(0)) {}

CPipeExtraData::CPipeExtraData(TarvexPipeTypes subType) : subType_(subType), fullLabel_{} {
  SetType(TarvexPipeDb::PipeExtraData);
}

CPipeExtraData::CPipeExtraData(const CPipeExtraData* source)
    : subType_(static_cast<TarvexPipeTypes>(0)), fullLabel_{} {
  if (source == nullptr) return;
  SetType(TarvexPipeDb::PipeExtraData);
  SetId(source->GetId());
  SetLabel(source->GetLabel());
  subType_ = source->subType_;
  source->CopySubTypeData(this);
}

CPipeExtraData::CPipeExtraData(const CPipeExtraData& other) : CPipeObject(other), subType_(other.subType_) {
  std::memcpy(fullLabel_, other.fullLabel_, kFullLabelSize);
}

CPipeExtraData& CPipeExtraData::operator=(const CPipeExtraData& other) {
  CPipeObject::operator=(other);
  subType_ = other.subType_;
  std::memcpy(fullLabel_, other.fullLabel_, kFullLabelSize);
  return *this;
}

CPipeExtraData::~CPipeExtraData() = default;

bool CPipeExtraData::IsSameAs(const CPipeObject& other) const {
  if (!CPipeObject::IsSameAs(other)) return false;
  const auto* data = dynamic_cast<const CPipeExtraData*>(&other);
  return data != nullptr && subType_ == data->subType_ && tarvex::SameText(fullLabel_, data->fullLabel_);
}

void CPipeExtraData::CopySubTypeData(CPipeExtraData*) const {}

const char* CPipeExtraData::GetFullLabel() {
  if (const char* name = tarvex::ItemDisplayName(subType_)) SetFullLabel(name);
  return FullLabelText();
}

void CPipeExtraData::SetFullLabel(const char* text) { tarvex::CopyFixedText(fullLabel_, text); }
