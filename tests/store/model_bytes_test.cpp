// The reader and the writer on bytes held in memory: a model file's bytes
// read as the file itself does, whatever they hold and whatever the answer
// to the question, and the writer's bytes are the file it writes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "store/model_file.h"
#include "store/model_file_fixture.h"
#include "store/prompt_answers.h"
#include "store/record_store.h"
#include "store/time_stamps.h"
#include "support/store_snapshot.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace mh = model_header;

struct BytesCase {
  const char* what;
  std::function<std::vector<uint8_t>()> bytes;
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.what; }

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

const BytesCase kCases[] = {
    {"a version-1 file", [] { return Version1File{SmallModel(2, 3)}.Bytes(); }},
    {"the older layout", [] { return OlderLayoutBytes(SmallModel(2, 4)); }},
    {"a file ending inside a block",
     [] {
       const std::vector<uint8_t> bytes = Version1File{SmallModel(3, 2)}.Bytes();
       return Cut(bytes, bytes.size() - 700);
     }},
    {"a file ending inside the ModelHeader", [] { return Cut(Version1File{SmallModel(1, 1)}.Bytes(), 500); }},
    {"an older file ending inside its row index", [] { return Cut(OlderLayoutBytes(SmallModel(1, 2)), 1500); }},
    {"a length word beyond its block",
     [] {
       Version1File file{SmallModel(1, 1)};
       file.auxiliaryLength = 1000;
       return file.Bytes();
     }},
    {"more blocks counted than held",
     [] {
       Version1File file{SmallModel(1, 1)};
       file.content.SetHeaderWord(mh::kBlockCount, 4);
       file.content.SetHeaderWord(mh::kRecordCount, 64);
       return file.Bytes();
     }},
    {"a first word only", [] { return std::vector<uint8_t>{1, 0}; }},
    {"no byte", [] { return std::vector<uint8_t>{}; }},
};

// What a read leaves, the clock's stamps left out.
struct ReadOutcome {
  bool taken;
  int asked;
  StoreSnapshot store;
  bool operator==(const ReadOutcome& other) const {
    return taken == other.taken && asked == other.asked && store == other.store;
  }
};

class ModelBytes : public ::testing::TestWithParam<BytesCase> {
 protected:
  void SetUp() override { bytes_ = GetParam().bytes(); }
  void TearDown() override { ResetState(); }

  // A model of one block in hand, then `read` with the prompt answering
  // `answer`.
  static ReadOutcome Outcome(bool answer, const std::function<bool()>& read) {
    ResetState();
    InstallModel(SmallModel(1, 1));
    PromptAnswers prompt({answer});
    ReadOutcome outcome{read(), prompt.Count(), {}};
    for (int field : {mh::kLastOpenedDate, mh::kLastStampTime})
      std::fill_n(State().header.modelHeader.begin() + field, kStampTextSize, 0);
    outcome.store = StoreSnapshot::Take();
    return outcome;
  }

  TempFolder folder_;
  std::vector<uint8_t> bytes_;
};

TEST_P(ModelBytes, ReadAsTheFileIsReadWhateverTheAnswer) {
  const std::string base = (folder_ / "model").string();
  for (bool answer : {true, false}) {
    SCOPED_TRACE(answer ? "Yes" : "No");
    WriteAll(folder_ / "model.dbs", bytes_);  // as given: a read stamps the file
    const ReadOutcome file = Outcome(answer, [&] { return ReadModelFile(base); });
    const std::string basePathAfterFile = State().modelBasePath;
    const ReadOutcome memory = Outcome(answer, [&] { return ReadModelBytes(bytes_, "model"); });
    EXPECT_EQ(memory, file);
    EXPECT_EQ(State().modelBasePath, memory.taken ? "" : basePathAfterFile) << "a model without a file";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelBytes, ::testing::ValuesIn(kCases), CaseName());

class ModelBytesWriter : public ::testing::Test {
 protected:
  void SetUp() override { ResetState(); }
  void TearDown() override { ResetState(); }
  TempFolder folder_;
};

TEST_F(ModelBytesWriter, WritesTheBytesOfTheSavedFile) {
  InstallModel(SmallModel(3, 5));
  ASSERT_TRUE(WriteModelFile((folder_ / "saved.dbs").string(), true, false));
  std::vector<uint8_t> bytes = {1, 2, 3};
  ASSERT_TRUE(WriteModelBytes(bytes));
  EXPECT_EQ(bytes, ReadAll(folder_ / "saved.dbs"));
}

TEST_F(ModelBytesWriter, AStoreThatCannotBeWrittenGivesNoBytes) {
  InstallModel(SmallModel(1, 1));
  WriteWord(State().header.modelHeader.data() + mh::kBlockCount, 2);  // a block the table does not hold
  std::vector<uint8_t> bytes = {1, 2, 3};
  EXPECT_FALSE(WriteModelBytes(bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
