// Type lists: records of certain types chained per type through bytes 4-5
// (previous) and 6-7 (next), with a count word and a head word per list in
// the ModelHeader.
#include <array>
#include <string>
#include <vector>

#include "store/model_state.h"
#include "store/named_record_dependants.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "text/ascii.h"

namespace tarvex {
namespace {

namespace mh = model_header;
namespace rc = record_common;

// Type 26 shares the list of type 12.
constexpr std::array<TypeListWords, 20> kTypeLists = {{
    {41, mh::kListType41}, {44, mh::kListType44}, {43, mh::kListType43}, {12, mh::kListType12And26},
    {11, mh::kListType11}, {13, mh::kListType13}, {14, mh::kListType14}, {16, mh::kListType16},
    {17, mh::kListType17}, {15, mh::kListType15}, {21, mh::kListType21}, {22, mh::kListType22},
    {23, mh::kListType23}, {24, mh::kListType24}, {25, mh::kListType25}, {36, mh::kListType36},
    {37, mh::kListType37}, {38, mh::kListType38}, {10, mh::kListType10}, {46, mh::kListType46},
}};

constexpr int kNameWidth = kRecordSize - rc::kListName;

uint8_t* HeaderAt(int offset) { return State().header.modelHeader.data() + offset; }

int NextInList(uint8_t* record) { return RecordView(record).Word(rc::kListNext); }

// Puts the record first in the list at `headWord`. A record that is first
// already stays as it is rather than becoming its own neighbour.
void PushFront(uint8_t* headWord, int index) {
  int oldFirst = ReadWord(headWord);
  if (oldFirst == index) return;
  if (uint8_t* first = GetRecord(oldFirst))
    RecordView(first).SetWord(rc::kListPrev, static_cast<int16_t>(index));
  else
    oldFirst = 0;
  RecordView record(GetRecord(index));
  record.SetWord(rc::kListPrev, 0);
  record.SetWord(rc::kListNext, static_cast<int16_t>(oldFirst));
  WriteWord(headWord, static_cast<int16_t>(index));
}

// Copies `source` over `destination` but leaves the destination's list links
// as they were, so that the list through it stays whole.
void CopyRecordKeepingLinks(int destination, int source) {
  RecordView kept(GetRecord(destination));
  int16_t previous = kept.Word(rc::kListPrev);
  int16_t next = kept.Word(rc::kListNext);
  CopyRecord(destination, source);
  kept.SetWord(rc::kListPrev, previous);
  kept.SetWord(rc::kListNext, next);
}

}  // namespace

std::span<const TypeListWords> TypeLists() { return kTypeLists; }

uint8_t* TypeListHeadForType(int type) {
  if (type == record_type::kSupportSharedList) type = record_type::kSupport;
  for (const TypeListWords& list : kTypeLists)
    if (list.type == type) return HeaderAt(list.countWord + mh::kListHeadAfterCount);
  return nullptr;
}

uint8_t* GetTypeListHead(int index) {
  uint8_t* record = GetRecord(index);
  return record ? TypeListHeadForType(RecordView(record).Type()) : nullptr;
}

void LinkRecordToTypeList(int index) {
  if (uint8_t* head = GetTypeListHead(index)) PushFront(head, index);
}

void UnlinkRecordFromTypeList(int index) {
  uint8_t* record = GetRecord(index);
  if (!record) return;
  int previous = RecordView(record).Word(rc::kListPrev);
  int next = NextInList(record);
  // Neighbours are relinked only where they link back to the record, and the
  // head only when it names the record: a record already cut off its list
  // (as CountTypeList leaves one) must not take the list's head with it.
  uint8_t* before = GetRecord(previous);
  if (before && NextInList(before) == index) {
    RecordView(before).SetWord(rc::kListNext, static_cast<int16_t>(next));
  } else if (uint8_t* head = GetTypeListHead(index); head && ReadWord(head) == index) {
    WriteWord(head, static_cast<int16_t>(next));
  }
  uint8_t* after = GetRecord(next);
  if (after && RecordView(after).Word(rc::kListPrev) == index)
    RecordView(after).SetWord(rc::kListPrev, static_cast<int16_t>(previous));
}

int FindNamedRecord(int start, std::string_view name) {
  int index = start;
  for (int steps = 0; steps < RecordCount(); ++steps) {
    uint8_t* record = GetRecord(index);
    if (!record) return 0;
    if (EqualIgnoringAsciiCase(RecordView(record).Text(rc::kListName, kNameWidth), name)) return index;
    index = NextInList(record);
  }
  return 0;
}

void StoreRecordByName(uint8_t* headWord, int newRecord) {
  uint8_t* fresh = GetRecord(newRecord);
  if (!headWord || !fresh) return;
  int found = FindNamedRecord(ReadWord(headWord), RecordView(fresh).Text(rc::kListName, kNameWidth));
  if (found == newRecord) return;
  if (found == 0) {
    PushFront(headWord, newRecord);
    return;
  }
  ForEachNamedRecordDependant(GetRecord(found), [newRecord](int dependant) {
    if (dependant != newRecord) FreeRecord(dependant);
  });
  CopyRecordKeepingLinks(found, newRecord);
}

void RecountTypeLists() {
  for (const TypeListWords& list : kTypeLists) {
    int count = CountTypeList(ReadWord(HeaderAt(list.countWord + mh::kListHeadAfterCount)));
    WriteWord(HeaderAt(list.countWord), static_cast<int16_t>(count));
  }
}

int CountTypeList(int start) {
  std::vector<bool> counted(static_cast<size_t>(RecordCount()) + 1, false);
  int count = 0;
  uint8_t* previous = nullptr;
  for (int index = start; uint8_t* record = GetRecord(index); index = NextInList(record)) {
    if (counted[static_cast<size_t>(index)]) break;  // a cycle ends the list
    if (previous && RecordView(record).Type() != RecordView(previous).Type()) {
      RecordView(previous).SetWord(rc::kListNext, 0);
      RecordView(record).SetWord(rc::kListPrev, 0);
      break;
    }
    counted[static_cast<size_t>(index)] = true;
    ++count;
    previous = record;
  }
  return count;
}

}  // namespace tarvex
