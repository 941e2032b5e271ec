// pipedb on a model whose keyed database cannot be read: the commands name
// the file and the reason and fail, unless --open-anyway lets them go on
// without the keyed data; convert then never copies the damaged file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

TEST(PipedbKeyedDatabase, ADamagedOneIsNamedAndNeverCopied) {
  TempFolder folder;
  const fs::path model = folder / "m.dbs";
  ASSERT_EQ(RunPipedb({"new", model.string()}).status, 0);
  WriteFile(folder / "m.tdb", "junk");
  const std::string reason = "The keyed model database " + (folder / "m.tdb").string() +
                             " cannot be read (file is not a database)";
  for (const char* command : {"info", "dump"}) {
    RunResult run = RunPipedb({command, model.string()});
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.err, HasSubstr(reason)) << command;
    EXPECT_THAT(run.err, HasSubstr("--open-anyway")) << command;
  }

  const fs::path converted = folder / "m2.dbs";
  RunResult refused = RunPipedb({"convert", model.string(), converted.string()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr(reason));
  EXPECT_FALSE(fs::exists(converted));
  EXPECT_FALSE(fs::exists(folder / "m2.tdb"));

  RunResult anyway = RunPipedb({"convert", model.string(), converted.string(), "--open-anyway"});
  EXPECT_EQ(anyway.status, 0) << anyway.err;
  EXPECT_THAT(anyway.err, HasSubstr(reason));
  EXPECT_EQ(ReadFile(folder / "m2.tdb").substr(0, 15), "SQLite format 3") << "a database of its own, not the junk";
  EXPECT_EQ(ReadFile(folder / "m.tdb"), "junk");
  EXPECT_EQ(RunPipedb({"check", converted.string()}).status, 0);
}

}  // namespace
}  // namespace pipedb::test
