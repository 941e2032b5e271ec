#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// One pipe row (type 6): a point with its three coordinate texts and the
// element that ends at it, with the ids of the objects that the element
// uses. Its id is its position in the row index.
//
// The numbered members (value1 .. value3, coord1 .. coord3, coordPlain1 ..
// coordPlain3, extraDataId1 .. extraDataId3) are also reached by their
// number n = 1 to 3; another number reads as 0, empty or false and writes
// nothing.
class TARVEX_API CPipeRow : public CPipeObject {
 public:
  static constexpr int kCoordSize = 9;  // 8 characters and a NUL
  static constexpr int kKindSize = 9;   // "From", "To" or "Comment"

  CPipeRow();
  // As the default row; a non-null source gives its kind, label, id,
  // coordinate texts and values, the seven ids from defId to extraDataId3
  // and the coordPlain flags. The analysis words and the other flags keep
  // their defaults.
  explicit CPipeRow(const CPipeRow* source);
  CPipeRow(const CPipeRow& other);
  CPipeRow& operator=(const CPipeRow& other);
  ~CPipeRow() override;

  // Base first, then the values by value (a no-value marker matches
  // nothing), the texts exactly, the ids, analysis words and flags.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Sets the label to "." followed by the id.
  void SetDefaultLabel();
  // True for a "From" or "To" row, told by the first letter of the kind.
  bool IsEnabled() const;

  float GetValue(int n) const;
  void SetValue(int n, float value);
  float GetValue1() const { return GetValue(1); }
  void SetValue1(float value) { SetValue(1, value); }
  float GetValue2() const { return GetValue(2); }
  void SetValue2(float value) { SetValue(2, value); }
  float GetValue3() const { return GetValue(3); }
  void SetValue3(float value) { SetValue(3, value); }

  // Coordinate texts keep at most 8 characters.
  const char* GetCoord(int n) const;
  void SetCoord(int n, const char* text);
  const char* GetCoord1() const { return GetCoord(1); }
  void SetCoord1(const char* text) { SetCoord(1, text); }
  const char* GetCoord2() const { return GetCoord(2); }
  void SetCoord2(const char* text) { SetCoord(2, text); }
  const char* GetCoord3() const { return GetCoord(3); }
  void SetCoord3(const char* text) { SetCoord(3, text); }

  int32_t GetDefId() const { return defId_; }
  void SetDefId(int32_t id) { defId_ = id; }
  int32_t GetMaterialId() const { return materialId_; }
  void SetMaterialId(int32_t id) { materialId_ = id; }
  int32_t GetLoadId() const { return loadId_; }
  void SetLoadId(int32_t id) { loadId_ = id; }
  int32_t GetCenterId() const { return centerId_; }
  void SetCenterId(int32_t id) { centerId_ = id; }

  int32_t GetExtraDataId(int n) const;
  void SetExtraDataId(int n, int32_t id);
  int32_t GetExtraDataId1() const { return GetExtraDataId(1); }
  void SetExtraDataId1(int32_t id) { SetExtraDataId(1, id); }
  int32_t GetExtraDataId2() const { return GetExtraDataId(2); }
  void SetExtraDataId2(int32_t id) { SetExtraDataId(2, id); }
  int32_t GetExtraDataId3() const { return GetExtraDataId(3); }
  void SetExtraDataId3(int32_t id) { SetExtraDataId(3, id); }

  int32_t GetAnalysisWord1() const { return analysisWord1_; }
  void SetAnalysisWord1(int32_t value) { analysisWord1_ = value; }
  int32_t GetAnalysisWord2() const { return analysisWord2_; }
  void SetAnalysisWord2(int32_t value) { analysisWord2_ = value; }

  bool IsCoordPlain(int n) const;
  void SetCoordPlain(int n, bool plain);
  bool IsCoordPlain1() const { return IsCoordPlain(1); }
  void SetCoordPlain1(bool plain) { SetCoordPlain(1, plain); }
  bool IsCoordPlain2() const { return IsCoordPlain(2); }
  void SetCoordPlain2(bool plain) { SetCoordPlain(2, plain); }
  bool IsCoordPlain3() const { return IsCoordPlain(3); }
  void SetCoordPlain3(bool plain) { SetCoordPlain(3, plain); }

  bool IsNewDef() const { return newDef_; }
  void SetNewDef(bool value) { newDef_ = value; }
  bool IsNewMaterial() const { return newMaterial_; }
  void SetNewMaterial(bool value) { newMaterial_ = value; }
  bool IsNewLoad() const { return newLoad_; }
  void SetNewLoad(bool value) { newLoad_ = value; }
  bool IsRepeatedLabel() const { return repeatedLabel_; }
  void SetRepeatedLabel(bool value) { repeatedLabel_ = value; }

  // Keeps at most 8 characters.
  const char* GetKind() const { return kind_; }
  void SetKind(const char* text);

 private:
  float values_[3];                 // value1 .. value3
  char coords_[3][kCoordSize];      // coord1 .. coord3
  int32_t defId_;
  int32_t materialId_;
  int32_t loadId_;
  int32_t centerId_;
  int32_t extraDataIds_[3];         // extraDataId1 .. extraDataId3
  int32_t analysisWord1_;
  int32_t analysisWord2_;
  bool coordPlain_[3];              // coordPlain1 .. coordPlain3
  bool newDef_;
  bool newMaterial_;
  bool newLoad_;
  bool repeatedLabel_;
  char kind_[kKindSize];
};
