#include "tarvexpipedb/pipe_material.h"

#include <algorithm>
#include <cstring>

#include "objects/checked_index.h"
#include "objects/fixed_text.h"
#include "objects/member_compare.h"
#include "text/no_value.h"

CPipeMaterial::CPipeMaterial()
    : density_(0.0f),
      poissonRatio_(0.3f),
      materialCode_{},
      noUpperTables_(1),
      materialName_{},
      codeValue_(0.0f),
      materialType_{},
      value156_(0.0f),
      binaryValue_(1.0f),
      codeIsText_(1) {
  std::ranges::fill(tableA_, tarvex::NoValue());
  std::ranges::fill(tableB_, tarvex::NoValue());
  for (auto& row : tables_) std::ranges::fill(row, tarvex::NoValue());
  SetType(TarvexPipeDb::PipeMaterial);
}

CPipeMaterial::CPipeMaterial(const CPipeMaterial* source) : CPipeMaterial() {
  if (source == nullptr) return;
  SetLabel(source->GetLabel());
  SetId(source->GetId());
  density_ = source->density_;
  poissonRatio_ = source->poissonRatio_;
  std::memcpy(materialCode_, source->materialCode_, kTextSize);
  noUpperTables_ = source->noUpperTables_;
  std::memcpy(tableA_, source->tableA_, sizeof(tableA_));
  std::memcpy(tableB_, source->tableB_, sizeof(tableB_));
  std::memcpy(materialName_, source->materialName_, kTextSize);
  std::memcpy(materialType_, source->materialType_, kTextSize);
  std::memcpy(tables_, source->tables_, sizeof(tables_[0]) * kComparedTableRows);
}

CPipeMaterial::CPipeMaterial(const CPipeMaterial& other) = default;
CPipeMaterial& CPipeMaterial::operator=(const CPipeMaterial& other) = default;
CPipeMaterial::~CPipeMaterial() = default;

bool CPipeMaterial::IsSameAs(const CPipeObject& other) const {
  const CPipeMaterial* material = tarvex::SameBase(*this, other);
  if (material == nullptr) return false;
  using tarvex::BytesEqual;
  using tarvex::TextsEqual;
  return density_ == material->density_ && poissonRatio_ == material->poissonRatio_ &&
         TextsEqual(materialCode_, material->materialCode_) &&
         noUpperTables_ == material->noUpperTables_ && BytesEqual(tableA_, material->tableA_) &&
         BytesEqual(tableB_, material->tableB_) && TextsEqual(materialName_, material->materialName_) &&
         TextsEqual(materialType_, material->materialType_) &&
         std::memcmp(tables_, material->tables_, sizeof(tables_[0]) * kComparedTableRows) == 0;
}

void CPipeMaterial::SetMaterialCode(const char* text) { tarvex::SetMemberText(*this, "materialCode", materialCode_, text); }
void CPipeMaterial::SetMaterialName(const char* text) { tarvex::SetMemberText(*this, "materialName", materialName_, text); }
void CPipeMaterial::SetMaterialType(const char* text) { tarvex::SetMemberText(*this, "materialType", materialType_, text); }

float CPipeMaterial::GetTableA(int index) const {
  return tarvex::ElementOr(tableA_, index, tarvex::NoValue());
}
void CPipeMaterial::SetTableA(int index, float value) { tarvex::SetElement(tableA_, index, value); }

float CPipeMaterial::GetTableB(int index) const {
  return tarvex::ElementOr(tableB_, index, tarvex::NoValue());
}
void CPipeMaterial::SetTableB(int index, float value) { tarvex::SetElement(tableB_, index, value); }

float CPipeMaterial::GetTable(int row, int index) const {
  if (!tarvex::InRange<kTableRows>(row)) return tarvex::NoValue();
  return tarvex::ElementOr(tables_[row], index, tarvex::NoValue());
}

void CPipeMaterial::SetTable(int row, int index, float value) {
  if (tarvex::InRange<kTableRows>(row)) tarvex::SetElement(tables_[row], index, value);
}
