// Comments: a comment line at its RowIndexTable position, in a comment
// record (type 0).
#include <cstring>

#include "records/comment_record.h"
#include "records/piping_fields.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/pipe_comment.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {

namespace comment = comment_record;

std::unique_ptr<CPipeComment> ReadComment(RecordView record) {
  auto comment = std::make_unique<CPipeComment>();
  comment->SetId(record.Word(comment::kPosition));
  comment->SetLabel("");
  comment->SetCommentText(record.Text(comment::kText, comment::kTextWidth).c_str());
  return comment;
}

int WriteComment(const CPipeComment& comment) {
  int position = comment.GetId();
  int index = RecordAtPosition(position);
  if (!index) return 0;
  RecordView record(GetRecord(index));
  std::memset(record.Bytes(), 0, kRecordSize);
  record.SetType(comment::kType);
  record.SetWord(comment::kPosition, static_cast<int16_t>(position));
  record.SetByte(comment::kKind, comment::kKindLetter);
  record.SetText(comment::kText, comment::kTextWidth, comment.GetCommentText());
  return position;
}

}  // namespace tarvex
