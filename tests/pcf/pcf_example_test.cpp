// The example PCFs of examples/: each converts without a warning into a
// model with no engineering error, and its model document builds the same
// model.
#include <gtest/gtest.h>

#include "converted_pcf.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(PcfExamples, EachConvertsWithoutWarningsIntoASoundModel) {
  fs::path examples = tarvex::testing::ExamplesFolder();
  int converted = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".pcf") continue;
    SCOPED_TRACE(entry.path().filename().string());
    tarvex::testing::TempFolder folder;
    std::string text = tarvex::testing::ReadFile(entry.path());
    ConvertedPcf model = ConvertPcf(folder, text);
    ASSERT_EQ(model.run.status, 0) << model.run.err;
    EXPECT_EQ(model.run.err, "");
    RunResult lint = RunPipedb({"lint", "--json", model.model.string()});
    EXPECT_EQ(json::parse(lint.out)["errors"], 0) << lint.out;

    // The document of the PCF builds a model of the same rows.
    ConvertedPcf document = ConvertPcf(folder, text, {}, "line.json");
    ASSERT_EQ(document.run.status, 0) << document.run.err;
    fs::path again = folder / "again.dbs";
    ASSERT_EQ(RunPipedb({"convert", document.model.string(), again.string()}).status, 0);
    RunResult rows = RunPipedb({"rows", "--json", again.string()});
    EXPECT_EQ(json::parse(rows.out)["rows"], model.rows);
    ++converted;
  }
  EXPECT_GE(converted, 1);
}

}  // namespace
}  // namespace pipedb::test
