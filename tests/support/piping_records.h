#pragma once
// Row, definition, material, centre and comment records for tests, written
// from named fields with the layouts' names over a store made by MakeStore.
// Texts go in as the original writers left them: number and code fields are
// the text and NULs, coordinate texts 8 characters padded with spaces.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "records/centre_record.h"
#include "records/comment_record.h"
#include "records/definition_record.h"
#include "records/element_data_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "records/row_record.h"
#include "store/record_store.h"
#include "support/store_builder.h"
#include "tarvexpipedb/object_inventory.h"

namespace tarvex::test {

struct RowFields {
  int8_t type = row_record::kPointType;
  int id = 0;  // 0: the position
  char kind = 'F';
  std::string label{};                      // written as is, up to 8 bytes
  std::array<std::string, 3> coords{"0", "0", "0"};  // padded with spaces to 8
  std::array<float, 3> values{};
  int definition = 0;
  int loadCase = 0;
  int material = 0;
  std::array<int, 3> slots{};
  int16_t flags = 0;
  int16_t analysisWord2 = 0;
  int16_t analysisWord1 = 0;  // type 2: the near auxiliary record
  int16_t word70 = 0;
  int16_t word72 = 0;         // type 2: the centre record
  int16_t word74 = 0;
};

// A row record at `index`, entered at `position` (the row count raised to it).
inline RecordView PutRowRecord(int position, int index, const RowFields& fields) {
  namespace rr = row_record;
  RecordView record = Put(index, fields.type);
  record.SetWord(rr::kId, static_cast<int16_t>(fields.id ? fields.id : position));
  record.SetByte(rr::kKind, static_cast<uint8_t>(fields.kind));
  std::memcpy(record.Bytes() + rr::kLabel, fields.label.data(), std::min<size_t>(fields.label.size(), rr::kLabelWidth));
  for (size_t n = 0; n < 3; ++n) {
    std::string coord = fields.coords[n];
    coord.resize(rr::kCoordLength, ' ');
    record.SetText(rr::kCoords[n], rr::kCoordWidth, coord);
    record.SetFloat(rr::kValues[n], fields.values[n]);
    record.SetWord(rr::kElementSlots[n], static_cast<int16_t>(fields.slots[n]));
  }
  record.SetWord(rr::kDefinition, static_cast<int16_t>(fields.definition));
  record.SetWord(rr::kLoadCase, static_cast<int16_t>(fields.loadCase));
  record.SetWord(rr::kMaterial, static_cast<int16_t>(fields.material));
  record.SetWord(rr::kFlags, fields.flags);
  record.SetWord(rr::kAnalysisWord2, fields.analysisWord2);
  record.SetWord(rr::kAnalysisWord1, fields.analysisWord1);
  record.SetWord(70, fields.word70);
  record.SetWord(72, fields.word72);
  record.SetWord(74, fields.word74);
  SetRow(position, index);
  return record;
}

struct DefinitionFields {
  std::string label{};
  std::string size{};  // a number or a size name
  bool namedSize = false;
  std::string schedule{};
  std::array<std::string, 6> values{};
  int companion = 0;
};

inline RecordView PutDefinitionRecord(int index, const DefinitionFields& fields) {
  namespace dr = definition_record;
  RecordView record = Put(index, dr::kType);
  record.SetText(dr::kLabel, dr::kLabelWidth, fields.label);
  record.SetText(dr::kSize, dr::kSizeWidth, fields.size);
  record.SetText(dr::kSchedule, dr::kScheduleWidth, fields.schedule);
  for (size_t i = 0; i < fields.values.size(); ++i) record.SetText(dr::kDefValues[i], 9, fields.values[i]);
  record.SetWord(dr::kFlags, fields.namedSize ? dr::kNamedSizeFlag : 0);
  record.SetSplitIndex(fields.companion);
  return record;
}

struct CompanionFields {
  std::string extraText{};
  std::string extraValue{};
  std::string companionValue{};
};

inline RecordView PutCompanionRecord(int index, const CompanionFields& fields) {
  namespace comp = companion_record;
  RecordView record = Put(index, comp::kType);
  record.SetText(comp::kExtraText, comp::kExtraTextWidth, fields.extraText);
  record.SetText(comp::kExtraValue, 9, fields.extraValue);
  record.SetText(comp::kCompanionValue, 9, fields.companionValue);
  return record;
}

struct MaterialFields {
  std::string label{};
  std::string materialType{};
  std::string density{};
  std::string poissonRatio{};
  std::string code{};
  std::string value156{};
  float binaryValue = 1.0f;
  std::vector<std::pair<int, int>> tables{};  // (word, continuation record)
};

inline RecordView PutMaterialRecord(int index, const MaterialFields& fields) {
  namespace mr = material_record;
  RecordView record = Put(index, mr::kType);
  record.SetText(mr::kLabel, mr::kLabelWidth, fields.label);
  record.SetText(mr::kMaterialType, mr::kMaterialTypeWidth, fields.materialType);
  record.SetText(mr::kDensity, 9, fields.density);
  record.SetText(mr::kPoissonRatio, 9, fields.poissonRatio);
  record.SetText(mr::kCode, mr::kCodeWidth, fields.code);
  record.SetText(mr::kValue156, 9, fields.value156);
  record.SetFloat(mr::kBinaryValue, fields.binaryValue);
  for (auto [word, table] : fields.tables) record.SetWord(word, static_cast<int16_t>(table));
  return record;
}

struct LoadFields {
  std::string label{};
  std::array<std::string, 3> temperatures{};
  std::array<std::string, 3> pressures{};
};

inline RecordView PutLoadRecord(int index, const LoadFields& fields) {
  namespace lr = load_record;
  RecordView record = Put(index, lr::kType);
  record.SetText(lr::kLabel, lr::kLabelWidth, fields.label);
  for (size_t i = 0; i < fields.temperatures.size(); ++i) {
    record.SetText(lr::kTemperatures[i], lr::kNumberWidth, fields.temperatures[i]);
    record.SetText(lr::kPressures[i], lr::kNumberWidth, fields.pressures[i]);
  }
  return record;
}

// A continuation record with up to eight number texts.
inline RecordView PutContinuationRecord(int index, const std::vector<std::string>& fields) {
  RecordView record = Put(index, continuation_record::kType);
  for (size_t k = 0; k < fields.size(); ++k)
    record.SetText(continuation_record::Field(static_cast<int>(k)), 9, fields[k]);
  return record;
}

inline RecordView PutCentreRecord(int index, int owner, const std::string& radiusWord) {
  RecordView record = Put(index, centre_record::kType);
  record.SetWord(centre_record::kOwner, static_cast<int16_t>(owner));
  std::memcpy(record.Bytes() + centre_record::kRadiusWord, radiusWord.data(),
              std::min<size_t>(radiusWord.size(), centre_record::kRadiusWordLength + 1));
  return record;
}

// A comment record at `index`, entered at `position`.
inline RecordView PutCommentRecord(int position, int index, const std::string& text) {
  RecordView record = Put(index, comment_record::kType);
  record.SetWord(comment_record::kPosition, static_cast<int16_t>(position));
  record.SetByte(comment_record::kKind, comment_record::kKindLetter);
  record.SetText(comment_record::kText, comment_record::kTextWidth, text);
  SetRow(position, index);
  return record;
}

// The bytes of a record field, NULs included.
inline std::string BytesOf(RecordView record, int offset, int width) {
  return std::string(reinterpret_cast<const char*>(record.Bytes() + offset), static_cast<size_t>(width));
}

// The bytes of a field of `width` holding `text` and then NULs.
inline std::string NulPadded(const std::string& text, int width = 9) {
  std::string field = text;
  field.resize(static_cast<size_t>(width), '\0');
  return field;
}

// The bytes of a blank field (spaces and a NUL) with `text` and its NUL
// written over its start, as a number goes into a field blanked before.
inline std::string OverBlank(const std::string& text, int width = 9) {
  std::string field(static_cast<size_t>(width - 1), ' ');
  field += '\0';
  field.replace(0, text.size() + 1, text + '\0');
  return field;
}

// A new object with this id and label, handed to the inventory.
template <class Object>
Object* AddNewObject(CObjectInventory& inventory, int id, const char* label = "") {
  auto* object = new Object();
  object->SetId(id);
  object->SetLabel(label);
  EXPECT_TRUE(inventory.AddObject(object));
  return object;
}

// The record at a RowIndexTable position.
inline RecordView RowAt(int position) { return At(State().header.rowIndexTable[static_cast<size_t>(position)]); }

}  // namespace tarvex::test
