// Displacements, anchors and supports written through a row slot as the
// saver does, checked byte by byte, and loaded back as the loader does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "facade/element_data_translation.h"
#include "facade/element_data_records.h"
#include "facade/restraint_records.h"
#include "store/record_store.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
using TarvexPipeDb::DisplacementTable;

constexpr float kRigid = 1.0e10f;

// A preset blank field (7 spaces and a NUL) with `text` and its NUL written
// over it.
std::string PresetField(const char* text) {
  std::string field = std::string(7, ' ') + std::string(2, '\0');
  if (text) {
    std::string written = std::string(text) + '\0';
    field.replace(0, written.size(), written);
  }
  return field;
}

// One item saved in slot 0 of a row record of a fresh store, as the saver
// writes it, and loaded back into another inventory, as the loader reads it.
class SlotTrip {
 public:
  SlotTrip() {
    ResetState();
    row_ = AllocRecord();
    Put(row_, record_type::kPoint);
  }

  int Row() const { return row_; }
  CPipeExtraData* Saved() const { return saved_; }

  // Saves the item; returns its record.
  RecordView Save(std::unique_ptr<CPipeExtraData> item) {
    item->SetId(1);
    saved_ = item.get();
    EXPECT_TRUE(savedInventory_.AddObject(item.release()));
    CPipeRow row;
    row.SetExtraDataId(1, 1);
    WriteRowElementData(row, row_, savedInventory_);
    return At(At(row_).Word(row_links::kElementSlots[0]));
  }

  template <class Object>
  const Object* Load() {
    CPipeRow row;
    ElementDataLoad load{loadedInventory_};
    LoadRowElementData(At(row_), row, load);
    return dynamic_cast<const Object*>(
        loadedInventory_.GetObjectById(row.GetExtraDataId(1), TarvexPipeDb::PipeExtraData));
  }

 private:
  int row_ = 0;
  CPipeExtraData* saved_ = nullptr;
  CObjectInventory savedInventory_;
  CObjectInventory loadedInventory_;
};

// The one name record of the store, or 0 when there is none.
int NameRecord() {
  std::vector<int> names = RecordsOfType(name_record::kType);
  EXPECT_LE(names.size(), 1u);
  return names.empty() ? 0 : names[0];
}

void ExpectNameRecord(int index, const char* label) {
  ASSERT_NE(index, 0);
  std::string bytes(32, '\0');
  bytes.replace(0, strlen(label), label);
  ExpectRecordBytes(At(index), {ByteAt(0, name_record::kType), {name_record::kText, bytes}});
}

// The common bytes of a displacement or anchor record; the name link is split
// over bytes 1 and 17.
std::vector<BytesAt> TableKindBytes(RecordView record, int type, int owner, int name, const std::string& location) {
  std::vector<BytesAt> bytes = {ByteAt(0, type), ByteAt(1, name & 0xFF), WordAt(8, owner), {12, location},
                                ByteAt(17, name >> 8)};
  for (int link : displacement_record::kTableColumns) bytes.push_back(WordAt(link, record.Word(link)));
  return bytes;
}

// --- Displacement tables, shared by both kinds ---

struct TableEntry {
  int r;
  int c;
  float value;
  const char* text;
};

DisplacementTable TableOf(const std::vector<TableEntry>& entries) {
  DisplacementTable table;
  for (auto& row : table) row.fill(NoValue());
  for (const TableEntry& e : entries) table[static_cast<size_t>(e.r)][static_cast<size_t>(e.c)] = e.value;
  return table;
}

// Each column in its own continuation record, each value in its field.
void ExpectTableRecords(RecordView record, const std::vector<TableEntry>& entries) {
  std::vector<int> columns;
  for (int c = 0; c < 3; ++c) {
    int link = record.Word(displacement_record::kTableColumns[static_cast<size_t>(c)]);
    ASSERT_NE(link, 0) << "column " << c;
    columns.push_back(link);
    std::vector<BytesAt> expected = {ByteAt(0, continuation_record::kType)};
    for (int r = 0; r < kDisplacementTableRows; ++r) {
      const char* text = nullptr;
      for (const TableEntry& e : entries)
        if (e.r == r && e.c == c) text = e.text;
      expected.push_back({continuation_record::Field(r), PresetField(text)});
    }
    SCOPED_TRACE("column " + std::to_string(c));
    ExpectRecordBytes(At(link), expected);
  }
  EXPECT_TRUE(columns[0] != columns[1] && columns[1] != columns[2] && columns[0] != columns[2]);
}

std::vector<TableEntry> EveryValue() {
  std::vector<TableEntry> entries;
  static std::vector<std::string> texts;
  texts.clear();
  texts.reserve(18);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 3; ++c) {
      // Whole and half values whose texts are plain: 1, 1.5, 2, ...
      float value = static_cast<float>(r + 1) + 0.5f * static_cast<float>(c);
      texts.push_back(c == 1 ? std::to_string(r + 1) + ".5" : std::to_string(r + 1 + c / 2));
      entries.push_back({r, c, value, texts.back().c_str()});
    }
  return entries;
}

struct DisplacementCase {
  const char* name;
  const char* label;
  const char* location;
  std::string storedLocation;  // bytes 12-15
  const char* loadedLocation;
  std::vector<TableEntry> entries;
};

TEST(RestraintRoundTrip, Displacements) {
  const DisplacementCase cases[] = {
      {"one value", "D-1", "Near", "Near", "Near", {{2, 1, 0.25f, "0.25"}}},
      {"every value", "", "Farther", "Fart", "Fart", EveryValue()},
      {"signs, zero and exponents", "fifteen chars.x", "", std::string(4, '\0'), "",
       {{0, 0, -1.5f, "-1.5"}, {3, 0, 0.0f, "0"}, {5, 2, 1.0e-5f, "1e-005"}}},
  };
  for (const DisplacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    SlotTrip trip;
    auto displ = std::make_unique<CPipeDispl>();
    displ->SetLabel(c.label);
    displ->SetLocation(c.location);
    displ->SetDisplacements(TableOf(c.entries));
    RecordView record = trip.Save(std::move(displ));

    int name = NameRecord();
    std::vector<BytesAt> expected = TableKindBytes(record, displacement_record::kType, trip.Row(), name, c.storedLocation);
    for (int field : displacement_record::kRigidFields) expected.push_back(FieldAt(field, "Rigid"));
    ExpectRecordBytes(record, expected);
    ExpectTableRecords(record, c.entries);
    if (*c.label) ExpectNameRecord(name, c.label);

    const CPipeDispl* loaded = trip.Load<CPipeDispl>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetLabel(), c.label);
    EXPECT_STREQ(loaded->GetLocation(), c.loadedLocation);
    EXPECT_TRUE(SameBytes(loaded->GetDisplacements(), TableOf(c.entries)));
  }
}

struct AnchorCase {
  const char* name;
  int32_t flag;
  int flagWord;
  int32_t loadedFlag;
  std::array<float, 3> stiffness1;
  std::array<const char*, 3> texts1;
  std::array<float, 3> stiffness2;
  std::array<const char*, 3> texts2;
  std::vector<TableEntry> entries;
};

TEST(RestraintRoundTrip, Anchors) {
  const AnchorCase cases[] = {
      {"defaults", 0, 0, 0, {kRigid, kRigid, kRigid}, {"Rigid", "Rigid", "Rigid"},
       {kRigid, kRigid, kRigid}, {"Rigid", "Rigid", "Rigid"}, {}},
      {"flag 7, free and numbers", 7, 2, 1, {1.0f, 2.5f, kRigid}, {"Free", "2.5", "Rigid"},
       {kRigid, 1.0f, 1500.0f}, {"Rigid", "Free", "1500"}, {{1, 2, 3.75f, "3.75"}}},
      {"negative flag", -1, 2, 1, {0.0f, -4.0f, 1.0f}, {"0", "-4", "Free"},
       {1.0e-3f, 1234567.0f, 2.0f}, {"0.001", "1234567", "2"}, EveryValue()},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    SlotTrip trip;
    auto anchor = std::make_unique<CPipeAnchor>();
    anchor->SetLabel("A");
    anchor->SetAnchorFlag(c.flag);
    anchor->SetStiffness1(c.stiffness1);
    anchor->SetStiffness2(c.stiffness2);
    anchor->SetDisplacements(TableOf(c.entries));
    RecordView record = trip.Save(std::move(anchor));

    int name = NameRecord();
    std::vector<BytesAt> expected = TableKindBytes(record, anchor_record::kType, trip.Row(), name, "Near");
    expected.push_back(WordAt(element_data_record::kFlags, c.flagWord));
    for (size_t i = 0; i < 3; ++i) {
      expected.push_back(FieldAt(anchor_record::kStiffness1[i], c.texts1[i]));
      expected.push_back(FieldAt(anchor_record::kStiffness2[i], c.texts2[i]));
    }
    ExpectRecordBytes(record, expected);
    ExpectTableRecords(record, c.entries);
    ExpectNameRecord(name, "A");

    const CPipeAnchor* loaded = trip.Load<CPipeAnchor>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->GetLabel(), "A");
    EXPECT_STREQ(loaded->GetLocation(), "Near");
    EXPECT_EQ(loaded->GetAnchorFlag(), c.loadedFlag);
    EXPECT_TRUE(SameBytes(loaded->GetStiffness1(), c.stiffness1));
    EXPECT_TRUE(SameBytes(loaded->GetStiffness2(), c.stiffness2));
    EXPECT_TRUE(SameBytes(loaded->GetDisplacements(), TableOf(c.entries)));
  }
}

// --- Supports ---

// A support of `kind` whose every member differs from its default.
std::unique_ptr<CPipeSupport> FullSupport(int32_t kind) {
  auto support = std::make_unique<CPipeSupport>();
  support->SetLabel("S-7");
  support->SetKind(kind);
  support->SetLocation("Near");
  support->SetStiffness(2.5f);
  support->SetSupportValue1(1.5f);
  support->SetSupportValue2(7.0f);
  support->SetSupportValue3(0.5f);
  support->SetOnewayCode(2);
  support->SetLimitstopCode(-3);
  support->SetSupportValue4(0.25f);
  support->SetSupportValue5(0.125f);
  support->SetSupportVector({1.0f, -2.0f, 3.0f});
  support->SetDirection({3.0f, 0.0f, 4.0f});
  return support;
}

// What a kind keeps: the members that come back from its records.
enum Kept : unsigned {
  kStiffness = 1,
  kDirection = 2,
  kValue1 = 4,
  kVector = 8,
  kValue3 = 16,
  kValues4And5 = 32,
};

struct SupportCase {
  int32_t kind;
  int code;
  unsigned kept;
};

// Every support member, bit for bit.
void ExpectSameSupport(const CPipeSupport& loaded, const CPipeSupport& expected) {
  EXPECT_STREQ(loaded.GetLabel(), expected.GetLabel());
  EXPECT_EQ(loaded.GetKind(), expected.GetKind());
  EXPECT_STREQ(loaded.GetLocation(), expected.GetLocation());
  EXPECT_TRUE(SameBits(loaded.GetStiffness(), expected.GetStiffness())) << loaded.GetStiffness();
  EXPECT_TRUE(SameBits(loaded.GetSupportValue1(), expected.GetSupportValue1()));
  EXPECT_TRUE(SameBits(loaded.GetSupportValue2(), expected.GetSupportValue2()));
  EXPECT_TRUE(SameBits(loaded.GetSupportValue3(), expected.GetSupportValue3()));
  EXPECT_TRUE(SameBits(loaded.GetSupportValue4(), expected.GetSupportValue4()));
  EXPECT_TRUE(SameBits(loaded.GetSupportValue5(), expected.GetSupportValue5()));
  EXPECT_EQ(loaded.GetOnewayCode(), expected.GetOnewayCode());
  EXPECT_EQ(loaded.GetLimitstopCode(), expected.GetLimitstopCode());
  EXPECT_TRUE(SameBytes(loaded.GetSupportVector(), expected.GetSupportVector()));
  EXPECT_TRUE(SameBytes(loaded.GetDirection(), expected.GetDirection()));
}

TEST(RestraintRoundTrip, SupportsOfEveryKind) {
  using K = CPipeSupport::Kind;
  const SupportCase cases[] = {
      {K::Rigid, 1, kVector},
      {K::Snubber, 5, kStiffness | kDirection},
      {K::Spring, 2, kStiffness | kValue1},
      {K::Constant, 3, kValue1},
      {K::Undesigned, 4, kVector},
      {K::Guide, 6, kStiffness},
      {K::Linestop, 7, kStiffness},
      {K::Rotational, 8, kStiffness | kDirection},
      {K::Inclined, 9, kStiffness | kDirection | kValue1 | kVector},
      {K::Oneway, 10, kValue3},
      {K::Limitstop, 11, kStiffness | kDirection | kValue3 | kValues4And5},
      {K::Displacement, 12, kStiffness | kDirection | kValue1 | kVector | kValue3 | kValues4And5},
  };
  for (const SupportCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    SlotTrip trip;
    RecordView record = trip.Save(FullSupport(c.kind));
    bool limited = c.kind >= K::Oneway;
    bool vector = (c.kept & kVector) != 0;
    int code18 = c.kind == K::Oneway ? 2 : c.kind == K::Limitstop ? 0xFD : 4;

    int cont = record.Word(support_record::kContinuation);
    ASSERT_NE(cont, 0);
    std::vector<BytesAt> expected = {
        ByteAt(0, support_record::kType), WordAt(2, limited ? 8 : 0), WordAt(8, trip.Row()), {12, "Near"},
        ByteAt(17, c.code),  ByteAt(18, code18), ByteAt(19, ' '), FieldAt(21, "2.5"), FieldAt(30, "1.5"),
        FieldAt(48, "0.6"),  FieldAt(57, "0"), FieldAt(66, "0.8"), WordAt(78, cont)};
    if (vector) expected.push_back(FieldAt(39, "1"));
    ExpectRecordBytes(record, expected);

    int name = NameRecord();
    std::vector<BytesAt> continuation = {ByteAt(0, support_continuation_record::kType), WordAt(50, name)};
    if (limited)
      for (BytesAt field : {FieldAt(4, "0.5"), FieldAt(13, "0.25"), FieldAt(22, "0.125")}) continuation.push_back(field);
    if (vector)
      for (BytesAt field : {FieldAt(31, "-2"), FieldAt(40, "3")}) continuation.push_back(field);
    ExpectRecordBytes(At(cont), continuation);
    ExpectNameRecord(name, "S-7");

    // The saved object keeps its direction at unit length.
    auto* saved = static_cast<CPipeSupport*>(trip.Saved());
    EXPECT_TRUE(SameBytes(saved->GetDirection(), std::array<float, 3>{3.0f / 5.0f, 0.0f, 4.0f / 5.0f}));

    CPipeSupport expectedBack;
    expectedBack.SetLabel("S-7");
    expectedBack.SetKind(c.kind);
    if (c.kept & kStiffness) expectedBack.SetStiffness(2.5f);
    if (c.kept & kDirection) expectedBack.SetDirection(saved->GetDirection());
    if (c.kept & kValue1) expectedBack.SetSupportValue1(1.5f);
    if (c.kept & kVector) expectedBack.SetSupportVector({1.0f, -2.0f, 3.0f});
    if (c.kept & kValue3) expectedBack.SetSupportValue3(0.5f);
    if (c.kept & kValues4And5) {
      expectedBack.SetSupportValue4(0.25f);
      expectedBack.SetSupportValue5(0.125f);
    }
    if (c.kind == K::Oneway) expectedBack.SetOnewayCode(2);
    if (c.kind == K::Limitstop) expectedBack.SetLimitstopCode(-3);
    const CPipeSupport* loaded = trip.Load<CPipeSupport>();
    ASSERT_NE(loaded, nullptr);
    ExpectSameSupport(*loaded, expectedBack);
  }
}

TEST(RestraintRoundTrip, SupportsOfNoKnownKindAreBareRecordsWithoutName) {
  for (int32_t kind : {0, 13, -1}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    SlotTrip trip;
    std::unique_ptr<CPipeSupport> support = FullSupport(kind);
    support->SetLocation("Mid");
    RecordView record = trip.Save(std::move(support));
    ExpectRecordBytes(record, {ByteAt(0, support_record::kType), WordAt(8, trip.Row()), {12, "Mid"}});
    EXPECT_EQ(NameRecord(), 0);
    EXPECT_TRUE(RecordsOfType(support_continuation_record::kType).empty());

    CPipeSupport expectedBack;
    expectedBack.SetLocation("Mid");
    const CPipeSupport* loaded = trip.Load<CPipeSupport>();
    ASSERT_NE(loaded, nullptr);
    ExpectSameSupport(*loaded, expectedBack);
  }
}

TEST(RestraintRoundTrip, SupportStiffnessWordsAndLimits) {
  struct Case {
    int32_t kind;
    float stiffness;
    float value3;
    const char* text;
    int flagWord;
    float loadedStiffness;
  };
  using K = CPipeSupport::Kind;
  const Case cases[] = {
      {K::Spring, 1.0f, 0.0f, "Free", 0, 1.0f},
      {K::Spring, kRigid, 0.0f, "Rigid", 0, kRigid},
      {K::Oneway, 2.5f, 1.0e-7f, "2.5", 0, kRigid},  // value 3 too small for bit 3; stiffness not read
      {K::Limitstop, 2.5f, 2.0e-6f, "2.5", 8, 2.5f},
      {K::Guide, 2.5f, 5.0f, "2.5", 0, 2.5f},       // bit 3 only for kinds 10-12
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    SlotTrip trip;
    std::unique_ptr<CPipeSupport> support = FullSupport(c.kind);
    support->SetStiffness(c.stiffness);
    support->SetSupportValue3(c.value3);
    RecordView record = trip.Save(std::move(support));
    EXPECT_EQ(FieldBytes(record, support_record::kStiffness), Padded(c.text));
    EXPECT_EQ(record.Word(element_data_record::kFlags), c.flagWord);
    const CPipeSupport* loaded = trip.Load<CPipeSupport>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(SameBits(loaded->GetStiffness(), c.loadedStiffness));
  }
}

TEST(RestraintRoundTrip, AZeroDirectionStaysZero) {
  SlotTrip trip;
  std::unique_ptr<CPipeSupport> support = FullSupport(CPipeSupport::Snubber);
  support->SetDirection({0.0f, 0.0f, 0.0f});
  RecordView record = trip.Save(std::move(support));
  for (int field : support_record::kDirection) EXPECT_EQ(FieldBytes(record, field), Padded("0"));
  EXPECT_TRUE(SameBytes(static_cast<CPipeSupport*>(trip.Saved())->GetDirection(), std::array<float, 3>{}));
}

// --- Records written elsewhere ---

class RestraintRecordsRead : public ::testing::Test {
 protected:
  void SetUp() override {
    MakeStore(32);
    PutRow(1, 1, {2, 0, 0});
  }
  template <class Object>
  const Object* Load() {
    CPipeRow row;
    ElementDataLoad load{inventory_};
    LoadRowElementData(At(1), row, load);
    return dynamic_cast<const Object*>(inventory_.GetObjectById(row.GetExtraDataId(1), TarvexPipeDb::PipeExtraData));
  }
  CObjectInventory inventory_;
};

TEST_F(RestraintRecordsRead, ASupportWithoutContinuationKeepsThoseMembersAtDefaults) {
  RecordView record = PutElement(2, support_record::kType, 1);
  record.SetByte(support_record::kKindCode, 12);
  PutText(record, support_record::kStiffness, "rigid ");
  PutText(record, support_record::kVector0, "4");
  PutText(record, support_record::kDirection[2], "1");
  record.SetWord(support_record::kContinuation, 0);
  const CPipeSupport* loaded = Load<CPipeSupport>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetKind(), CPipeSupport::Displacement);
  EXPECT_EQ(loaded->GetStiffness(), kRigid);
  EXPECT_TRUE(SameBytes(loaded->GetSupportVector(), std::array<float, 3>{4.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(SameBytes(loaded->GetDirection(), std::array<float, 3>{0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(loaded->GetSupportValue3(), 0.0f);
  EXPECT_STREQ(loaded->GetLabel(), "");
}

TEST_F(RestraintRecordsRead, AnUnknownKindCodeReadsOnlyTheLocation) {
  RecordView record = PutElement(2, support_record::kType, 1);
  PutText(record, element_data_record::kLocation, "Far");
  record.SetByte(support_record::kKindCode, 13);
  PutText(record, support_record::kStiffness, "2.5");
  PutText(record, support_record::kValue1, "3");
  const CPipeSupport* loaded = Load<CPipeSupport>();
  ASSERT_NE(loaded, nullptr);
  CPipeSupport expected;
  expected.SetLocation("Far");
  ExpectSameSupport(*loaded, expected);
}

TEST_F(RestraintRecordsRead, AMissingTableColumnStaysWithoutValues) {
  RecordView record = PutElement(2, anchor_record::kType, 1);
  record.SetWord(element_data_record::kFlags, static_cast<int16_t>(0x7FFF));
  PutText(record, anchor_record::kStiffness1[0], "free");
  RecordView column = Put(3, continuation_record::kType);
  PutText(column, continuation_record::Field(4), "  -7.25");
  PutText(column, continuation_record::Field(5), "   ");
  record.SetWord(anchor_record::kTableColumns[0], 0);
  record.SetWord(anchor_record::kTableColumns[1], 3);
  record.SetWord(anchor_record::kTableColumns[2], 999);  // beyond the store
  const CPipeAnchor* loaded = Load<CPipeAnchor>();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetAnchorFlag(), 1);
  EXPECT_EQ(loaded->GetStiffness1()[0], 1.0f);
  EXPECT_EQ(loaded->GetStiffness1()[1], 0.0f) << "an empty stiffness field reads as 0";
  DisplacementTable expected;
  for (auto& row : expected) row.fill(NoValue());
  expected[4][1] = -7.25f;
  EXPECT_TRUE(SameBytes(loaded->GetDisplacements(), expected));
}

}  // namespace
