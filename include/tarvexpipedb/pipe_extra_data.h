#pragma once
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// Data attached to a pipe row: a support, a fitting, a load or an
// excitation. Every item has type PipeExtraData; its subtype (PipeReducer to
// PipeSIF, or PipeBallandSlipJoint) tells which subclass it is.
class TARVEX_API CPipeExtraData : public CPipeObject {
 public:
  static constexpr int kFullLabelSize = 32;

  // Type PipeExtraData, subtype 0 (a subclass sets its own), empty full label.
  CPipeExtraData();
  // From null: a bare object of type 0. Otherwise type PipeExtraData with the
  // source's id, label and subtype; the new object is a plain CPipeExtraData,
  // so the source's CopySubTypeData adds nothing to it. The full label starts
  // empty.
  explicit CPipeExtraData(const CPipeExtraData* source);
  CPipeExtraData(const CPipeExtraData& other);
  CPipeExtraData& operator=(const CPipeExtraData& other);
  ~CPipeExtraData() override;

  // The base members, then subtype and full label (exact strings).
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Copies this object's subclass members into a destination of the same
  // class; anything else is left untouched. Id, label, subtype and full
  // label are never copied.
  virtual void CopySubTypeData(CPipeExtraData* destination) const;
  // Composes the display name of the subtype ("Reducer", "Anchor", ...) and
  // returns it; an unknown subtype leaves the previous text in place.
  virtual const char* GetFullLabel();

  TarvexPipeDb::TarvexPipeTypes GetSubType() const { return subType_; }

 protected:
  explicit CPipeExtraData(TarvexPipeDb::TarvexPipeTypes subType);
  // Replaces the composed display name, cut to 31 characters.
  void SetFullLabel(const char* text);
  // The display name as last composed, without composing it anew.
  const char* FullLabelText() const { return fullLabel_; }

 private:
  TarvexPipeDb::TarvexPipeTypes subType_;
  char fullLabel_[kFullLabelSize];
};
