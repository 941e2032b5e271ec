// The name records of element data: where each kind keeps its name link, and
// the labels that the name records carry.
#include <cstring>
#include <string>

#include "records/element_data_fields.h"
#include "records/element_data_record.h"
#include "records/record_fields.h"
#include "store/record_store.h"
#include "tarvexpipedb/pipe_object.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex {
namespace {

const ElementDataKind* KindOf(RecordView record) { return FindKindByRecordType(record.Type()); }

// The record holding the name link and the link's offset in it, or null.
uint8_t* NameLinkHolder(RecordView record, const NameLinkPlace& place) {
  if (place.where == NameLinkPlace::Where::kWordInLinkedRecord) return LinkedRecord(record, place.via);
  return record.Bytes();
}

// The label that a name record gives: 16 bytes cut to 15 characters.
std::string NameText(int index, int textOffset) {
  return RecordView(GetRecord(index)).Text(textOffset, kNameTextRead - 1);
}

}  // namespace

int GetNameLink(RecordView record) {
  const ElementDataKind* kind = KindOf(record);
  if (!kind) return 0;
  const NameLinkPlace& place = kind->nameLink;
  if (place.where == NameLinkPlace::Where::kSplit)
    return record.Byte(place.offset) * 256 + record.Byte(element_data_record::kLegacyNameLink);
  uint8_t* holder = NameLinkHolder(record, place);
  return holder ? RecordView(holder).Word(place.offset) : 0;
}

void SetNameLink(int index, RecordView record) {
  const ElementDataKind* kind = KindOf(record);
  if (!kind) return;
  const NameLinkPlace& place = kind->nameLink;
  if (place.where == NameLinkPlace::Where::kSplit) {
    record.SetByte(place.offset, static_cast<uint8_t>((index >> 8) & 0xFF));
    record.SetByte(element_data_record::kLegacyNameLink, static_cast<uint8_t>(index & 0xFF));
    return;
  }
  if (uint8_t* holder = NameLinkHolder(record, place)) RecordView(holder).SetWord(place.offset, static_cast<int16_t>(index));
}

int GetLegacyNameLink(RecordView record) {
  const ElementDataKind* kind = KindOf(record);
  return kind ? static_cast<int8_t>(record.Byte(kind->legacyNameLink)) : 0;
}

void ReadElementDataName(RecordView record, CPipeObject& object) {
  // A legacy name record wins; byte 1 of types 10 and 11 is also the low
  // byte of their name link, so it names a name record as often as not.
  std::string label;
  if (RecordOfType(GetLegacyNameLink(record), legacy_name_record::kType))
    label = NameText(GetLegacyNameLink(record), legacy_name_record::kText);
  else if (RecordOfType(GetNameLink(record), name_record::kType))
    label = NameText(GetNameLink(record), name_record::kText);
  object.SetLabel(label.c_str());
}

void WriteElementDataName(const char* text, RecordView record) {
  if (!text || *text == '\0') return;
  int index = AllocRecord();
  uint8_t* name = GetRecord(index);
  if (!name) return;
  std::memset(name, 0, kRecordSize);
  RecordView view(name);
  view.SetType(name_record::kType);
  view.SetText(name_record::kText, name_record::kTextWidth - 1, text);
  SetNameLink(index, record);
  // A support without its continuation record has nowhere to keep the link.
  if (GetNameLink(record) != index) FreeRecord(index);
}

void FreeElementDataName(RecordView record) {
  if (int link = GetNameLink(record)) FreeRecord(link);
  SetNameLink(0, record);
}

}  // namespace tarvex
