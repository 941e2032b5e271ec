// The generated models of the open-and-save benchmark, saved, opened and
// saved again as the benchmark does: the bytes of the second save stay
// those that the save wrote when these digests were taken, so that work on
// the speed of opening and saving cannot change what a save writes. The
// ModelHeader is left out: it holds the times of the open and the save.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "store/model_file_layout.h"
#include "store/model_state.h"
#include "support/bend_run_model.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace tarvex::test {
namespace {

using bench_model::Mix;
using testing::TempFolder;

struct BytesCase {
  const char* name;
  int rows;
  Mix mix;
  uint64_t digest;  // of the second save, after its ModelHeader
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

// FNV-1a, 64 bits.
uint64_t Digest(std::string_view bytes) {
  uint64_t hash = 1469598103934665603ull;
  for (char c : bytes) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return hash;
}

class BenchmarkModelBytes : public ::testing::TestWithParam<BytesCase> {
 protected:
  void TearDown() override { ResetState(); }
};

TEST_P(BenchmarkModelBytes, SecondSaveWritesTheRecordedBytes) {
  const BytesCase& c = GetParam();
  TempFolder folder;
  const std::string model = (folder / "model.dbs").string();
  const std::string saved = (folder / "saved.dbs").string();
  ResetState();
  {
    CTarvexPipeDb db;
    db.NewFile();
    bench_model::AddBendRunModel(*db.GetAllPipeObjects(), c.rows, c.mix);
    ASSERT_TRUE(db.SaveFile(model.c_str(), false));
    db.Exit();
  }
  ResetState();
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.OpenFile(model.c_str()));
    ASSERT_TRUE(db.SaveFile(saved.c_str(), false));
    db.Exit();
  }
  const std::string bytes = testing::ReadFile(saved);
  constexpr size_t kAfterModelHeader = version1_layout::kRowIndexHeaderLength;
  ASSERT_GT(bytes.size(), kAfterModelHeader);
  EXPECT_EQ(Digest(std::string_view(bytes).substr(kAfterModelHeader)), c.digest);
}

INSTANTIATE_TEST_SUITE_P(Models, BenchmarkModelBytes,
                         ::testing::Values(BytesCase{"the benchmark model of 1,000 rows", 1000, Mix::kBendsOnly,
                                                     8965888138669529229ull},
                                           BytesCase{"the benchmark model of 9,999 rows", 9999, Mix::kBendsOnly,
                                                     9300550012460852268ull},
                                           BytesCase{"the mixed model of 1,000 rows", 1000, Mix::kMixed,
                                                     14722753264502201527ull}));

}  // namespace
}  // namespace tarvex::test
