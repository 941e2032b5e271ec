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

namespace cr = comment_record;

std::unique_ptr<CPipeComment> ReadComment(RecordView record) {
  auto comment = std::make_unique<CPipeComment>();
  comment->SetId(record.Word(cr::kPosition));
  comment->SetLabel("");
  comment->SetCommentText(record.Text(cr::kText, cr::kTextWidth).c_str());
  return comment;
}

int WriteComment(const CPipeComment& comment) {
  int position = comment.GetId();
  int index = RecordAtPosition(position);
  if (!index) return 0;
  RecordView record(GetRecord(index));
  std::memset(record.Bytes(), 0, kRecordSize);
  record.SetType(cr::kType);
  record.SetWord(cr::kPosition, static_cast<int16_t>(position));
  record.SetByte(cr::kKind, cr::kKindLetter);
  record.SetText(cr::kText, cr::kTextWidth, comment.GetCommentText());
  return position;
}

}  // namespace tarvex
