#pragma once
// Round trips of one element-data kind: a labelled object is written, the
// bytes of its record (and of the records its links name) are checked where
// the layout puts them, with 0 everywhere else, and the object read back is
// compared member by member, floats bit for bit.
//
// A trip says how the object is written and read back. RecordTrip runs the
// saver's record writer and the loader's row slot on a bare store, and then
// checks that releasing the item's sub-records frees every record but the
// row and the item; the model round trips of tests/facade/ go through the
// facade's SaveFile and OpenFile with the same tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "facade/element_data_records.h"
#include "store/record_store.h"
#include "support/piping_records.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/element_data/element_data_translation.h"

namespace tarvex::test {

// An object's members as (name, value) texts. Floats show their bits, so a
// no-value marker equals a no-value marker and 0.1 differs from 0.1000001.
using Members = std::vector<std::pair<std::string, std::string>>;

inline std::string FloatBits(float value) {
  char text[48];
  std::snprintf(text, sizeof text, "%08x (%.9g)", std::bit_cast<uint32_t>(value), static_cast<double>(value));
  return text;
}

template <class Array>
void AddFloats(Members& members, const std::string& name, const Array& values) {
  for (size_t i = 0; i < values.size(); ++i)
    members.emplace_back(name + "[" + std::to_string(i) + "]", FloatBits(values[i]));
}

// Expected bytes: `bytes` at `offset` of the item's record, or, with a
// non-zero `link`, of the record named by the word at `link`. A linked
// record is a continuation record (type 42) unless its offset 0 is listed.
// The link words themselves are checked to name distinct records.
struct Bytes {
  int offset;
  std::string bytes;  // may hold NULs: write it with the ""s literal
  int link = 0;
};

// Field texts as the writers leave them.
inline const std::string kBlank7("       \0", 8);   // the preset blank of blank-allowed fields
inline const std::string kBlank8("        \0", 9);  // FormatNumberField's no-value text

// A value written over the preset blank of blank-allowed fields.
inline std::string OverPresetBlank(const std::string& text) { return OverBlank(text, static_cast<int>(kBlank7.size())); }

inline std::vector<Bytes> Plus(std::vector<Bytes> a, const std::vector<Bytes>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Where an item's record keeps its name link: a word of the record, a word
// of the record that another word names, or split over byte 1 (low) and
// another byte (high).
struct NameLinkAt {
  NameLinkAt(int word) : offset(word) {}  // NOLINT: a plain offset is the usual place
  static NameLinkAt Split(int highByte) {
    NameLinkAt at(highByte);
    at.split = true;
    return at;
  }
  static NameLinkAt InLinkedRecord(int via, int word) {
    NameLinkAt at(word);
    at.via = via;
    return at;
  }
  int offset;
  int via = 0;
  bool split = false;
};

// One row of a round-trip table: the object written, the bytes its records
// hold besides the type byte, owner, name link and link words, and the
// object it reads back as (built from the defaults; without one it is the
// object written).
template <class T>
struct RoundTripCase {
  const char* name;
  std::function<void(T&)> build;
  std::vector<Bytes> record;
  std::function<void(T&)> readsBack{};
};

inline constexpr const char* kRoundTripLabel = "Item label";

// The record index of an item written, and of the row record that owns it.
struct SavedItem {
  int item = 0;
  int owner = 0;
};

// The index of the name record that the item's record links.
inline int NameLinkOf(RecordView item, const NameLinkAt& at) {
  if (at.split) return item.Byte(element_data_record::kLegacyNameLink) + 256 * item.Byte(at.offset);
  if (at.via == 0) return item.Word(at.offset);
  uint8_t* linked = GetRecord(item.Word(at.via));
  return linked ? RecordView(linked).Word(at.offset) : 0;
}

// Checks every byte of the item's record and of the records that `expected`
// names; the name link must name a name record holding kRoundTripLabel.
inline void ExpectItemRecords(SavedItem saved, int type, const NameLinkAt& nameLink,
                              const std::vector<Bytes>& expected) {
  RecordView item = At(saved.item);
  int name = NameLinkOf(item, nameLink);
  std::string label(32, '\0');
  label.replace(0, std::string(kRoundTripLabel).size(), kRoundTripLabel);
  {
    SCOPED_TRACE("the name record");
    ExpectRecordBytes(At(name), {ByteAt(0, name_record::kType), {name_record::kText, label}});
  }

  std::map<int, std::vector<BytesAt>> records = {
      {0, {ByteAt(0, type), WordAt(element_data_record::kOwner, saved.owner)}}};
  if (nameLink.via != 0) records[nameLink.via].push_back(WordAt(nameLink.offset, name));
  for (const Bytes& field : expected) records[field.link].push_back({field.offset, field.bytes});
  if (nameLink.split)
    records[0].insert(records[0].end(), {ByteAt(element_data_record::kLegacyNameLink, name & 0xFF),
                                         ByteAt(nameLink.offset, name >> 8)});
  else if (nameLink.via == 0)
    records[0].push_back(WordAt(nameLink.offset, name));

  std::map<int, int> linkOfIndex;
  for (auto& [link, bytes] : records) {
    if (link == 0) continue;
    int index = item.Word(link);
    EXPECT_NE(index, 0) << "the link at " << link;
    auto [at, isNew] = linkOfIndex.emplace(index, link);
    EXPECT_TRUE(isNew) << "the links at " << link << " and " << at->second << " name one record";
    records[0].push_back(WordAt(link, index));
    bytes.insert(bytes.begin(), ByteAt(0, continuation_record::kType));
  }
  for (const auto& [link, bytes] : records) {
    SCOPED_TRACE(link == 0 ? "the item's record" : "the record linked at " + std::to_string(link));
    ExpectRecordBytes(link == 0 ? item : At(item.Word(link)), bytes);
  }
}

// How a table's objects are written and read back.
template <class T>
struct Trip {
  std::function<void()> start;          // a fresh process state
  std::function<SavedItem(T&)> save;    // writes the object
  std::function<T()> load;              // the object read back
  std::function<void()> after = [] {};  // checks of the trip's own
};

// The saver's record writer and the loader's row slot on a bare store:
// the row record is 1 and the item's record 2; continuation records follow
// from 3 in the order the writer takes them, the name record last.
class KindRoundTrip : public ::testing::Test {
 public:
  void SetUp() override { ResetState(); }

  static constexpr int kRow = 1;
  static constexpr int kItem = 2;

  // Writes the object as the saver does and returns its record.
  static RecordView Save(CPipeExtraData& object) {
    EXPECT_EQ(AllocRecord(), kRow);
    Put(kRow, record_type::kPoint);
    EXPECT_EQ(AllocRecord(), kItem);
    object.SetLabel(kRoundTripLabel);
    EXPECT_TRUE(WriteElementDataRecord(object, kRow, At(kItem)));
    At(kRow).SetWord(row_links::kElementSlots[0], kItem);
    return At(kItem);
  }

  // A record of `type` for a test to fill field by field: the item's record,
  // listed in slot 0 of the row record, in a store of 16 records.
  static RecordView Built(int type) {
    MakeStore(kRecordsPerBlock);
    Put(kRow, record_type::kPoint).SetWord(row_links::kElementSlots[0], kItem);
    return Put(kItem, type);
  }

  // Loads the row's slot 0 as the loader does into a copy of T.
  template <class T>
  static T Load() {
    CObjectInventory inventory;
    CPipeRow row;
    ElementDataLoad load{inventory};
    LoadRowElementData(At(kRow), row, load);
    auto* item = dynamic_cast<const T*>(inventory.GetObjectById(row.GetExtraDataId(1), TarvexPipeDb::PipeExtraData));
    if (!item) {
      ADD_FAILURE() << "slot 0 loads no object of the kind's class";
      return T();
    }
    return *item;
  }

  // After the release of its sub-records only the row and the item are left.
  static void ExpectSubRecordsReleased() {
    FreeElementDataSubRecords(At(kItem));
    for (int i = kItem + 1; i <= RecordCount(); ++i) EXPECT_TRUE(IsFree(i)) << "record " << i;
  }
};

template <class T>
Trip<T> RecordTrip(std::function<void()> before = [] {}) {
  return {[before] {
            ResetState();
            before();
          },
          [](T& object) {
            KindRoundTrip::Save(object);
            return SavedItem{KindRoundTrip::kItem, KindRoundTrip::kRow};
          },
          [] { return KindRoundTrip::Load<T>(); }, [] { KindRoundTrip::ExpectSubRecordsReleased(); }};
}

// Runs a table for the kind of record `type` through `trip`; `members`
// lists what is compared after the load.
template <class T>
void RunRoundTrips(const Trip<T>& trip, int type, const NameLinkAt& nameLink,
                   const std::vector<RoundTripCase<T>>& cases, Members (*members)(const T&)) {
  for (const RoundTripCase<T>& c : cases) {
    SCOPED_TRACE(c.name);
    trip.start();
    T written;
    c.build(written);
    written.SetLabel(kRoundTripLabel);
    SavedItem saved = trip.save(written);
    ExpectItemRecords(saved, type, nameLink, c.record);
    T expected;
    (c.readsBack ? c.readsBack : c.build)(expected);
    T loaded = trip.load();
    EXPECT_STREQ(loaded.GetLabel(), kRoundTripLabel);
    EXPECT_EQ(members(loaded), members(expected));
    trip.after();
  }
}

// The record trip; `before` sets up the process state of each case (after
// its reset).
template <class T>
void RunRoundTrips(int type, const NameLinkAt& nameLink, const std::vector<RoundTripCase<T>>& cases,
                   Members (*members)(const T&), const std::function<void()>& before = [] {}) {
  RunRoundTrips(RecordTrip<T>(before), type, nameLink, cases, members);
}

}  // namespace tarvex::test
