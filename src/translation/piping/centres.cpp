// Bend centres: the centre record of a type-2 row record and its CPipeCenter,
// labelled with the bend's radius word.
#include <algorithm>
#include <cstring>

#include "records/centre_record.h"
#include "records/record_fields.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

namespace centre = centre_record;

// The word and its NUL at byte 6, at most 8 characters: a word of 8 runs
// over bytes 13 and 14, the start of the first coordinate text.
void SetRadiusWord(RecordView record, const std::string& word) {
  size_t length = std::min(word.size(), static_cast<size_t>(centre::kRadiusWordLength));
  std::memcpy(record.Bytes() + centre::kRadiusWord, word.data(), length);
  record.SetByte(centre::kRadiusWord + static_cast<int>(length), 0);
}

}  // namespace

std::string NormaliseRadiusWord(std::string_view text) {
  if (!text.empty() && (text[0] == 'L' || text[0] == 'l')) return kLongRadius;
  if (!text.empty() && (text[0] == 'S' || text[0] == 's')) return kShortRadius;
  return std::string(text);
}

std::unique_ptr<CPipeCenter> ReadCentre(RecordView centreRecord, int32_t id) {
  std::string word = NormaliseRadiusWord(centreRecord.Text(centre::kRadiusWord, centre::kRadiusWordLength));
  SetRadiusWord(centreRecord, word);
  auto centreObject = std::make_unique<CPipeCenter>();
  centreObject->SetId(id);
  centreObject->SetLabel(word.c_str());
  return centreObject;
}

std::unique_ptr<CPipeCenter> ReadRowCentre(RecordView rowRecord, CPipeRow& row, PipingReadContext& context) {
  row.SetCenterId(0);
  if (rowRecord.Type() != row_record::kBendType) return nullptr;
  uint8_t* bytes = LinkedRecordOfType(rowRecord, row_record::kBendCentre, centre::kType);
  if (!bytes) return nullptr;
  std::unique_ptr<CPipeCenter> centreObject = ReadCentre(RecordView(bytes), context.nextCentreId++);
  row.SetCenterId(centreObject->GetId());
  return centreObject;
}

void WriteCentreRecord(CPipeCenter* centreObject, RecordView rowRecord, RecordView centreRecord) {
  std::memcpy(centreRecord.Bytes() + centre::kRowCopyStart, rowRecord.Bytes() + centre::kRowCopyStart,
              centre::kRowCopyEnd - centre::kRowCopyStart);
  std::string word = NormaliseRadiusWord(centreObject ? centreObject->GetLabel() : "");
  if (centreObject) centreObject->SetLabel(word.c_str());
  SetRadiusWord(centreRecord, word);
}

}  // namespace tarvex
