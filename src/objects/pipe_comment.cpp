#include "tarvexpipedb/pipe_comment.h"

#include "objects/fixed_text.h"
#include "objects/member_compare.h"
#include "objects/no_type.h"

CPipeComment::CPipeComment() : commentText_{}, kindText_("Comment") {
  SetType(TarvexPipeDb::PipeComment);
}

CPipeComment::CPipeComment(const CPipeComment* source) : CPipeComment() {
  if (source == nullptr) {
    SetType(tarvex::kNoType);
    return;
  }
  SetLabel(source->GetLabel());
  SetId(source->GetId());
  SetKindText(source->kindText_);
  SetCommentText(source->commentText_);
}

CPipeComment::CPipeComment(const CPipeComment& other) = default;
CPipeComment& CPipeComment::operator=(const CPipeComment& other) = default;
CPipeComment::~CPipeComment() = default;

bool CPipeComment::IsSameAs(const CPipeObject& other) const {
  const CPipeComment* comment = tarvex::SameBase(*this, other);
  return comment != nullptr && tarvex::TextsEqual(kindText_, comment->kindText_) &&
         tarvex::TextsEqual(commentText_, comment->commentText_);
}

void CPipeComment::SetCommentText(const char* text) { tarvex::SetMemberText(*this, "commentText", commentText_, text); }
void CPipeComment::SetKindText(const char* text) { tarvex::SetMemberText(*this, "kindText", kindText_, text); }
