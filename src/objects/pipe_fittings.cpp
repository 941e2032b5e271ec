#include "tarvexpipedb/pipe_fittings.h"

#include "objects/extra_data_values.h"
#include "objects/fixed_text.h"
#include "objects/member_rules.h"
#include "text/no_value.h"

// ---- CPipeReducer

CPipeReducer::CPipeReducer() : CPipeExtraData(TarvexPipeDb::PipeReducer), value_(0.0f) {}
CPipeReducer::CPipeReducer(const CPipeReducer& other) = default;
CPipeReducer& CPipeReducer::operator=(const CPipeReducer& other) = default;
CPipeReducer::~CPipeReducer() = default;

bool CPipeReducer::IsSameAs(const CPipeObject& other) const {
  const auto* reducer = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return reducer != nullptr && value_ == reducer->value_;
}

void CPipeReducer::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

// ---- CPipeCut

CPipeCut::CPipeCut() : CPipeExtraData(TarvexPipeDb::PipeCut), value_(0.0f) {}
CPipeCut::CPipeCut(const CPipeCut& other) = default;
CPipeCut& CPipeCut::operator=(const CPipeCut& other) = default;
CPipeCut::~CPipeCut() = default;

bool CPipeCut::IsSameAs(const CPipeObject& other) const {
  const auto* cut = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return cut != nullptr && value_ == cut->value_;
}

void CPipeCut::CopySubTypeData(CPipeExtraData* destination) const { tarvex::CopySubclassMembers(*this, destination); }

// ---- CPipeTee

CPipeTee::CPipeTee()
    : CPipeExtraData(TarvexPipeDb::PipeTee), teeCode_(1), factors_{1.0f, 1.0f}, values_{0.0f, 0.0f} {}
CPipeTee::CPipeTee(const CPipeTee& other) = default;
CPipeTee& CPipeTee::operator=(const CPipeTee& other) = default;
CPipeTee::~CPipeTee() = default;

bool CPipeTee::IsSameAs(const CPipeObject& other) const {
  const auto* tee = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return tee != nullptr && teeCode_ == tee->teeCode_ && tarvex::SameValues(factors_, tee->factors_) &&
         tarvex::SameValues(values_, tee->values_);
}

void CPipeTee::CopySubTypeData(CPipeExtraData* destination) const { tarvex::CopySubclassMembers(*this, destination); }

// ---- CPipeFlange

CPipeFlange::CPipeFlange()
    : CPipeExtraData(TarvexPipeDb::PipeFlange),
      flangeCode_(1),
      value1_(tarvex::NoValue()),
      value2_(tarvex::NoValue()),
      value3_(0.0f),
      location_{},
      standard_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeFlange::CPipeFlange(const CPipeFlange& other) = default;
CPipeFlange& CPipeFlange::operator=(const CPipeFlange& other) = default;
CPipeFlange::~CPipeFlange() = default;

bool CPipeFlange::IsSameAs(const CPipeObject& other) const {
  const auto* flange = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return flange != nullptr && flangeCode_ == flange->flangeCode_ && value1_ == flange->value1_ &&
         value2_ == flange->value2_ && value3_ == flange->value3_ &&
         tarvex::SameText(location_, flange->location_) && tarvex::SameText(standard_, flange->standard_);
}

void CPipeFlange::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeFlange::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }
void CPipeFlange::SetStandard(const char* text) { tarvex::SetMemberText(*this, "standard", standard_, text); }

// ---- CPipeBellows

CPipeBellows::CPipeBellows()
    : CPipeExtraData(TarvexPipeDb::PipeBellows), value1_(tarvex::NoValue()), value2_(tarvex::NoValue()) {
  stiffness_.fill(tarvex::kRigidStiffness);
}
CPipeBellows::CPipeBellows(const CPipeBellows& other) = default;
CPipeBellows& CPipeBellows::operator=(const CPipeBellows& other) = default;
CPipeBellows::~CPipeBellows() = default;

bool CPipeBellows::IsSameAs(const CPipeObject& other) const {
  const auto* bellows = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return bellows != nullptr && value1_ == bellows->value1_ && value2_ == bellows->value2_ &&
         tarvex::SameValues(stiffness_, bellows->stiffness_);
}

void CPipeBellows::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

// ---- CPipeBallandSlipJoint

CPipeBallandSlipJoint::CPipeBallandSlipJoint()
    : CPipeExtraData(TarvexPipeDb::PipeBallandSlipJoint), value_(tarvex::NoValue()), location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}
CPipeBallandSlipJoint::CPipeBallandSlipJoint(const CPipeBallandSlipJoint& other) = default;
CPipeBallandSlipJoint& CPipeBallandSlipJoint::operator=(const CPipeBallandSlipJoint& other) = default;
CPipeBallandSlipJoint::~CPipeBallandSlipJoint() = default;

bool CPipeBallandSlipJoint::IsSameAs(const CPipeObject& other) const {
  const auto* joint = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return joint != nullptr && value_ == joint->value_ && tarvex::SameText(location_, joint->location_);
}

void CPipeBallandSlipJoint::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeBallandSlipJoint::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeValve

CPipeValve::CPipeValve()
    : CPipeExtraData(TarvexPipeDb::PipeValve),
      value1_(tarvex::NoValue()),
      value2_(tarvex::NoValue()),
      value3_(tarvex::NoValue()),
      standard_{} {}
CPipeValve::CPipeValve(const CPipeValve& other) = default;
CPipeValve& CPipeValve::operator=(const CPipeValve& other) = default;
CPipeValve::~CPipeValve() = default;

bool CPipeValve::IsSameAs(const CPipeObject& other) const {
  const auto* valve = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return valve != nullptr && value1_ == valve->value1_ && value2_ == valve->value2_ && value3_ == valve->value3_ &&
         tarvex::SameBytes(standard_, valve->standard_);
}

void CPipeValve::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeValve::SetStandard(const char* text) { tarvex::SetMemberText(*this, "standard", standard_, text); }

// ---- CPipeSIF

CPipeSIF::CPipeSIF() : CPipeExtraData(TarvexPipeDb::PipeSIF), factors_{1.0f, 1.0f, tarvex::NoValue(), 1.0f, 1.0f} {}
CPipeSIF::CPipeSIF(const CPipeSIF& other) = default;
CPipeSIF& CPipeSIF::operator=(const CPipeSIF& other) = default;
CPipeSIF::~CPipeSIF() = default;

bool CPipeSIF::IsSameAs(const CPipeObject& other) const {
  const auto* sif = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return sif != nullptr && tarvex::SameValues(factors_, sif->factors_);
}

void CPipeSIF::CopySubTypeData(CPipeExtraData* destination) const { tarvex::CopySubclassMembers(*this, destination); }
