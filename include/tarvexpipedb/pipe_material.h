#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// A material (type 9): density, Poisson's ratio, a material code and
// tables of values by temperature, shared by rows through its label.
class TARVEX_API CPipeMaterial : public CPipeObject {
 public:
  static constexpr int kTextSize = 16;  // materialCode, materialName, materialType
  static constexpr int kTableSize = 8;  // entries of tableA, tableB and each row of tables
  static constexpr int kTableRows = 7;  // rows of tables
  static constexpr int kComparedTableRows = 5;  // rows 0 to 4 take part in IsSameAs

  CPipeMaterial();
  // Null gives a default material. Otherwise copies label, id, density,
  // poissonRatio, materialCode, noUpperTables, tableA, tableB, materialName,
  // materialType and rows 0 to 4 of tables; the rest keeps its defaults.
  explicit CPipeMaterial(const CPipeMaterial* source);
  CPipeMaterial(const CPipeMaterial& other);
  CPipeMaterial& operator=(const CPipeMaterial& other);
  ~CPipeMaterial() override;

  // Base first; density and poissonRatio by value, materialCode,
  // noUpperTables, tableA and tableB byte by byte, materialName,
  // materialType, rows 0 to 4 of tables byte by byte. codeValue, value156,
  // rows 5 and 6, binaryValue and codeIsText take no part.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  float GetDensity() const { return density_; }
  void SetDensity(float value) { density_ = value; }
  float GetPoissonRatio() const { return poissonRatio_; }
  void SetPoissonRatio(float value) { poissonRatio_ = value; }
  // The texts keep at most 15 characters.
  const char* GetMaterialCode() const { return materialCode_; }
  void SetMaterialCode(const char* text);
  int32_t GetNoUpperTables() const { return noUpperTables_; }
  void SetNoUpperTables(int32_t value) { noUpperTables_ = value; }
  // Table entries by index 0 to 7 (rows of tables 0 to 6); another index
  // reads as no value and writes nothing.
  float GetTableA(int index) const;
  void SetTableA(int index, float value);
  float GetTableB(int index) const;
  void SetTableB(int index, float value);
  const char* GetMaterialName() const { return materialName_; }
  void SetMaterialName(const char* text);
  float GetCodeValue() const { return codeValue_; }
  void SetCodeValue(float value) { codeValue_ = value; }
  const char* GetMaterialType() const { return materialType_; }
  void SetMaterialType(const char* text);
  float GetValue156() const { return value156_; }
  void SetValue156(float value) { value156_ = value; }
  float GetTable(int row, int index) const;
  void SetTable(int row, int index, float value);
  float GetBinaryValue() const { return binaryValue_; }
  void SetBinaryValue(float value) { binaryValue_ = value; }
  // True when the material code is kept as text, false when as codeValue.
  bool IsCodeText() const { return codeIsText_ != 0; }
  void SetCodeIsText(bool value) { codeIsText_ = value ? 1 : 0; }

 private:
  float density_;
  float poissonRatio_;
  char materialCode_[kTextSize];
  int32_t noUpperTables_;
  float tableA_[kTableSize];
  float tableB_[kTableSize];
  char materialName_[kTextSize];
  float codeValue_;
  char materialType_[kTextSize];
  float value156_;
  float tables_[kTableRows][kTableSize];
  float binaryValue_;
  uint8_t codeIsText_;
};
