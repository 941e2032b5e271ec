#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "store/model_file.h"
#include "store/model_file_layout.h"
#include "store/record_store.h"
#include "store/time_stamps.h"
#include "store/model_file_fixture.h"
#include "store/prompt_answers.h"
#include "tarvexpipedb/pipe_units.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace v1 = version1_layout;
namespace mh = model_header;

class ModelFileReader : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }

  std::string Base(const std::string& name) const { return (folder_ / name).string(); }

  // Writes `bytes` as the model file `name` and reads it.
  bool Open(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteAll(folder_ / (name + ".dbs"), bytes);
    return ReadModelFile(Base(name));
  }

  // The model in hand matches `m` in every header block and record.
  static void ExpectModelInHand(ModelContent& m) {
    const HeaderBlocks& h = State().header;
    EXPECT_EQ(h.rowIndexHeader, m.header.rowIndexHeader);
    EXPECT_EQ(h.rowIndexTable, m.header.rowIndexTable);
    EXPECT_EQ(h.auxiliaryBlock, m.header.auxiliaryBlock);
    EXPECT_EQ(ReadWord(h.modelHeader.data() + mh::kBlockCount), static_cast<int>(m.blocks.size()));
    for (size_t b = 0; b < m.blocks.size(); ++b) {
      ASSERT_TRUE(State().blocks[b + 1]) << "block " << b + 1;
      EXPECT_EQ(*State().blocks[b + 1], m.blocks[b]) << "block " << b + 1;
    }
    EXPECT_FALSE(State().blocks[m.blocks.size() + 1]);
  }

  TempFolder folder_;
  PromptAnswers prompt_{{}};
};

TEST_F(ModelFileReader, ReadsWhatTheWriterWrote) {
  ModelContent model = SmallModel(3, 5);
  InstallModel(model);
  ASSERT_TRUE(WriteModelFile(Base("round.dbs"), true, false));
  HeaderBlocks written = State().header;
  ResetState();

  ASSERT_TRUE(ReadModelFile(Base("round")));
  EXPECT_EQ(prompt_.Count(), 0);
  model.header = written;
  ExpectModelInHand(model);
  EXPECT_EQ(State().modelName, Base("round"));
  EXPECT_EQ(State().modelBasePath, Base("round"));
}

TEST_F(ModelFileReader, ReadsTheOlderLayoutWithoutAsking) {
  ModelContent model = SmallModel(2, 4);
  model.header.auxiliaryBlock[7] = 0x5A;
  WriteAll(folder_ / "older.dbs", OlderLayoutBytes(model));
  ASSERT_NE(ReadWord(OlderLayoutBytes(model).data()), 1) << "the version text comes first";

  ASSERT_TRUE(ReadModelFile(Base("older")));
  EXPECT_EQ(prompt_.Count(), 0);
  ExpectModelInHand(model);
}

TEST_F(ModelFileReader, OlderLayoutReadsTheFirstThousandRowEntriesOnly) {
  ModelContent model = SmallModel(1, 0);
  model.SetRowCount(3);
  model.header.rowIndexTable[999] = 12;
  model.header.rowIndexTable[1000] = 13;
  WriteAll(folder_ / "older.dbs", OlderLayoutBytes(model));
  InstallModel(SmallModel(1, 0));
  State().header.rowIndexTable.fill(77);
  ASSERT_TRUE(ReadModelFile(Base("older")));
  EXPECT_EQ(State().header.rowIndexTable[999], 12);
  EXPECT_EQ(State().header.rowIndexTable[1000], 0) << "entries past the older table are cleared";
}

TEST_F(ModelFileReader, TrailingSpacesOfTheNameAreCut) {
  WriteAll(folder_ / "spaced.dbs", Version1File{SmallModel(1, 1)}.Bytes());
  EXPECT_TRUE(ReadModelFile(Base("spaced") + "   "));
  EXPECT_EQ(State().modelName, Base("spaced") + "   ") << "the name is kept as given";
  EXPECT_EQ(prompt_.Count(), 0);
}

TEST_F(ModelFileReader, FindsAnUpperCaseModelFromALowerCaseName) {
  WriteAll(folder_ / "PIPE.DBS", Version1File{SmallModel(1, 2)}.Bytes());
  ASSERT_TRUE(ReadModelFile(Base("pipe")));
  EXPECT_EQ(prompt_.Count(), 0);
  EXPECT_EQ(State().modelBasePath, Base("PIPE"));
  std::vector<uint8_t> bytes = ReadAll(folder_ / "PIPE.DBS");
  EXPECT_EQ(0, std::memcmp(bytes.data() + v1::kModelHeader + mh::kModelName, "PIPE\0\0\0\0", 8));
}

TEST_F(ModelFileReader, OpeningStampsTheFileOnDisk) {
  struct Case {
    const char* layout;
    std::vector<uint8_t> bytes;
    int headerAt;
  } cases[] = {
      {"version 1", Version1File{SmallModel(1, 1)}.Bytes(), v1::kModelHeader},
      {"older", OlderLayoutBytes(SmallModel(1, 1)), older_layout::kModelHeader},
  };
  for (const Case& c : cases) {
    WriteAll(folder_ / "stamped.dbs", c.bytes);
    char dateBefore[kStampTextSize];
    DateStamp(dateBefore);
    ASSERT_TRUE(ReadModelFile(Base("stamped"))) << c.layout;
    char dateAfter[kStampTextSize];
    DateStamp(dateAfter);

    std::vector<uint8_t> bytes = ReadAll(folder_ / "stamped.dbs");
    ASSERT_EQ(bytes.size(), c.bytes.size()) << c.layout;
    const char* date = reinterpret_cast<const char*>(bytes.data() + c.headerAt + mh::kLastOpenedDate);
    EXPECT_TRUE(std::strcmp(date, dateBefore) == 0 || std::strcmp(date, dateAfter) == 0) << c.layout << ": " << date;
    EXPECT_EQ(0, std::memcmp(bytes.data() + c.headerAt + mh::kLastStampTime, State().lastTimeStamp, kStampTextSize))
        << c.layout;
    EXPECT_EQ(0, std::memcmp(bytes.data() + c.headerAt + mh::kModelName, "stamped\0", 8)) << c.layout;
    EXPECT_EQ(0, std::memcmp(State().header.modelHeader.data(), bytes.data() + c.headerAt, kModelHeaderSize))
        << c.layout << ": the file holds the header in hand";
    // Everything but the stamped fields is as it was.
    for (int k : {mh::kModelName, mh::kLastOpenedDate, mh::kLastStampTime})
      std::memcpy(bytes.data() + c.headerAt + k, c.bytes.data() + c.headerAt + k, k == mh::kModelName ? 8 : 12);
    EXPECT_EQ(bytes, c.bytes) << c.layout;
  }
}

TEST_F(ModelFileReader, ChangeCountIsSetBackToTheSavedOne) {
  ModelContent model = SmallModel(1, 1);
  model.SetHeaderWord(mh::kChangeCount, 9);
  model.SetHeaderWord(mh::kSavedChangeCount, 5);
  ASSERT_TRUE(Open("counts", Version1File{model}.Bytes()));
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kChangeCount), 5);
}

TEST_F(ModelFileReader, AuxiliaryFloat414ReadingZeroBecomes100) {
  struct Case {
    const char* layout;
    bool older;
    float stored;
    float expected;
  } cases[] = {
      {"version 1", false, 0.0f, 100.0f},
      {"older", true, 0.0f, 100.0f},
      {"version 1", false, 250.0f, 250.0f},
  };
  for (const Case& c : cases) {
    ModelContent model = SmallModel(1, 1);
    WriteFloat(model.header.auxiliaryBlock.data() + auxiliary_block::kFloat414, c.stored);
    ASSERT_TRUE(Open("aux", c.older ? OlderLayoutBytes(model) : Version1File{model}.Bytes())) << c.layout;
    EXPECT_EQ(ReadFloat(State().header.auxiliaryBlock.data() + auxiliary_block::kFloat414), c.expected) << c.layout;
  }
}

TEST_F(ModelFileReader, AFileThatCannotBeReadCompletelyAsksWithTheExactText) {
  std::vector<uint8_t> bytes = Version1File{SmallModel(2, 1)}.Bytes();
  bytes.resize(bytes.size() - 100);
  WriteAll(folder_ / "cut.dbs", bytes);

  PromptAnswers yes({true});
  EXPECT_TRUE(ReadModelFile(Base("cut")));
  ASSERT_EQ(yes.Count(), 1);
  EXPECT_EQ(yes.Caption(), "Tubrix");
  EXPECT_EQ(yes.Message(),
            "Some of the data in the DBS file was not readable.  Would you like to attempt to open the file anyway?");

  PromptAnswers no({false});
  EXPECT_FALSE(ReadModelFile(Base("cut")));
  EXPECT_EQ(no.Count(), 1);
}

TEST_F(ModelFileReader, YesTakesWhatWasReadWithUnreadBlocksZeroFilled) {
  ModelContent model = SmallModel(3, 2);
  std::vector<uint8_t> bytes = Version1File{model}.Bytes();
  bytes.resize(bytes.size() - kBlockSize - 40);  // block 2 is cut short, block 3 missing
  WriteAll(folder_ / "cut.dbs", bytes);

  PromptAnswers yes({true});
  ASSERT_TRUE(ReadModelFile(Base("cut")));
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + mh::kBlockCount), 3);
  EXPECT_EQ(*State().blocks[1], model.blocks[0]);
  RecordBlock zero{};
  EXPECT_EQ(*State().blocks[2], zero);
  EXPECT_EQ(*State().blocks[3], zero);
  EXPECT_EQ(State().header.rowIndexTable, model.header.rowIndexTable);
}

TEST_F(ModelFileReader, AMissingFileAsksAndKeepsTheStore) {
  InstallModel(SmallModel(1, 1));
  PromptAnswers yes({true});
  EXPECT_TRUE(ReadModelFile(Base("absent")));
  EXPECT_EQ(yes.Count(), 1);
  ASSERT_TRUE(State().blocks[1]);
  EXPECT_EQ(State().modelName, Base("absent"));
}

// A file without the marks of either layout is no model file: refused at
// once, without the question, the model in hand and the file as they were.
TEST_F(ModelFileReader, AFileWithoutTheMarksOfALayoutIsNoModelFile) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"zeros", std::vector<uint8_t>(v1::FileSize(1, 1), 0)},
      {"a text", {'{', '"', 'f', 'o', 'r', 'm', 'a', 't', '"', ':', ' ', '1', '}'}},
      {"a version text without its NUL", std::vector<uint8_t>(4000, '1')},
  };
  for (const Case& c : cases) {
    InstallModel(SmallModel(2, 1));
    WriteAll(folder_ / "other.dbs", c.bytes);
    PromptAnswers yes({true});
    errno = 0;
    EXPECT_FALSE(ReadModelFile(Base("other"))) << c.what;
    EXPECT_EQ(errno, EINVAL) << c.what;
    EXPECT_EQ(yes.Count(), 0) << c.what;
    EXPECT_EQ(State().lastOpenProblem, (folder_ / "other.dbs").string() + " is not a model file") << c.what;
    EXPECT_TRUE(State().blocks[2]) << c.what << ": the model in hand stays";
    EXPECT_EQ(ReadAll(folder_ / "other.dbs"), c.bytes) << c.what;
  }
}

// Everything opening changes comes back when the answer is No.
TEST_F(ModelFileReader, ADeclinedReadLeavesTheModelInHandAsItWas) {
  ModelContent first = SmallModel(2, 3);
  ASSERT_TRUE(Open("first", Version1File{first}.Bytes()));
  ModelState& s = State();
  const HeaderBlocks header = s.header;
  const RecordBlock block1 = *s.blocks[1];
  const std::string name = s.modelName;
  const std::string basePath = s.modelBasePath;
  const UNITS* input = s.inputUnits;
  const UNITS* output = s.outputUnits;
  char lastStamp[sizeof s.lastTimeStamp];
  std::memcpy(lastStamp, s.lastTimeStamp, sizeof lastStamp);

  // A second model in other units whose record blocks are cut off.
  ModelContent second = SmallModel(4, 1);
  second.SetHeaderWord(mh::kInputUnits, 2);
  second.SetHeaderWord(mh::kOutputUnits, 3);
  std::vector<uint8_t> bytes = Version1File{second}.Bytes();
  bytes.resize(bytes.size() - 2 * kBlockSize);
  WriteAll(folder_ / "second.dbs", bytes);

  PromptAnswers no({false});
  EXPECT_FALSE(ReadModelFile(Base("second")));
  EXPECT_EQ(no.Count(), 1);
  EXPECT_EQ(s.header.modelHeader, header.modelHeader);
  EXPECT_EQ(s.header.rowIndexHeader, header.rowIndexHeader);
  EXPECT_EQ(s.header.rowIndexTable, header.rowIndexTable);
  EXPECT_EQ(s.header.auxiliaryBlock, header.auxiliaryBlock);
  ASSERT_TRUE(s.blocks[1]);
  EXPECT_EQ(*s.blocks[1], block1);
  EXPECT_TRUE(s.blocks[2]);
  EXPECT_FALSE(s.blocks[3]);
  EXPECT_EQ(s.modelName, name);
  EXPECT_EQ(s.modelBasePath, basePath);
  EXPECT_EQ(s.inputUnits, input);
  EXPECT_EQ(s.outputUnits, output);
  EXPECT_EQ(0, std::memcmp(s.lastTimeStamp, lastStamp, sizeof lastStamp));
  EXPECT_NE(GetRecord(32), nullptr);
}

TEST_F(ModelFileReader, SelectsTheUnitTablesOfTheModel) {
  ModelContent model = SmallModel(1, 1);
  model.SetHeaderWord(mh::kInputUnits, 2);
  model.SetHeaderWord(mh::kOutputUnits, 3);
  ASSERT_TRUE(Open("units", Version1File{model}.Bytes()));
  const UNITS* metric = State().inputUnits;
  const UNITS* si = State().outputUnits;
  ASSERT_NE(metric, nullptr);
  ASSERT_NE(si, nullptr);
  EXPECT_NE(metric, si);

  model.SetHeaderWord(mh::kInputUnits, 3);
  model.SetHeaderWord(mh::kOutputUnits, 2);
  ASSERT_TRUE(Open("units", Version1File{model}.Bytes()));
  EXPECT_EQ(State().inputUnits, si);
  EXPECT_EQ(State().outputUnits, metric);
}

// The custom system is filled from the units file beside the model, by the
// stand-in of the configuration library.
class CustomUnitsOnRead : public ModelFileReader {
 protected:
  void SetUp() override {
    ModelFileReader::SetUp();
    std::string text;
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) text += std::to_string(i) + " \"c" + std::to_string(i) + "\" 2\n";
    tarvex::testing::WriteFile(folder_ / "custom.units", text);
    model_ = SmallModel(1, 1);
    model_.SetHeaderWord(mh::kInputUnits, 4);
  }
  void TearDown() override { ResetState(); }
  static const char* CustomLabel() {
    return CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::Custom)->entries[0].label;
  }
  ModelContent model_;
};

TEST_F(CustomUnitsOnRead, AModelInCustomUnitsLoadsThemForItsPath) {
  ASSERT_TRUE(Open("custom", Version1File{model_}.Bytes()));
  EXPECT_STREQ(CustomLabel(), "c0");
  EXPECT_EQ(State().inputUnits, CPipeGlobalUnits::GetSingleton().GetGlobalUnits(TarvexPipeDb::Custom));
}

TEST_F(CustomUnitsOnRead, ADeclinedReadLoadsNone) {
  std::string before = CustomLabel();
  const UNITS* input = State().inputUnits;
  std::vector<uint8_t> bytes = Version1File{model_}.Bytes();
  bytes.resize(bytes.size() - 1);
  PromptAnswers no({false});
  EXPECT_FALSE(Open("custom", bytes));
  EXPECT_EQ(CustomLabel(), before);
  EXPECT_EQ(State().inputUnits, input);
}

}  // namespace
