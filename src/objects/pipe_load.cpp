#include "tarvexpipedb/pipe_load.h"

#include "objects/checked_index.h"
#include "objects/member_compare.h"

CPipeLoad::CPipeLoad() : temperatures_{}, pressures_{}, extraValues_{} {
  SetType(TarvexPipeDb::PipeLoad);
}

CPipeLoad::CPipeLoad(const CPipeLoad* source) : CPipeLoad() {
  if (source != nullptr) *this = *source;
}

CPipeLoad::CPipeLoad(const CPipeLoad& other) = default;
CPipeLoad& CPipeLoad::operator=(const CPipeLoad& other) = default;
CPipeLoad::~CPipeLoad() = default;

bool CPipeLoad::IsSameAs(const CPipeObject& other) const {
  const CPipeLoad* load = tarvex::SameBase(*this, other);
  return load != nullptr && tarvex::BytesEqual(temperatures_, load->temperatures_) &&
         tarvex::BytesEqual(pressures_, load->pressures_) &&
         tarvex::BytesEqual(extraValues_, load->extraValues_);
}

float CPipeLoad::GetTemperature(int index) const { return tarvex::ElementOr(temperatures_, index, 0.0f); }
void CPipeLoad::SetTemperature(int index, float value) { tarvex::SetElement(temperatures_, index, value); }
float CPipeLoad::GetPressure(int index) const { return tarvex::ElementOr(pressures_, index, 0.0f); }
void CPipeLoad::SetPressure(int index, float value) { tarvex::SetElement(pressures_, index, value); }
float CPipeLoad::GetExtraValue(int index) const { return tarvex::ElementOr(extraValues_, index, 0.0f); }
void CPipeLoad::SetExtraValue(int index, float value) { tarvex::SetElement(extraValues_, index, value); }
