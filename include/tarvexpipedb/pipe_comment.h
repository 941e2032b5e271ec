#pragma once
#include "tarvexpipedb/export.h"
#include "tarvexpipedb/pipe_object.h"

// A comment line between rows (type 7); its id is its row-index position.
class TARVEX_API CPipeComment : public CPipeObject {
 public:
  static constexpr int kCommentTextSize = 76;  // 75 characters and a NUL
  static constexpr int kKindTextSize = 8;      // 7 characters and a NUL

  CPipeComment();
  // Null gives a bare object (type 0, texts at their defaults). Otherwise
  // type 7 with the source's label, id, kindText and commentText.
  explicit CPipeComment(const CPipeComment* source);
  CPipeComment(const CPipeComment& other);
  CPipeComment& operator=(const CPipeComment& other);
  ~CPipeComment() override;

  // Base first, then kindText and commentText exactly.
  bool IsSameAs(const CPipeObject& other) const override;
  using CPipeObject::IsSameAs;

  // Keeps at most 75 characters.
  const char* GetCommentText() const { return commentText_; }
  void SetCommentText(const char* text);
  // Keeps at most 7 characters.
  const char* GetKindText() const { return kindText_; }
  void SetKindText(const char* text);

 private:
  char commentText_[kCommentTextSize];
  char kindText_[kKindTextSize];
};
