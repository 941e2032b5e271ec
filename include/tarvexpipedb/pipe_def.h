#pragma once
#include <cstdint>

#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// A pipe definition (type 8): the section data that rows share by label.
// Float members without a value hold the no-value marker; that is their
// default, so a new definition is not the same as itself (IsSameAs).
//
// The nominal size is saved as a size name (sizeText) while isNamedSize is
// set, else as the number nominalSize. A new definition starts as a named
// size with an empty name: when the name is empty and nominalSize has a
// value (SetNominalSize alone), the save writes the number as an unnamed
// size, and the model reopens with isNamedSize 0 and that number. A size
// named "Other" is saved as its number too, and the save clears isNamedSize.
class TARVEX_API CPipeDef : public CPipeObject {
 public:
  static constexpr int kDefValueCount = 6;
  static constexpr int kTextSize = 16;  // sizeText, schedule, extraText

  CPipeDef();
  // Null gives a bare object (type 0, other members at their defaults).
  // Otherwise copies label, id, schedule, sizeText, nominalSize, the six
  // defValues and companionValue; extraValue, isNamedSize and extraText
  // keep their defaults.
  explicit CPipeDef(const CPipeDef* source);
  CPipeDef(const CPipeDef& other);
  CPipeDef& operator=(const CPipeDef& other);
  ~CPipeDef() override;

  // Base first; every float by value, isNamedSize, then the texts exactly.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  float GetNominalSize() const { return nominalSize_; }
  void SetNominalSize(float value) { nominalSize_ = value; }
  // defValues 1 to 6 by index 0 to 5; another index reads as no value and
  // writes nothing.
  float GetDefValue(int index) const;
  void SetDefValue(int index, float value);
  float GetCompanionValue() const { return companionValue_; }
  void SetCompanionValue(float value) { companionValue_ = value; }
  float GetExtraValue() const { return extraValue_; }
  void SetExtraValue(float value) { extraValue_ = value; }
  // 1 when the nominal size is stored as a size name (sizeText).
  int32_t IsNamedSize() const { return isNamedSize_; }
  void SetIsNamedSize(int32_t value) { isNamedSize_ = value; }
  // The texts keep at most 15 characters.
  const char* GetSizeText() const { return sizeText_; }
  void SetSizeText(const char* text);
  const char* GetSchedule() const { return schedule_; }
  void SetSchedule(const char* text);
  const char* GetExtraText() const { return extraText_; }
  void SetExtraText(const char* text);

 private:
  float nominalSize_;
  float defValues_[kDefValueCount];
  float companionValue_;
  float extraValue_;
  int32_t isNamedSize_;
  char sizeText_[kTextSize];
  char schedule_[kTextSize];
  char extraText_[kTextSize];
};
