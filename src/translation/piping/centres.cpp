// Bend centres: the centre record of a type-2 row record and its CPipeCenter,
// labelled with the bend's radius word.
#include <algorithm>
#include <cstring>

#include "records/centre_record.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

namespace cr = centre_record;

// The word and its NUL at byte 6, at most 8 characters: a word of 8 runs
// over bytes 13 and 14, the start of the first coordinate text.
void SetRadiusWord(RecordView record, const std::string& word) {
  size_t length = std::min(word.size(), static_cast<size_t>(cr::kRadiusWordLength));
  std::memcpy(record.Bytes() + cr::kRadiusWord, word.data(), length);
  record.SetByte(cr::kRadiusWord + static_cast<int>(length), 0);
}

}  // namespace

std::string NormaliseRadiusWord(std::string_view text) {
  if (!text.empty() && (text[0] == 'L' || text[0] == 'l')) return kLongRadius;
  if (!text.empty() && (text[0] == 'S' || text[0] == 's')) return kShortRadius;
  return std::string(text);
}

std::unique_ptr<CPipeCenter> ReadCenter(RecordView centreRecord, int32_t id) {
  std::string word = NormaliseRadiusWord(centreRecord.Text(cr::kRadiusWord, cr::kRadiusWordLength));
  SetRadiusWord(centreRecord, word);
  auto center = std::make_unique<CPipeCenter>();
  center->SetId(id);
  center->SetLabel(word.c_str());
  return center;
}

std::unique_ptr<CPipeCenter> ReadRowCenter(RecordView rowRecord, CPipeRow& row, PipingReadContext& context) {
  row.SetCenterId(0);
  if (rowRecord.Type() != row_record::kBendType) return nullptr;
  uint8_t* bytes = GetRecord(rowRecord.Word(row_record::kBendCentre));
  if (!bytes || RecordView(bytes).Type() != cr::kType) return nullptr;
  std::unique_ptr<CPipeCenter> center = ReadCenter(RecordView(bytes), context.nextCenterId++);
  row.SetCenterId(center->GetId());
  return center;
}

void WriteCenterRecord(CPipeCenter* center, RecordView rowRecord, RecordView centreRecord) {
  std::memcpy(centreRecord.Bytes() + cr::kRowCopyStart, rowRecord.Bytes() + cr::kRowCopyStart,
              cr::kRowCopyEnd - cr::kRowCopyStart);
  std::string word = NormaliseRadiusWord(center ? center->GetLabel() : "");
  if (center) center->SetLabel(word.c_str());
  SetRadiusWord(centreRecord, word);
}

}  // namespace tarvex
