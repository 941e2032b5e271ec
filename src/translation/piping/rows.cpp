// Pipe rows: the row record (types 1 and 2) and its CPipeRow, both ways, with
// the bend's auxiliary and centre records and the chains of rows that share
// one label.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "records/centre_record.h"
#include "records/comment_record.h"
#include "records/element_data_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_kinds.h"
#include "records/row_record.h"
#include "objects/held_object.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/units_record.h"
#include "text/length_parsers.h"
#include "text/matching.h"
#include "text/number_field.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/piping/load_cases.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

namespace rr = row_record;
using TarvexPipeDb::PipeCenter;
using TarvexPipeDb::PipeDef;
using TarvexPipeDb::PipeLoad;
using TarvexPipeDb::PipeMaterial;
using TarvexPipeDb::PipeRow;

// One pass over the text: find_first_of would search the marks once per character.
bool HasFeetOrInchMark(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == '\'' || c == '"'; });
}

// Feet-inch coordinate texts become plain numbers in the metric systems.
bool InputUnitsAreMetric() {
  const UNITS* units = State().inputUnits;
  const char* label = units ? units->entries[0].label : nullptr;
  if (!label) return false;
  return std::strcmp(label, "cm") == 0 || std::strcmp(label, "mm") == 0 || std::strcmp(label, "meter") == 0;
}

void RewriteAsPlainNumber(RecordView record, int offset) {
  int32_t error = 0;
  double feet = ParseFeetInches(record.Text(offset, rr::kCoordWidth).c_str(), error);
  char number[rr::kCoordWidth];
  FormatNumberField(static_cast<float>(feet), number, sizeof number, false);
  record.SetText(offset, rr::kCoordWidth, number);
}

// Adds the object; false (and the object deleted) when the inventory
// already holds one with its type and id.
template <class Object>
bool AddToInventory(CObjectInventory& inventory, std::unique_ptr<Object> object) {
  if (!object || !inventory.AddObject(object.get())) return false;
  object.release();
  return true;
}

// Steps 1 and 2 of a row record: a clean point record at the row's position
// that starts from the references of the previous point row.
void StartRowRecord(RecordView record, int position) {
  record.SetType(rr::kPointType);
  record.SetWord(rr::kId, static_cast<int16_t>(position));
  std::memset(record.Bytes() + rr::kTextStart, ' ', rr::kTextEnd - rr::kTextStart);
  std::memset(record.Bytes() + rr::kValues[0], 0, rr::kDefinition - rr::kValues[0]);
  SetFlagBit(record, rr::kFlags, row_flags::kClearedOnWrite, false);
  if (uint8_t* previous = GetRecord(RowIndexEntry(PrevPointRow(position))))
    std::memcpy(record.Bytes() + rr::kDefinition, previous + rr::kDefinition, rr::kReferencesEnd - rr::kDefinition);
}

void WriteRowFields(CPipeRow& row, RecordView record) {
  record.SetText(rr::kLabel, rr::kLabelWidth, std::string(row.GetLabel()).substr(0, rr::kLabelLength));
  std::memset(record.Bytes() + rr::kTail, 0, rr::kTailWidth);
  record.SetByte(rr::kKind, static_cast<uint8_t>(LetterOfKind(row.GetKind())));
  for (int n = 1; n <= 3; ++n) {
    int offset = rr::kCoords[static_cast<size_t>(n - 1)];
    // The row's own text is padded too.
    char coord[rr::kCoordLength + 1];
    const char* text = row.GetCoord(n);
    const size_t length = strnlen(text, rr::kCoordLength);
    std::memcpy(coord, text, length);
    std::memset(coord + length, ' ', rr::kCoordLength - length);
    coord[rr::kCoordLength] = '\0';
    row.SetCoord(n, coord);
    record.SetText(offset, rr::kCoordWidth, std::string_view(coord, rr::kCoordLength));
    record.SetFloat(rr::kValues[static_cast<size_t>(n - 1)], row.GetValue(n));
  }
  record.SetWord(rr::kAnalysisWord2, static_cast<int16_t>(row.GetAnalysisWord2()));
  record.SetWord(rr::kAnalysisWord1, static_cast<int16_t>(row.GetAnalysisWord1()));
  SetFlagBit(record, rr::kFlags, row_flags::kNewDef, row.IsNewDef());
  SetFlagBit(record, rr::kFlags, row_flags::kNewMaterial, row.IsNewMaterial());
  SetFlagBit(record, rr::kFlags, row_flags::kNewLoad, row.IsNewLoad());
}

// True when one of the row's element-data records is located "mid".
bool HasMidElement(RecordView record) {
  for (int slot : rr::kElementSlots) {
    uint8_t* element = GetRecord(record.Word(slot));
    if (element && ParseNearMidFar(RecordView(element)
                                       .Text(element_data_record::kLocation, element_data_record::kLocationWidth)
                                       .c_str()) == 2)
      return true;
  }
  return false;
}

void TakeBendRecord(RecordView record, int owner, int word, int positionCode) {
  uint8_t* bytes = TakeLinkedRecord(record, word, bend_record::kType);
  if (!bytes) return;
  RecordView bend(bytes);
  bend.SetWord(bend_record::kOwner, static_cast<int16_t>(owner));
  int16_t code = static_cast<int16_t>(positionCode << bend_record::kPositionShift);
  bend.SetWord(bend_record::kPositionWord,
               static_cast<int16_t>((bend.Word(bend_record::kPositionWord) & ~bend_record::kPositionMask) | code));
}

// A row with a centre turns its point record into a bend's: the auxiliary
// records of the near point, the mid point (when an element sits "mid") and
// the far point, and the centre record.
void WriteBend(CPipeCenter* centreObject, int index, RecordView record) {
  if (!centreObject || record.Type() != rr::kPointType) return;
  record.SetType(rr::kBendType);
  // These words held the analysis word and the label chain of a point; a
  // record that cannot be had must leave 0, not a stray index.
  for (int word : {rr::kBendNear, rr::kBendFar, rr::kBendCentre, rr::kBendMid}) record.SetWord(word, 0);
  TakeBendRecord(record, index, rr::kBendNear, bend_record::kNearCode);
  if (HasMidElement(record)) TakeBendRecord(record, index, rr::kBendMid, bend_record::kMidCode);
  TakeBendRecord(record, index, rr::kBendFar, bend_record::kFarCode);
  if (uint8_t* centre = TakeLinkedRecord(record, rr::kBendCentre, centre_record::kType)) {
    RecordView(centre).SetWord(centre_record::kOwner, static_cast<int16_t>(index));
    WriteCentreRecord(centreObject, record, RecordView(centre));
  }
}

// A row whose label an earlier row bears joins the chain that starts at the
// lowest such row, when that row is a plain point: the last row of the chain
// names it at bytes 72-73 and it names that row at bytes 70-71. A bend keeps
// those words for its own records, so it neither starts nor joins a chain.
void LinkRepeatedLabel(const CPipeRow& row, int position, RecordView record, PipingWriteContext& context) {
  // Rows without a label share nothing: an empty row in a chain would keep
  // the row after it pointing at a record the save frees.
  if (!row.IsRepeatedLabel() || record.Type() != rr::kPointType || row.GetLabel()[0] == '\0') return;
  int first = context.firstRowIds.Find(row.GetLabel());
  if (first == 0 || first == position) return;
  uint8_t* firstRecord = GetRecord(RowIndexEntry(first));
  if (!firstRecord || RecordView(firstRecord).Type() != rr::kPointType) return;
  int last = context.chainEnds.Find(row.GetLabel());
  if (last == 0) last = first;
  uint8_t* lastRecord = GetRecord(RowIndexEntry(last));
  if (!lastRecord) return;
  RecordView(lastRecord).SetWord(rr::kChainNext, static_cast<int16_t>(position));
  record.SetWord(rr::kChainPrevious, static_cast<int16_t>(last));
  context.chainEnds.Set(row.GetLabel(), position);
}

}  // namespace

std::unique_ptr<CPipeRow> ReadRow(RecordView record, PipingReadContext& context) {
  auto row = std::make_unique<CPipeRow>();
  row->SetId(record.Word(rr::kId));
  std::string label = WithoutTrailingSpaces(record.Text(rr::kLabel, rr::kLabelLength));
  row->SetLabel(label.c_str());
  int lowest = context.lowestRowIds.Find(label);
  row->SetRepeatedLabel(!label.empty() && lowest != 0 && lowest < row->GetId());
  row->SetKind(KindOfLetter(static_cast<char>(record.Byte(rr::kKind))));
  int16_t flags = record.Word(rr::kFlags);
  row->SetNewDef((flags & row_flags::kNewDef) != 0);
  row->SetNewMaterial((flags & row_flags::kNewMaterial) != 0);
  row->SetNewLoad((flags & row_flags::kNewLoad) != 0);
  bool metric = InputUnitsAreMetric();
  for (int n = 1; n <= 3; ++n) {
    int offset = rr::kCoords[static_cast<size_t>(n - 1)];
    bool marked = HasFeetOrInchMark(record.TextView(offset, rr::kCoordWidth));
    row->SetCoordPlain(n, !marked);
    row->SetValue(n, record.Float(rr::kValues[static_cast<size_t>(n - 1)]));
    if (marked && metric) RewriteAsPlainNumber(record, offset);
    row->SetCoord(n, record.Text(offset, rr::kCoordLength).c_str());
  }
  CopyAnalysisWords(record, *row);
  return row;
}

void CopyAnalysisWords(RecordView record, CPipeRow& row) {
  row.SetAnalysisWord1(record.Word(rr::kAnalysisWord1));
  row.SetAnalysisWord2(record.Word(rr::kAnalysisWord2));
}

void ReadRowOrComment(int position, CObjectInventory& inventory, PipingReadContext& context) {
  uint8_t* bytes = GetRecord(RowIndexEntry(position));
  if (!bytes) return;
  RecordView record(bytes);
  if (record.Type() == comment_record::kType) {
    AddToInventory(inventory, ReadComment(record));
    return;
  }
  if (record.Type() != rr::kPointType && record.Type() != rr::kBendType) return;
  std::unique_ptr<CPipeRow> row = ReadRow(record, context);
  std::unique_ptr<CPipeDef> definition = ReadRowDefinition(record, *row, context);
  std::unique_ptr<CPipeMaterial> material = ReadRowMaterial(record, *row, context);
  std::unique_ptr<CPipeLoad> load = ReadRowLoadCase(record, *row, context.loadCases);
  std::unique_ptr<CPipeCenter> centreObject = ReadRowCentre(record, *row, context);
  ElementDataLoad elementData{inventory, context.nextElementDataId};
  LoadRowElementData(record, *row, elementData);
  context.nextElementDataId = elementData.nextId;
  std::string label = row->GetLabel();
  int32_t id = row->GetId();
  if (AddToInventory(inventory, std::move(row))) context.lowestRowIds.KeepLowest(label, id);
  AddToInventory(inventory, std::move(definition));
  AddToInventory(inventory, std::move(material));
  AddToInventory(inventory, std::move(load));
  AddToInventory(inventory, std::move(centreObject));
}

void UpdateRowAnalysisWords(int position, CObjectInventory& inventory) {
  uint8_t* bytes = GetRecord(RowIndexEntry(position));
  if (!bytes) return;
  RecordView record(bytes);
  if (record.Type() != rr::kPointType && record.Type() != rr::kBendType) return;
  if (auto* row = HeldObject<CPipeRow>(inventory, position, PipeRow)) CopyAnalysisWords(record, *row);
}

RowSharedObjects SharedObjectsOf(const CPipeRow& row, const CObjectInventory& inventory) {
  return {HeldObject<CPipeDef>(inventory, row.GetDefId(), PipeDef),
          HeldObject<CPipeMaterial>(inventory, row.GetMaterialId(), PipeMaterial),
          HeldObject<CPipeLoad>(inventory, row.GetLoadId(), PipeLoad)};
}

int WriteRow(CPipeRow& row, CObjectInventory& inventory, PipingWriteContext& context) {
  int position = row.GetId();
  // Rows come in id order, so the first row met with a label is the lowest.
  context.firstRowIds.AddFirst(row.GetLabel(), position);
  int index = RecordAtPosition(position);
  if (!index) return 0;
  RecordView record(GetRecord(index));
  StartRowRecord(record, position);
  WriteRowFields(row, record);
  const RowSharedObjects shared = SharedObjectsOf(row, inventory);
  WriteDefinition(shared.definition, record, context);
  WriteRowLoadCase(shared.loadCase, record, context.loadRecords, context.loadLabels);
  WriteMaterial(shared.material, record, context);
  WriteRowElementData(row, index, inventory);
  WriteBend(HeldObject<CPipeCenter>(inventory, row.GetCenterId(), PipeCenter), index, record);
  LinkRepeatedLabel(row, position, record, context);
  return position;
}

}  // namespace tarvex
