#pragma once
// Round trips of one element-data kind through its catalogue row: an object
// is written into a fresh record, the record's bytes are checked where the
// layout puts them (and every other byte must be 0), and the record is read
// back into a new object whose members are compared, floats bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "facade/element_data_kind.h"
#include "store/model_state.h"
#include "store/record_store.h"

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

// Expected bytes of a record: `bytes` at `offset` of the element-data record,
// or, with a non-zero `link`, of the record whose index stands in the word at
// `link` of the element-data record.
struct Bytes {
  int offset;
  std::string bytes;  // may hold NULs: write it with the ""s literal
  int link = 0;
};

// The record's bytes shown as text, NULs as \0.
inline std::string Shown(const uint8_t* at, size_t size) {
  std::string shown;
  for (size_t i = 0; i < size; ++i) {
    if (at[i] >= 0x20 && at[i] < 0x7F) {
      shown += static_cast<char>(at[i]);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", at[i]);
      shown += escape;
    }
  }
  return shown;
}

class KindRoundTrip : public ::testing::Test {
 public:
  void SetUp() override { ResetState(); }

  static const ElementDataKind& KindOf(const CPipeExtraData& object) {
    const ElementDataKind* kind = FindKindBySubType(object.GetSubType());
    if (!kind) throw std::logic_error("no kind for the subtype");
    return *kind;
  }

  // A zeroed record of the kind's type, as the framework hands it to a writer.
  static int FreshRecord(int recordType) {
    int index = AllocRecord();
    uint8_t* bytes = GetRecord(index);
    std::memset(bytes, 0, kRecordSize);
    RecordView(bytes).SetType(static_cast<int8_t>(recordType));
    return index;
  }

  // Writes the object through its kind's row; returns the record's index.
  static int Write(CPipeExtraData& object) {
    const ElementDataKind& kind = KindOf(object);
    int index = FreshRecord(kind.recordType);
    EXPECT_TRUE(kind.write(object, RecordView(GetRecord(index))));
    return index;
  }

  // Reads record `index` into a new object of class T.
  template <class T>
  static std::unique_ptr<T> Read(int index) {
    RecordView record(GetRecord(index));
    const ElementDataKind* kind = FindKindByRecordType(record.Type());
    if (!kind) throw std::logic_error("no kind for the record type");
    std::unique_ptr<CPipeExtraData> object = kind->make();
    kind->read(record, *object);
    auto* typed = dynamic_cast<T*>(object.get());
    if (!typed) throw std::logic_error("the kind makes another class");
    object.release();
    return std::unique_ptr<T>(typed);
  }

  // Checks the expected bytes, and that every byte they do not name in the
  // records they name is 0 (the type bytes aside).
  static void ExpectBytes(int index, const std::vector<Bytes>& expected) {
    RecordView record(GetRecord(index));
    std::vector<int> records = {index};
    std::vector<std::vector<bool>> named(1, std::vector<bool>(kRecordSize, false));
    for (const Bytes& field : expected) {
      size_t which = 0;
      if (field.link != 0) {
        int linked = record.Word(field.link);
        auto found = std::find(records.begin(), records.end(), linked);
        which = static_cast<size_t>(found - records.begin());
        if (found == records.end()) {
          records.push_back(linked);
          named.emplace_back(kRecordSize, false);
        }
      }
      const uint8_t* bytes = GetRecord(records[which]);
      ASSERT_NE(bytes, nullptr) << "link at " << field.link << " names no record";
      ASSERT_LE(field.offset + field.bytes.size(), static_cast<size_t>(kRecordSize));
      EXPECT_EQ(Shown(bytes + field.offset, field.bytes.size()),
                Shown(reinterpret_cast<const uint8_t*>(field.bytes.data()), field.bytes.size()))
          << "at byte " << field.offset << (field.link ? " of the record linked at " + std::to_string(field.link) : "");
      for (size_t i = 0; i < field.bytes.size(); ++i) named[which][field.offset + i] = true;
    }
    for (size_t r = 0; r < records.size(); ++r) {
      const uint8_t* bytes = GetRecord(records[r]);
      for (int i = 1; i < kRecordSize; ++i)
        if (!named[r][static_cast<size_t>(i)]) {
          EXPECT_EQ(bytes[i], 0) << "byte " << i << " of record " << records[r];
        }
    }
  }
};

// One row of a round-trip table: the object written, the bytes its record
// must hold, and the object it must read back as (built from the defaults;
// without one it is the object written).
template <class T>
struct RoundTripCase {
  const char* name;
  std::function<void(T&)> build;
  std::vector<Bytes> record;
  std::function<void(T&)> readsBack{};
};

// Runs a table: `members` lists what is compared after the read.
template <class T>
void RunRoundTrips(const std::vector<RoundTripCase<T>>& cases, Members (*members)(const T&),
                   const std::function<void()>& before = [] {}) {
  for (const RoundTripCase<T>& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    before();
    T written;
    c.build(written);
    int index = KindRoundTrip::Write(written);
    KindRoundTrip::ExpectBytes(index, c.record);
    T expected;
    (c.readsBack ? c.readsBack : c.build)(expected);
    std::unique_ptr<T> read = KindRoundTrip::Read<T>(index);
    EXPECT_EQ(members(*read), members(expected));
  }
}

}  // namespace tarvex::test
