#include "tarvexpipedb/pipe_center.h"

#include <algorithm>

#include "objects/checked_index.h"
#include "objects/member_compare.h"
#include "objects/no_type.h"

CPipeCenter::CPipeCenter() : centerValues_{0.0f, 0.0f, 0.0f, 0.0f} {
  SetType(TarvexPipeDb::PipeCenter);
}

// A null source leaves a bare object; its values still start at 0.0 so that
// nothing reads them uninitialised.
CPipeCenter::CPipeCenter(const CPipeCenter* source) : CPipeCenter() {
  if (source == nullptr) {
    SetType(tarvex::kNoType);
    return;
  }
  SetLabel(source->GetLabel());
  SetId(source->GetId());
  std::ranges::copy(source->centerValues_, centerValues_);
}

CPipeCenter::CPipeCenter(const CPipeCenter& other) = default;
CPipeCenter& CPipeCenter::operator=(const CPipeCenter& other) = default;
CPipeCenter::~CPipeCenter() = default;

bool CPipeCenter::IsSameAs(const CPipeObject& other) const {
  const CPipeCenter* center = tarvex::SameBase(*this, other);
  return center != nullptr && tarvex::ValuesEqual(centerValues_, center->centerValues_);
}

float CPipeCenter::GetCenterValue(int index) const {
  return tarvex::ElementOr(centerValues_, index, 0.0f);
}

void CPipeCenter::SetCenterValue(int index, float value) {
  tarvex::SetElement(centerValues_, index, value);
}
