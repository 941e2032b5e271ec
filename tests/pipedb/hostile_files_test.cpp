// What pipedb says of files that are not what they should be: a file of
// zeros (a sparse one of 4 GiB among them) is no model file for check and
// info alike; a FIFO as the model or its keyed database holds neither check
// (in its worker processes too) nor info up; a document that a model file
// cannot hold is refused with the count it needed, and nothing is written.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "pipedb/run_pipedb.h"
#include "support/case_names.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::TempFolder;

constexpr off_t kFourGiB = off_t{4} << 30;

struct HostileCase {
  const char* what;
  std::function<void(const fs::path& model)> make;
  const char* checkSays;  // what `check` reports
  const char* infoSays;   // what `info` fails with
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.what; }

fs::path Beside(fs::path model, const char* extension) { return model.replace_extension(extension); }

const HostileCase kCases[] = {
    {"a file of zeros", [](const fs::path& m) { tarvex::testing::WriteFile(m, std::string(5354, '\0')); },
     "is not a model file", "is not a model file"},
    {"a sparse file of 4 GiB of zeros",
     [](const fs::path& m) {
       tarvex::testing::WriteFile(m, "");
       truncate(m.c_str(), kFourGiB);
     },
     "is not a model file", "is not a model file"},
    {"a model followed by zeros up to 4 GiB",
     [](const fs::path& m) {
       ASSERT_EQ(RunPipedb({"new", m.string()}).status, 0);
       truncate(m.c_str(), kFourGiB);
     },
     "is larger than any model file", "is larger than any model file"},
    {"a FIFO as the model file", [](const fs::path& m) { mkfifo(m.c_str(), 0644); }, "is a FIFO, not a regular file",
     "is not a regular file"},
    {"a FIFO as the keyed database",
     [](const fs::path& m) {
       ASSERT_EQ(RunPipedb({"new", m.string()}).status, 0);
       fs::remove(Beside(m, ".tdb"));
       mkfifo(Beside(m, ".tdb").c_str(), 0644);
     },
     "model.tdb is not a regular file", "model.tdb"},
};

class PipedbHostileFile : public ::testing::TestWithParam<HostileCase> {
 protected:
  TempFolder folder_;
};

TEST_P(PipedbHostileFile, IsReportedWithoutWaitingOrReadingItWhole) {
  const HostileCase& c = GetParam();
  const fs::path model = folder_ / "model.dbs";
  c.make(model);
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"check", model.string()}, {"check", "-j", "2", model.string()}}) {
    RunResult check = RunPipedb(args);
    EXPECT_EQ(check.status, 1) << check.out << check.err;
    EXPECT_THAT(check.out, HasSubstr(c.checkSays)) << args.size();
  }
  RunResult info = RunPipedb({"info", model.string()});
  EXPECT_EQ(info.status, 1) << info.out;
  EXPECT_THAT(info.err, HasSubstr(c.infoSays));
}

INSTANTIATE_TEST_SUITE_P(Cases, PipedbHostileFile, ::testing::ValuesIn(kCases), tarvex::testing::ReadableCaseName());

// A document of 9,999 rows with three supports each needs more records than
// a model file holds: convert refuses it, with the count, and writes nothing.
TEST(PipedbConvertBeyondTheStore, RefusesWithTheCountItNeeded) {
  TempFolder folder;
  std::string document = R"({"format": "tarvexpipedb model", "formatVersion": 1, "objects": [)";
  for (int k = 1; k <= 3; ++k)
    document += R"({"typeName": "PipeExtraData", "subTypeName": "PipeSupport", "id": )" + std::to_string(k) +
                R"(, "members": {"kind": 1}},)" + "\n";
  for (int row = 1; row <= 9999; ++row)
    document += R"({"typeName": "PipeRow", "id": )" + std::to_string(row) + R"(, "members": {"kind": ")" +
                (row == 1 ? "From" : "To") + R"(", "extraDataId1": 1, "extraDataId2": 2, "extraDataId3": 3}})" +
                (row < 9999 ? ",\n" : "");
  document += "]}\n";
  const fs::path in = folder / "large.json", out = folder / "large.dbs";
  tarvex::testing::WriteFile(in, document);
  RunResult convert = RunPipedb({"convert", in.string(), out.string()});
  EXPECT_EQ(convert.status, 1) << convert.err;
  EXPECT_THAT(convert.err, HasSubstr("the model needs at least "));
  EXPECT_THAT(convert.err, HasSubstr(" records; a model file holds 32000"));
  EXPECT_FALSE(fs::exists(out));
  EXPECT_FALSE(fs::exists(folder / "large.tdb"));
}

}  // namespace
}  // namespace pipedb::test
