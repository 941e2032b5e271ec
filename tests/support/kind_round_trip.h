#pragma once
// Round trips of one element-data kind as the saver and the loader run them:
// a labelled object is written into a fresh record owned by a row record,
// the record's bytes (and those of its continuation records) are checked
// where the layout puts them, with 0 everywhere else, and the row's slot is
// loaded back into a new object whose members are compared, floats bit for
// bit. Releasing the record's sub-records must then free every record but
// the row and the item.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "facade/element_data_records.h"
#include "facade/element_data_translation.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_row.h"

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
// non-zero `link`, of the continuation record named by the word at `link`.
struct Bytes {
  int offset;
  std::string bytes;  // may hold NULs: write it with the ""s literal
  int link = 0;
};

inline std::vector<Bytes> Plus(std::vector<Bytes> a, const std::vector<Bytes>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One row of a round-trip table: the object written, the bytes its records
// hold besides the type byte, owner and name link, and the object it reads
// back as (built from the defaults; without one it is the object written).
template <class T>
struct RoundTripCase {
  const char* name;
  std::function<void(T&)> build;
  std::vector<Bytes> record;
  std::function<void(T&)> readsBack{};
};

inline constexpr const char* kRoundTripLabel = "Item label";

class KindRoundTrip : public ::testing::Test {
 public:
  void SetUp() override { ResetState(); }

  // The row record is 1 and the item's record 2; continuation records follow
  // from 3 in the order the writer takes them, the name record last.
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

  // Checks every byte of the item's record and of the continuation records
  // that `expected` names. The name link at `nameLink` must name a name
  // record holding the label.
  static void ExpectBytes(int type, int nameLink, const std::vector<Bytes>& expected) {
    RecordView item = At(kItem);
    int name = item.Word(nameLink);
    std::string label(32, '\0');
    label.replace(0, std::string(kRoundTripLabel).size(), kRoundTripLabel);
    ExpectRecordBytes(At(name), {ByteAt(0, name_record::kType), {name_record::kText, label}});

    std::map<int, std::vector<BytesAt>> records = {
        {0, {ByteAt(0, type), WordAt(element_data_record::kOwner, kRow), WordAt(nameLink, name)}}};
    for (const Bytes& field : expected) {
      std::vector<BytesAt>& bytes = records[field.link];
      if (bytes.empty()) bytes.push_back(ByteAt(0, continuation_record::kType));
      bytes.push_back({field.offset, field.bytes});
    }
    for (const auto& [link, bytes] : records) {
      SCOPED_TRACE(link == 0 ? "the item's record" : "the record linked at " + std::to_string(link));
      ExpectRecordBytes(link == 0 ? item : At(item.Word(link)), bytes);
    }
  }

  // After the release of its sub-records only the row and the item are left.
  static void ExpectSubRecordsReleased() {
    FreeElementDataSubRecords(At(kItem));
    for (int i = kItem + 1; i <= RecordCount(); ++i) EXPECT_TRUE(IsFree(i)) << "record " << i;
  }
};

// Runs a table for the kind of record `type` whose name link is the word at
// `nameLink`; `members` lists what is compared after the load. `before` sets
// up the process state of each case (after its reset).
template <class T>
void RunRoundTrips(int type, int nameLink, const std::vector<RoundTripCase<T>>& cases, Members (*members)(const T&),
                   const std::function<void()>& before = [] {}) {
  for (const RoundTripCase<T>& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    before();
    T written;
    c.build(written);
    KindRoundTrip::Save(written);
    KindRoundTrip::ExpectBytes(type, nameLink, c.record);
    T expected;
    (c.readsBack ? c.readsBack : c.build)(expected);
    T loaded = KindRoundTrip::Load<T>();
    EXPECT_STREQ(loaded.GetLabel(), kRoundTripLabel);
    EXPECT_EQ(members(loaded), members(expected));
    KindRoundTrip::ExpectSubRecordsReleased();
  }
}

}  // namespace tarvex::test
