#include "tarvexpipedb/pipe_user_tables.h"

#include "objects/checked_index.h"
#include "objects/member_compare.h"

CPipeSpectrumUser::CPipeSpectrumUser() : spectrumKind_(1), firstColumn_{}, secondColumn_{} {
  SetType(TarvexPipeDb::PipeSpectrumUser);
}

CPipeSpectrumUser::CPipeSpectrumUser(const CPipeSpectrumUser& other) = default;
CPipeSpectrumUser& CPipeSpectrumUser::operator=(const CPipeSpectrumUser& other) = default;
CPipeSpectrumUser::~CPipeSpectrumUser() = default;

bool CPipeSpectrumUser::IsSameAs(const CPipeObject& other) const {
  const CPipeSpectrumUser* spectrum = tarvex::SameBase(*this, other);
  return spectrum != nullptr && spectrumKind_ == spectrum->spectrumKind_ &&
         tarvex::BytesEqual(firstColumn_, spectrum->firstColumn_) &&
         tarvex::BytesEqual(secondColumn_, spectrum->secondColumn_);
}

unsigned CPipeSpectrumUser::GetRowCount() const {
  unsigned rows = 1;
  while (rows < kMaxRows && firstColumn_[rows] != 0.0f && secondColumn_[rows] != 0.0f) ++rows;
  return rows;
}

float CPipeSpectrumUser::GetFirstColumn(int row) const { return tarvex::ElementOr(firstColumn_, row, 0.0f); }
void CPipeSpectrumUser::SetFirstColumn(int row, float value) { tarvex::SetElement(firstColumn_, row, value); }
float CPipeSpectrumUser::GetSecondColumn(int row) const { return tarvex::ElementOr(secondColumn_, row, 0.0f); }
void CPipeSpectrumUser::SetSecondColumn(int row, float value) { tarvex::SetElement(secondColumn_, row, value); }

CPipeHistoryUser::CPipeHistoryUser() : times_{}, values_{} { SetType(TarvexPipeDb::PipeHistoryUser); }

CPipeHistoryUser::CPipeHistoryUser(const CPipeHistoryUser& other) = default;
CPipeHistoryUser& CPipeHistoryUser::operator=(const CPipeHistoryUser& other) = default;
CPipeHistoryUser::~CPipeHistoryUser() = default;

bool CPipeHistoryUser::IsSameAs(const CPipeObject& other) const {
  const CPipeHistoryUser* history = tarvex::SameBase(*this, other);
  return history != nullptr && tarvex::BytesEqual(times_, history->times_) &&
         tarvex::BytesEqual(values_, history->values_);
}

float CPipeHistoryUser::GetTime(int point) const { return tarvex::ElementOr(times_, point, 0.0f); }
void CPipeHistoryUser::SetTime(int point, float value) { tarvex::SetElement(times_, point, value); }
float CPipeHistoryUser::GetValue(int point) const { return tarvex::ElementOr(values_, point, 0.0f); }
void CPipeHistoryUser::SetValue(int point, float value) { tarvex::SetElement(values_, point, value); }
