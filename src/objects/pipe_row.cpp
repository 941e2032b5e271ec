#include "tarvexpipedb/pipe_row.h"

#include <string_view>

#include "objects/checked_index.h"
#include "objects/fixed_text.h"
#include "objects/member_compare.h"
#include "objects/numbered_label.h"

CPipeRow::CPipeRow()
    : values_{0.0f, 0.0f, 0.0f},
      coords_{},
      defId_(0),
      materialId_(0),
      loadId_(0),
      centerId_(0),
      extraDataIds_{0, 0, 0},
      analysisWord1_(0),
      analysisWord2_(0),
      coordPlain_{true, true, true},
      newDef_(false),
      newMaterial_(false),
      newLoad_(false),
      repeatedLabel_(false),
      kind_("From") {
  SetType(TarvexPipeDb::PipeRow);
}

CPipeRow::CPipeRow(const CPipeRow* source) : CPipeRow() {
  if (source == nullptr) return;
  SetKind(source->kind_);
  SetLabel(source->GetLabel());
  SetId(source->GetId());
  for (int n = 1; n <= 3; ++n) {
    SetCoord(n, source->GetCoord(n));
    SetValue(n, source->GetValue(n));
    SetExtraDataId(n, source->GetExtraDataId(n));
    SetCoordPlain(n, source->IsCoordPlain(n));
  }
  defId_ = source->defId_;
  materialId_ = source->materialId_;
  loadId_ = source->loadId_;
  centerId_ = source->centerId_;
}

CPipeRow::CPipeRow(const CPipeRow& other) = default;
CPipeRow& CPipeRow::operator=(const CPipeRow& other) = default;
CPipeRow::~CPipeRow() = default;

bool CPipeRow::IsSameAs(const CPipeObject& other) const {
  const CPipeRow* row = tarvex::SameBase(*this, other);
  if (row == nullptr) return false;
  using tarvex::TextsEqual;
  using tarvex::ValuesEqual;
  return ValuesEqual(values_, row->values_) && TextsEqual(coords_[0], row->coords_[0]) &&
         TextsEqual(coords_[1], row->coords_[1]) && TextsEqual(coords_[2], row->coords_[2]) &&
         defId_ == row->defId_ && materialId_ == row->materialId_ && loadId_ == row->loadId_ &&
         centerId_ == row->centerId_ && ValuesEqual(extraDataIds_, row->extraDataIds_) &&
         analysisWord1_ == row->analysisWord1_ && analysisWord2_ == row->analysisWord2_ &&
         ValuesEqual(coordPlain_, row->coordPlain_) && newDef_ == row->newDef_ &&
         newMaterial_ == row->newMaterial_ && newLoad_ == row->newLoad_ &&
         repeatedLabel_ == row->repeatedLabel_ && TextsEqual(kind_, row->kind_);
}

void CPipeRow::SetDefaultLabel() { tarvex::SetNumberedLabel(*this, ".", GetId()); }

bool CPipeRow::IsEnabled() const {
  const char first = kind_[0];
  return first == 'f' || first == 'F' || first == 't' || first == 'T';
}

float CPipeRow::GetValue(int n) const { return tarvex::ElementOr(values_, n - 1, 0.0f); }
void CPipeRow::SetValue(int n, float value) { tarvex::SetElement(values_, n - 1, value); }

const char* CPipeRow::GetCoord(int n) const {
  return tarvex::InRange<3>(n - 1) ? coords_[n - 1] : "";
}

void CPipeRow::SetCoord(int n, const char* text) {
  // Every open and save sets each row's three texts: their names are not made anew each time.
  static constexpr std::string_view kCoordNames[] = {"coord1", "coord2", "coord3"};
  if (tarvex::InRange<3>(n - 1)) tarvex::SetMemberText(*this, kCoordNames[n - 1], coords_[n - 1], text);
}

int32_t CPipeRow::GetExtraDataId(int n) const { return tarvex::ElementOr(extraDataIds_, n - 1, 0); }
void CPipeRow::SetExtraDataId(int n, int32_t id) { tarvex::SetElement(extraDataIds_, n - 1, id); }

bool CPipeRow::IsCoordPlain(int n) const { return tarvex::ElementOr(coordPlain_, n - 1, false); }
void CPipeRow::SetCoordPlain(int n, bool plain) { tarvex::SetElement(coordPlain_, n - 1, plain); }

void CPipeRow::SetKind(const char* text) { tarvex::SetMemberText(*this, "kind", kind_, text); }
