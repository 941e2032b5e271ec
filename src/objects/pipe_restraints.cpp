#include "tarvexpipedb/pipe_restraints.h"

#include "objects/extra_data_values.h"
#include "objects/fixed_text.h"
#include "objects/item_names.h"
#include "objects/member_rules.h"
#include "text/no_value.h"

using TarvexPipeDb::DisplacementTable;

namespace {

DisplacementTable NoValueTable() {
  DisplacementTable table;
  for (auto& row : table) row.fill(tarvex::NoValue());
  return table;
}

bool SameTable(const DisplacementTable& left, const DisplacementTable& right) {
  for (size_t row = 0; row < left.size(); ++row) {
    if (!tarvex::SameBytes(left[row], right[row])) return false;
  }
  return true;
}

}  // namespace

// ---- CPipeDispl

CPipeDispl::CPipeDispl() : CPipeExtraData(TarvexPipeDb::PipeDispl), displacements_(NoValueTable()), location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}

CPipeDispl::CPipeDispl(const CPipeDispl& other) = default;
CPipeDispl& CPipeDispl::operator=(const CPipeDispl& other) = default;
CPipeDispl::~CPipeDispl() = default;

bool CPipeDispl::IsSameAs(const CPipeObject& other) const {
  const auto* displ = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return displ != nullptr && SameTable(displacements_, displ->displacements_) &&
         tarvex::SameText(location_, displ->location_);
}

void CPipeDispl::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeDispl::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeAnchor

CPipeAnchor::CPipeAnchor()
    : CPipeExtraData(TarvexPipeDb::PipeAnchor),
      anchorFlag_(0),
      stiffness1_{tarvex::kRigidStiffness, tarvex::kRigidStiffness, tarvex::kRigidStiffness},
      stiffness2_{tarvex::kRigidStiffness, tarvex::kRigidStiffness, tarvex::kRigidStiffness},
      displacements_(NoValueTable()),
      location_{} {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}

CPipeAnchor::CPipeAnchor(const CPipeAnchor& other) = default;
CPipeAnchor& CPipeAnchor::operator=(const CPipeAnchor& other) = default;
CPipeAnchor::~CPipeAnchor() = default;

bool CPipeAnchor::IsSameAs(const CPipeObject& other) const {
  const auto* anchor = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return anchor != nullptr && anchorFlag_ == anchor->anchorFlag_ &&
         tarvex::SameBytes(stiffness1_, anchor->stiffness1_) &&
         tarvex::SameBytes(stiffness2_, anchor->stiffness2_) &&
         SameTable(displacements_, anchor->displacements_) && tarvex::SameText(location_, anchor->location_);
}

void CPipeAnchor::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

void CPipeAnchor::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }

// ---- CPipeSupport

CPipeSupport::CPipeSupport()
    : CPipeExtraData(TarvexPipeDb::PipeSupport),
      stiffness_(tarvex::kRigidStiffness),
      supportValue1_(0.0f),
      supportValue2_(0.0f),
      supportValue3_(0.0f),
      onewayCode_(4),
      limitstopCode_(4),
      supportValue4_(0.0f),
      supportValue5_(0.0f),
      supportVector_{},
      direction_{},
      location_{},
      kind_(0) {
  tarvex::CopyFixedText(location_, tarvex::kDefaultLocation);
}

CPipeSupport::CPipeSupport(const CPipeSupport& other) = default;
CPipeSupport& CPipeSupport::operator=(const CPipeSupport& other) = default;
CPipeSupport::~CPipeSupport() = default;

bool CPipeSupport::IsSameAs(const CPipeObject& other) const {
  const auto* support = tarvex::SameBaseAs<CPipeExtraData>(*this, other);
  return support != nullptr && stiffness_ == support->stiffness_ && supportValue1_ == support->supportValue1_ &&
         supportValue2_ == support->supportValue2_ && supportValue3_ == support->supportValue3_ &&
         onewayCode_ == support->onewayCode_ && limitstopCode_ == support->limitstopCode_ &&
         supportValue4_ == support->supportValue4_ && supportValue5_ == support->supportValue5_ &&
         tarvex::SameBytes(supportVector_, support->supportVector_) &&
         tarvex::SameBytes(direction_, support->direction_) && tarvex::SameText(location_, support->location_) &&
         kind_ == support->kind_;
}

void CPipeSupport::CopySubTypeData(CPipeExtraData* destination) const {
  tarvex::CopySubclassMembers(*this, destination);
}

const char* CPipeSupport::GetFullLabel() {
  if (const char* name = tarvex::SupportKindDisplayName(kind_)) SetFullLabel(name);
  return FullLabelText();
}

void CPipeSupport::SetLocation(const char* text) { tarvex::SetMemberText(*this, "location", location_, text); }
