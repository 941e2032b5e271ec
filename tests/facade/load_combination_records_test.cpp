// Combination records as model files hold them, built byte by byte: the
// older layout, damaged counts, links and factor chains, and what a save
// leaves in the file as a reader of the file format alone finds it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>

#include "facade/load_combinations_model.h"
#include "store/record_store.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using namespace mask;
namespace mh = model_header;
namespace lc = load_combo_record;

// The combination record of a model file, read from the file's bytes with
// nothing but the file layout: version word 1, the ModelHeader from byte 4,
// the row count at byte 966, the records from byte 1504 + 2 x rows.
struct FileCombination {
  int type = -1;
  int flags = 0;
  int count = 0;
  std::vector<uint32_t> masks;
  std::vector<int> chains;
};

FileCombination ReadCombinationFromFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto word = [&file](size_t at) { return at + 1 < file.size() ? file[at] | file[at + 1] << 8 : -1; };
  FileCombination found;
  if (word(0) != 1 || word(2) != 960) return found;
  const int rows = word(966);
  const int index = word(4 + 690);
  const size_t record = 1504 + 2 * static_cast<size_t>(rows) + 80 * static_cast<size_t>(index - 1);
  if (index < 1 || record + 80 > file.size()) return found;
  found.type = file[record];
  found.count = file[record + 1];
  found.flags = word(record + 2);
  for (int i = 0; i < found.count && i < 12; ++i) {
    const size_t entry = record + 8 + 6 * static_cast<size_t>(i);
    found.masks.push_back(static_cast<uint32_t>(word(entry) | word(entry + 2) << 16));
    found.chains.push_back(word(entry + 4));
  }
  return found;
}

// A continuation record with the factor text `first` in its field 0, linked
// on to `next`.
void PutFactorRecord(int index, const char* first, int next) {
  RecordView record = Put(index, 42);
  record.SetWord(2, static_cast<int16_t>(next));
  record.SetText(4, 4, first);
}

class LoadCombinationRecords : public LoadCombinationModel {
 protected:
  static constexpr int kCombination = 10;

  // Three point rows at records 1 to 3 and a combination record at 10.
  void BuildRows() {
    MakeStore(32);
    for (int position = 1; position <= 3; ++position) PutPointRow(position, position);
  }
  RecordView PutCombination(int count, int16_t flags, std::initializer_list<uint32_t> masks) {
    RecordView record = Put(kCombination, lc::kRecordType);
    record.SetByte(lc::kCount, static_cast<uint8_t>(count));
    record.SetWord(lc::kFlags, flags);
    int i = 0;
    for (uint32_t m : masks) SetCaseMask(record, i++, m);
    SetHeaderWord(mh::kLoadComboRecord, kCombination);
    return record;
  }
  void OpenBuilt() {
    RebuildFreeList();
    const fs::path path = Path();
    WriteModel(path);
    db = CTarvexPipeDb();
    ASSERT_TRUE(db.OpenFile(path.c_str()));
  }
};

TEST_F(LoadCombinationRecords, AnOlderLayoutOpensWithItsCombinationsAndSavesInTheCurrentOne) {
  BuildRows();
  RecordView record = Put(kCombination, lc::kRecordType);  // a user table: no regenerate flag
  record.SetByte(older_load_combo_record::kCount, 2);
  WriteInt32(record.Bytes() + older_load_combo_record::CaseMask(0), kBase | kP1 | kT1);
  WriteInt32(record.Bytes() + older_load_combo_record::CaseMask(1), kBase | kP1);
  SetHeaderWord(mh::kLoadComboRecord, kCombination);
  OpenBuilt();

  CLoadBuff buffer{};
  ASSERT_EQ(db.GetLoadBuff(&buffer), 2);
  EXPECT_EQ(CellsOf(buffer, 0), "1.00|1.00|    |    |1.00|    |    |    ");
  EXPECT_EQ(CellsOf(buffer, 1), "1.00|1.00|    |    |    |    |    |    ");
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));

  const FileCombination saved = ReadCombinationFromFile(Path());
  EXPECT_EQ(saved.type, 61);
  EXPECT_EQ(saved.flags, lc::kCurrentLayoutFlag);
  EXPECT_EQ(saved.masks, (std::vector<uint32_t>{kBase | kP1 | kT1, kBase | kP1}));
  EXPECT_EQ(saved.chains, (std::vector<int>{0, 0}));
}

TEST_F(LoadCombinationRecords, AReaderOfTheFileFindsTheDefaultsASaveBuilt) {
  ASSERT_TRUE(db.NewFile());
  AddRows();
  AddLoad(1, 1, "L1", {300}, {10});
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  const FileCombination saved = ReadCombinationFromFile(Path());
  EXPECT_EQ(saved.type, 61);
  EXPECT_EQ(saved.flags, lc::kRegenerateFlag | lc::kCurrentLayoutFlag);
  EXPECT_EQ(saved.masks, (std::vector<uint32_t>{kBase | kP1 | kT1, kBase | kP1, kT1}));
}

TEST_F(LoadCombinationRecords, AWordNamingAnotherRecordTypeCountsAsNone) {
  BuildRows();
  PutPatterned(kCombination, 42);
  SetHeaderWord(mh::kLoadComboRecord, kCombination);
  const std::vector<uint8_t> other = RecordBytes(kCombination);
  OpenBuilt();
  EXPECT_EQ(Combo(), nullptr);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(RecordBytes(kCombination), other);
  EXPECT_NE(HeaderWord(mh::kLoadComboRecord), kCombination);
  EXPECT_EQ(ReadCombinationFromFile(Path()).masks, (std::vector<uint32_t>{kBase}));
}

TEST_F(LoadCombinationRecords, ACountAboveTwelveReadsAsTwelve) {
  BuildRows();
  PutCombination(200, lc::kCurrentLayoutFlag, {});
  for (int i = 0; i < 12; ++i) SetCaseMask(At(kCombination), i, kBase << (i % 7));
  OpenBuilt();
  ASSERT_NE(Combo(), nullptr);
  CLoadBuff buffer{};
  EXPECT_EQ(db.GetLoadBuff(&buffer), 12);
  EXPECT_EQ(At(kCombination).Byte(lc::kCount), 12);
  EXPECT_EQ(StoredMasks().size(), 12u);
}

// Time history is present when the time-history settings (the record that
// ModelHeader word 894 names) name a history function in any of their three
// name fields, at bytes 13, 31 and 49.
TEST_F(LoadCombinationRecords, NamedTimeHistorySettingsAddTheTimeHistoryCase) {
  for (int field : {-1, 13, 31, 49}) {
    SCOPED_TRACE(field);
    BuildRows();
    PutCombination(0, lc::kRegenerateFlag | lc::kCurrentLayoutFlag, {});
    RecordView settings = Put(11, 42);
    for (int at : {13, 31, 49}) settings.SetText(at, 9, "        ");
    if (field > 0) settings.SetText(field, 9, "QUAKE");
    SetHeaderWord(894, 11);
    OpenBuilt();
    EXPECT_EQ(StoredMasks(), field > 0 ? std::vector<uint32_t>{kHistory} : std::vector<uint32_t>{kBase});
    EXPECT_EQ(HeaderWord(mh::kTimeHistoryPresent), field > 0 ? 1 : 0);
  }
}

// A factor chain that cannot be written through as it is: the entry gets
// four fresh records and the records of the old chain stay as they were.
struct DamagedChain {
  const char* name;
  std::function<void()> build;      // records 11 .. 14 and the entries' chain words
  std::vector<int> untouched;       // records that must keep their bytes
  int entry;                        // the entry whose chain is damaged
};

void PrintTo(const DamagedChain& c, std::ostream* out) { *out << c.name; }

class DamagedFactorChains : public LoadCombinationRecords, public ::testing::WithParamInterface<DamagedChain> {};

void ChainWord(int entry, int head) { At(10).SetWord(lc::FactorChain(entry), static_cast<int16_t>(head)); }

const DamagedChain kDamagedChains[] = {
    {"Short",
     [] {
       PutFactorRecord(11, "2.0", 12);
       PutFactorRecord(12, "", 0);
       ChainWord(0, 11);
     },
     {11, 12},
     0},
    {"RunningThroughAnotherType",
     [] {
       PutFactorRecord(11, "2.0", 12);
       PutPatterned(12, 44).SetWord(2, 13);
       PutFactorRecord(13, "", 14);
       PutFactorRecord(14, "", 0);
       ChainWord(0, 11);
     },
     {11, 12, 13, 14},
     0},
    {"Looping",
     [] {
       PutFactorRecord(11, "2.0", 12);
       PutFactorRecord(12, "", 11);
       ChainWord(0, 11);
     },
     {11, 12},
     0},
    {"SharedWithTheEntryBefore",
     [] {
       for (int index = 11; index <= 14; ++index)
         PutFactorRecord(index, index == 11 ? "2.0" : "", index < 14 ? index + 1 : 0);
       ChainWord(0, 11);
       ChainWord(1, 11);
     },
     {},
     1},
};

TEST_P(DamagedFactorChains, AreReplacedNeverWrittenThrough) {
  const DamagedChain& c = GetParam();
  BuildRows();
  PutCombination(2, lc::kCurrentLayoutFlag, {kBase, kBase});
  c.build();
  OpenBuilt();
  std::map<int, std::vector<uint8_t>> before;
  for (int index : c.untouched) before[index] = RecordBytes(index);

  CLoadBuff buffer{};
  ASSERT_EQ(db.GetLoadBuff(&buffer), 2);
  EXPECT_STREQ(buffer.factorCells[c.entry][0], "2.0") << "the chain's first text is read";
  std::memcpy(buffer.factorCells[0][31], "0.1", 4);
  std::memcpy(buffer.factorCells[1][31], "0.2", 4);
  db.SetLoadBuff(&buffer);

  for (const auto& [index, bytes] : before) EXPECT_EQ(RecordBytes(index), bytes) << "record " << index;
  if (c.entry == 1) {
    EXPECT_EQ(At(kCombination).Word(lc::FactorChain(0)), 11) << "the first entry keeps its own chain";
  }
  std::set<int> chainRecords;
  for (int entry = 0; entry < 2; ++entry) {
    int index = At(kCombination).Word(lc::FactorChain(entry));
    for (int n = 0; n < 4; ++n) {
      ASSERT_EQ(TypeAt(index), 42) << "entry " << entry << " record " << n;
      EXPECT_TRUE(chainRecords.insert(index).second) << "record " << index << " serves twice";
      index = At(index).Word(2);
    }
  }
  CLoadBuff again{};
  db.GetLoadBuff(&again);
  EXPECT_STREQ(again.factorCells[0][31], "0.1");
  EXPECT_STREQ(again.factorCells[1][31], "0.2");
  EXPECT_STREQ(again.factorCells[c.entry][0], "2.0");
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFactorChains, ::testing::ValuesIn(kDamagedChains),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex::test
