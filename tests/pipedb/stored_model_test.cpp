// The stored view of a model file: what the store's reader finds in a
// damaged file, in the words pipedb shows, and what the view keeps of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model_file_builder.h"
#include "stored/stored_model.h"

namespace pipedb::test {
namespace {

namespace mh = tarvex::model_header;
using ::testing::ElementsAreArray;

// Two blocks of free records and one row.
ModelFileBuilder TwoBlocks() {
  ModelFileBuilder model;
  model.AddBlock().AddBlock();
  model.Put(1, 1);
  model.Word(mh::kFreeListHead, 2);
  model.AddRow(1);
  return model;
}

std::vector<uint8_t> Bytes(const std::string& file) { return {file.begin(), file.end()}; }

std::string Cut(const std::string& file, size_t size) { return file.substr(0, size); }

std::string WithWord(std::string file, size_t at, int16_t value) {
  tarvex::WriteWord(reinterpret_cast<uint8_t*>(file.data()) + at, value);
  return file;
}

TEST(StoredModel, EachProblemOfTheReaderInTheToolsWords) {
  namespace v1 = tarvex::version1_layout;
  namespace older = tarvex::older_layout;
  const std::string sound = TwoBlocks().Version1();
  const std::string soundOlder = TwoBlocks().Older();
  const size_t rowIndexTable = v1::kRowIndexTable;  // one row: entries 0 and 1
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::string> problems;
    bool headerRead;
    int recordsRead;
    size_t rowIndexEntries;
  };
  const Case cases[] = {
      {"sound", sound, {}, true, 32, 2},
      {"sound, older layout", soundOlder, {}, true, 32, static_cast<size_t>(older::kRowIndexTableEntries)},
      {"empty", "", {"the file is too short to hold a layout version"}, false, 0, 0},
      {"only the version", Cut(sound, 2), {"the file ends before the length of the ModelHeader"}, false, 0, 0},
      {"header length",
       WithWord(sound, v1::kModelHeaderLength, 30000),
       {"the ModelHeader length 30000 is larger than its block (960 bytes)"},
       false,
       0,
       0},
      {"inside the header", Cut(sound, 100), {"the file ends inside the ModelHeader"}, false, 0, 0},
      {"after the header",
       Cut(sound, v1::kRowIndexHeaderLength),
       {"the file ends before the length of the RowIndexHeader"},
       true,
       0,
       0},
      {"inside the table", Cut(sound, rowIndexTable + 1), {"the file ends inside the RowIndexTable"}, true, 0, 0},
      {"row count",
       WithWord(sound, v1::kRowIndexHeader + tarvex::row_index_header::kRowCount, -1),
       {"the row count -1 is outside 0 .. 9999"},
       true,
       32,
       2},
      {"block count",
       TwoBlocks().Word(mh::kBlockCount, 3000).Version1(),
       {"the block count 3000 is outside 0 .. 2000", "the record count 32 is not 16 times the block count 3000",
        "the file holds 2 of its 3000 record blocks"},
       true,
       32,
       2},
      {"free-list head",
       TwoBlocks().Word(mh::kFreeListHead, 999).Version1(),
       {"the free-list head 999 is outside the store"},
       true,
       32,
       2},
      {"inside the records", Cut(sound, sound.size() - 1), {"the file holds 1 of its 2 record blocks"}, true, 16, 2},
      {"older, inside the header",
       Cut(soundOlder, 500),
       {"the file ends before the end of the ModelHeader"},
       false,
       0,
       0},
      {"older, inside the row index",
       Cut(soundOlder, older::kRowIndex + 100),
       {"the file ends before the end of the RowIndexHeader and RowIndexTable"},
       true,
       0,
       0},
      {"older, inside the auxiliary block",
       Cut(soundOlder, older::kAuxiliaryBlock + 1),
       {"the file ends before the end of the AuxiliaryBlock"},
       true,
       0,
       static_cast<size_t>(older::kRowIndexTableEntries)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StoredModel model = ParseStoredModel(Bytes(c.file));
    EXPECT_THAT(model.problems, ElementsAreArray(c.problems));
    EXPECT_EQ(model.headerRead, c.headerRead);
    EXPECT_EQ(model.RecordsRead(), c.recordsRead);
    EXPECT_EQ(model.rowIndexTable.size(), c.rowIndexEntries);
    EXPECT_EQ(model.fileSize, c.file.size());
  }
}

// A block that was not read whole is not shown in part: its bytes stay zero
// in the view, as they were never stored.
TEST(StoredModel, ABlockNotReadWholeShowsNothingOfIt) {
  const std::string file = TwoBlocks().Text(mh::kProjectText1, "Cooling water").Version1();
  const StoredModel cut = ParseStoredModel(Bytes(Cut(file, 200)));
  EXPECT_EQ(cut.HeaderText(mh::kProjectText1, 20), "");
  const StoredModel whole = ParseStoredModel(Bytes(file));
  EXPECT_EQ(whole.HeaderText(mh::kProjectText1, 20), "Cooling water");
}

}  // namespace
}  // namespace pipedb::test
