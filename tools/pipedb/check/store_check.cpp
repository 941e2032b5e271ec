#include "check/store_check.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

#include "records/centre_record.h"
#include "records/comment_record.h"
#include "records/continuation_record.h"
#include "records/definition_record.h"
#include "records/element_data_record.h"
#include "records/load_record.h"
#include "records/material_record.h"
#include "records/row_record.h"
#include "store/byte_order.h"
#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "store/support_record.h"
#include "translation/element_data/element_data_kind.h"
#include "translation/element_data/element_data_translation.h"

namespace pipedb {
namespace {

using namespace tarvex;
namespace mh = model_header;

std::string Num(long long value) { return std::to_string(value); }

// The version-1 blocks are always written at their full sizes; a file with
// other lengths was not written by a save, however it reads.
void CheckBlockLengths(const std::vector<uint8_t>& bytes, const StoredModel& model, Problems& problems) {
  if (model.layout != Layout::Version1) return;
  const int rows = std::clamp(model.RowCount(), 0, kMaxRows);
  struct Length {
    size_t at;
    int wanted;
    const char* block;
  };
  const Length lengths[] = {
      {version1_layout::kModelHeaderLength, kModelHeaderSize, "ModelHeader"},
      {version1_layout::kRowIndexHeaderLength, kRowIndexHeaderSize, "RowIndexHeader"},
      {version1_layout::kRowIndexTableLength, version1_layout::RowIndexTableBytes(rows), "RowIndexTable"},
      {static_cast<size_t>(version1_layout::AuxiliaryBlockLength(rows)), kAuxiliaryBlockSize, "AuxiliaryBlock"},
  };
  for (const Length& length : lengths) {
    if (length.at + 2 > bytes.size()) return;  // the parse reported the short file
    const int stored = static_cast<uint16_t>(ReadWord(bytes.data() + length.at));
    if (stored != length.wanted) {
      problems.push_back({0, std::string("the ") + length.block + " block's length is " + Num(stored) + ", not " +
                                 Num(length.wanted)});
      return;  // the blocks after it are not where the length says
    }
  }
  const std::uintmax_t wanted = static_cast<std::uintmax_t>(version1_layout::FileSize(rows, model.RecordsRead() /
                                                                                               kRecordsPerBlock));
  if (model.IsComplete() && model.fileSize > wanted)
    problems.push_back({0, "the file has " + Num(static_cast<long long>(model.fileSize - wanted)) +
                               " bytes after its last record block"});
}

// The file's blocks as the process's record store, with counters that
// describe what was read (the parse reported counters that do not).
void LoadIntoStore(const StoredModel& model) {
  ResetState();
  HeaderBlocks& header = State().header;
  header.modelHeader = model.modelHeader;
  header.rowIndexHeader = model.rowIndexHeader;
  header.auxiliaryBlock = model.auxiliaryBlock;
  const size_t entries = std::min(model.rowIndexTable.size(), header.rowIndexTable.size());
  std::copy_n(model.rowIndexTable.begin(), entries, header.rowIndexTable.begin());
  const int blocks = model.RecordsRead() / kRecordsPerBlock;
  for (int b = 1; b <= blocks; ++b) {
    State().blocks[b] = std::make_unique<RecordBlock>();
    std::copy_n(model.records.data() + static_cast<size_t>(b - 1) * kBlockSize, kBlockSize, State().blocks[b]->data());
  }
  SetBlockCount(blocks);
  SetRecordCount(blocks * kRecordsPerBlock);
  if (FreeListHead() < 0 || FreeListHead() > RecordCount()) SetFreeListHead(0);
}

class StoreCheck {
 public:
  explicit StoreCheck(Problems& problems)
      : problems_(problems),
        count_(RecordCount()),
        owner_(Slots(), 0),
        reached_(Slots(), false),
        onFreeList_(Slots(), false),
        onTypeList_(Slots(), false) {}

  void Run() {
    CheckHeaderLinks();
    CheckFreeList();
    CheckTypeLists();
    CheckRowIndex();
    CheckNamedRecords();
    CheckUnlisted();
    CheckUnreached();
  }

 private:
  size_t Slots() const { return static_cast<size_t>(count_) + 1; }
  void Report(int record, std::string message) { problems_.push_back({record, std::move(message)}); }

  static int TypeOf(int index) { return RecordView(GetRecord(index)).Type(); }
  static int WordOf(int index, int offset) { return RecordView(GetRecord(index)).Word(offset); }
  bool InStore(int index) const { return index >= 1 && index <= count_; }
  std::string Outside(int index) const {
    return "record " + Num(index) + ", outside the store (1 .. " + Num(count_) + ")";
  }

  // The record that a link names when it is of one of `types` (an empty
  // list takes any type in use); 0 for a link of 0 and, once reported, for a
  // link out of range or to a record of another type.
  int Follow(int from, int link, const char* what, std::initializer_list<int> types) {
    if (link == 0) return 0;
    const std::string named = std::string(what) + " link names ";
    if (!InStore(link)) {
      Report(from, named + Outside(link));
      return 0;
    }
    const int type = TypeOf(link);
    const bool fits = types.size() == 0 ? type != kFreeRecordType : std::find(types.begin(), types.end(), type) != types.end();
    if (!fits) {
      std::string wanted;
      for (int t : types) wanted += (wanted.empty() ? "" : " or ") + Num(t);
      Report(from, named + "record " + Num(link) + " of type " + Num(type) + ", not " +
                       (wanted.empty() ? std::string("a record in use") : "type " + wanted));
      return 0;
    }
    reached_[static_cast<size_t>(link)] = true;
    return link;
  }
  int FollowWord(int from, int offset, const char* what, std::initializer_list<int> types) {
    return Follow(from, WordOf(from, offset), what, types);
  }

  // A record that belongs to one owner only: a row's element data and bend
  // records, a definition's companion, a material's tables, an item's name
  // and continuation records.
  void Own(int index, int owner) {
    if (index == 0) return;
    int& first = owner_[static_cast<size_t>(index)];
    if (first == 0)
      first = owner;
    else if (first != owner)
      Report(index, "is owned twice: by record " + Num(first) + " and by record " + Num(owner));
  }

  void CheckHeaderLinks() {
    for (int offset : header_record_words::All()) {
      const int index = ModelHeaderWord(offset);
      if (index == 0) continue;
      if (!InStore(index)) Report(0, "ModelHeader word " + Num(offset) + " names " + Outside(index));
    }
  }

  void CheckFreeList() {
    int previous = 0;
    int index = FreeListHead();
    for (int steps = 0; index != 0 && steps <= count_; ++steps) {
      if (!InStore(index)) {
        Report(previous, "the free list goes on to " + Outside(index));
        break;
      }
      if (onFreeList_[static_cast<size_t>(index)]) {
        Report(index, "the free list runs in a cycle through this record");
        break;
      }
      if (TypeOf(index) != kFreeRecordType) {
        Report(index, "is on the free list but in use (type " + Num(TypeOf(index)) + ")");
        break;
      }
      onFreeList_[static_cast<size_t>(index)] = true;
      previous = index;
      index = WordOf(index, record_common::kNextFree);
    }
    for (int i = 1; i <= count_; ++i)
      if (TypeOf(i) == kFreeRecordType && !onFreeList_[static_cast<size_t>(i)])
        Report(i, "is free but not on the free list");
  }

  static bool BelongsToList(int type, int listType) {
    return type == listType || (listType == record_type::kSupport && type == record_type::kSupportSharedList);
  }

  void CheckTypeList(const TypeListWords& list) {
    const std::string name = "the type list of type " + Num(list.type);
    int previous = 0;
    int held = 0;
    int index = ModelHeaderWord(list.countWord + mh::kListHeadAfterCount);
    for (int steps = 0; index != 0 && steps <= count_; ++steps) {
      if (!InStore(index)) {
        Report(previous, name + " goes on to " + Outside(index));
        break;
      }
      if (onTypeList_[static_cast<size_t>(index)]) {
        Report(index, name + " runs in a cycle through this record");
        break;
      }
      const int type = TypeOf(index);
      // The recount cuts a list where its records change type.
      if (!BelongsToList(type, list.type) || (previous != 0 && type != TypeOf(previous))) {
        Report(index, "is of type " + Num(type) + " but stands in " + name + " after record " + Num(previous));
        break;
      }
      if (WordOf(index, record_common::kListPrev) != previous)
        Report(index, "links back to record " + Num(WordOf(index, record_common::kListPrev)) + " but stands in " +
                          name + " after record " + Num(previous));
      onTypeList_[static_cast<size_t>(index)] = true;
      reached_[static_cast<size_t>(index)] = true;
      ++held;
      previous = index;
      index = WordOf(index, record_common::kListNext);
    }
    const int counted = ModelHeaderWord(list.countWord);
    if (counted != held) Report(0, name + " counts " + Num(counted) + " records but holds " + Num(held));
  }

  void CheckTypeLists() {
    for (const TypeListWords& list : TypeLists()) CheckTypeList(list);
    for (int i = 1; i <= count_; ++i)
      if (TypeListHeadForType(TypeOf(i)) && !onTypeList_[static_cast<size_t>(i)])
        Report(i, "is of type " + Num(TypeOf(i)) + " but not in its type list");
  }

  void CheckRowIndex() {
    std::vector<int> position(Slots(), 0);
    for (int p = 1; p <= RowCount(); ++p) {
      const int index = RowIndexEntry(p);
      if (index == 0) continue;
      const std::string entry = "row index entry " + Num(p) + " names ";
      if (!InStore(index)) {
        Report(0, entry + Outside(index));
        continue;
      }
      int& seen = position[static_cast<size_t>(index)];
      if (seen != 0) {
        Report(index, "is named by row index entries " + Num(seen) + " and " + Num(p));
        continue;
      }
      seen = p;
      reached_[static_cast<size_t>(index)] = true;
      RecordView record(GetRecord(index));
      const int type = record.Type();
      const bool comment = type == comment_record::kType && record.Byte(row_record::kKind) == row_kind::kComment;
      if (type != row_record::kPointType && type != row_record::kBendType && !comment) {
        Report(index, "stands at row index entry " + Num(p) + " but is of type " + Num(type) +
                          ", neither a row nor a comment");
        continue;
      }
      if (record.Word(row_record::kId) != p)
        Report(index, "holds row id " + Num(record.Word(row_record::kId)) + " but stands at row index entry " + Num(p));
      if (!comment) CheckRow(index);
    }
  }

  void CheckRow(int row) {
    FollowWord(row, row_record::kDefinition, "the definition", {definition_record::kType});
    FollowWord(row, row_record::kLoadCase, "the load-case", {load_record::kType});
    FollowWord(row, row_record::kMaterial, "the material", {material_record::kType});
    for (int slot : row_record::kElementSlots) CheckElementData(row, WordOf(row, slot));
    if (TypeOf(row) == row_record::kBendType) CheckBend(row);
  }

  void CheckElementData(int row, int link) {
    if (link == 0) return;
    if (!InStore(link)) {
      Report(row, "element-data link names " + Outside(link));
      return;
    }
    const ElementDataKind* kind = FindKindByRecordType(TypeOf(link));
    if (!kind) {
      Report(row, "element-data link names record " + Num(link) + " of type " + Num(TypeOf(link)) +
                      ", which is no element data");
      return;
    }
    reached_[static_cast<size_t>(link)] = true;
    Own(link, row);
    const int owner = WordOf(link, element_data_record::kOwner);
    if (owner != row) Report(link, "names record " + Num(owner) + " as its row, but row record " + Num(row) + " lists it");
    // A support's continuation record has a layout (and a type) of its own.
    const int continuationType = kind->recordType == support_record::kType ? support_continuation_record::kType
                                                                           : continuation_record::kType;
    for (int offset : kind->continuationLinks.Offsets())
      Own(FollowWord(link, offset, "a continuation", {continuationType}), link);
    RecordView item(GetRecord(link));
    // Byte 1 of displacements and anchors is also the low byte of their name
    // link, so a legacy name record is only taken where one stands.
    const int legacy = GetLegacyNameLink(item);
    if (InStore(legacy) && TypeOf(legacy) == legacy_name_record::kType) reached_[static_cast<size_t>(legacy)] = true;
    else Own(Follow(link, GetNameLink(item), "the name", {name_record::kType}), link);
  }

  // A bend row owns its near, far and (optionally) mid-point records and its
  // centre record, each naming the row as its owner.
  void CheckBend(int row) {
    struct Part {
      int word;
      int8_t type;
      int code;  // position code of an auxiliary record, 0 for the centre
      bool required;
      const char* what;
    };
    constexpr Part kParts[] = {
        {row_record::kBendNear, bend_record::kType, bend_record::kNearCode, true, "the bend's near-point"},
        {row_record::kBendMid, bend_record::kType, bend_record::kMidCode, false, "the bend's mid-point"},
        {row_record::kBendFar, bend_record::kType, bend_record::kFarCode, true, "the bend's far-point"},
        {row_record::kBendCentre, centre_record::kType, 0, true, "the bend's centre"},
    };
    for (const Part& part : kParts) {
      const int word = WordOf(row, part.word);
      if (word == 0) {
        if (part.required) Report(row, std::string("is a bend without ") + part.what + " record");
        continue;
      }
      const int index = Follow(row, word, part.what, {part.type});
      if (index == 0) continue;
      Own(index, row);
      const int owner = WordOf(index, bend_record::kOwner);
      if (owner != row) Report(index, "names record " + Num(owner) + " as its bend row, but row record " + Num(row) + " names it");
      if (part.code != 0) {
        const int code = (WordOf(index, bend_record::kPositionWord) & bend_record::kPositionMask) >> bend_record::kPositionShift;
        if (code != part.code)
          Report(index, "holds position code " + Num(code) + " but is " + part.what + " record of row record " + Num(row));
      }
    }
  }

  // Definitions own their companion, materials their table records.
  void CheckNamedRecords() {
    for (int i = 1; i <= count_; ++i) {
      const int type = TypeOf(i);
      if (type == definition_record::kType) {
        Own(Follow(i, RecordView(GetRecord(i)).GetSplitIndex(), "the companion", {companion_record::kType}), i);
      } else if (type == material_record::kType) {
        for (const material_record::TableLink& table : material_record::kReadOrder)
          Own(FollowWord(i, table.word, "a material table", {continuation_record::kType}), i);
      }
    }
  }

  // Element data hangs from a row; in its type list alone it is left over.
  void CheckUnlisted() {
    for (int i = 1; i <= count_; ++i)
      if (FindKindByRecordType(TypeOf(i)) && owner_[static_cast<size_t>(i)] == 0)
        Report(i, "is element data that no row lists");
  }

  void CheckUnreached() {
    const std::vector<bool> kept = ReachableRecords();
    for (int i = 1; i <= count_; ++i) {
      const size_t at = static_cast<size_t>(i);
      // Untyped records hold nothing the model uses, and the sweep keeps them.
      if (TypeOf(i) == kFreeRecordType || TypeOf(i) == record_type::kUntyped || reached_[at] || kept[at]) continue;
      Report(i, "is in use (type " + Num(TypeOf(i)) + ") but nothing reaches it");
    }
  }

  Problems& problems_;
  int count_;
  std::vector<int> owner_;
  std::vector<bool> reached_;
  std::vector<bool> onFreeList_;
  std::vector<bool> onTypeList_;
};

}  // namespace

Problems CheckStoredRecords(const std::vector<uint8_t>& bytes, const StoredModel& model) {
  Problems problems;
  for (const std::string& problem : model.problems) problems.push_back({0, problem});
  CheckBlockLengths(bytes, model, problems);
  LoadIntoStore(model);
  StoreCheck(problems).Run();
  return problems;
}

std::vector<std::string> LoadCaseLabels() {
  std::vector<std::string> labels;
  for (int i = 1; i <= RecordCount(); ++i) {
    RecordView record(GetRecord(i));
    if (record.Type() != load_record::kType) continue;
    std::string label = record.Text(load_record::kLabel, load_record::kLabelWidth);
    label.erase(label.find_last_not_of(' ') + 1);
    labels.push_back(label);
  }
  return labels;
}

}  // namespace pipedb
