// The pipe library that pipedb gives the models it opens and saves: the
// shipped one, unless --lib or the setting "DUCTORA_LIB" names another, and
// `info` names it. A reducer of a library material weighs what it says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "pipedb/library_model.h"
#include "pipedb/run_pipedb.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// A 6" to 4" reducer (standard wall) over 1 ft, of the library material "CS".
constexpr char kReducerDocument[] = R"({"formatVersion": 1, "objects": [
  {"typeName": "PipeDef", "id": 1, "label": "6S", "members": {"isNamedSize": 0, "nominalSize": 6, "defValues": [6.625, 0.28]}},
  {"typeName": "PipeDef", "id": 2, "label": "4S", "members": {"isNamedSize": 0, "nominalSize": 4, "defValues": [4.5, 0.237]}},
  {"typeName": "PipeMaterial", "id": 1, "label": "CS", "members": {"materialType": "CS", "materialCode": "A106"}},
  {"typeName": "PipeRow", "id": 1, "label": "10",
   "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "defId": 1, "materialId": 1, "extraDataId1": 1}},
  {"typeName": "PipeRow", "id": 2, "label": "20",
   "members": {"kind": "To", "coord1": "1", "coord2": "0", "coord3": "0", "defId": 2, "materialId": 1}},
  {"typeName": "PipeExtraData", "subTypeName": "PipeReducer", "id": 1, "label": "R1"}
]})";

// The weight the shipped library's density gives: rho (L / in) pi / 8
// (D1^2 - d1^2 + D2^2 - d2^2) = 0.2836 * 12 * pi / 8 * (6.625^2 - 6.065^2 + 4.5^2 - 4.026^2).
constexpr double kShippedWeight = 0.2836 * 12 * 3.1415926536 / 8 *
                                  (6.625 * 6.625 - 6.065 * 6.065 + 4.5 * 4.5 - 4.026 * 4.026);

double ReducerWeight(const fs::path& model) {
  const json dump = JsonOf({"dump", "--json", model.string()});
  for (const json& entry : dump["objects"])
    if (entry.value("subTypeName", "") == "PipeReducer") return entry["members"]["value"].get<double>();
  ADD_FAILURE() << "no reducer in " << model;
  return -1;
}

class PipedbPipeLibrary : public ::testing::Test {
 protected:
  void SetUp() override { WriteFile(document, kReducerDocument); }

  // A library of its own that holds no material "CS".
  fs::path LibraryWithoutCs() {
    fs::path data = folder / "other.json";
    WriteFile(data, R"({"sources": {"test": "Made-up values for the tests."}, "entries": [
      {"type": "material", "name": "AL", "source": "test", "density": "0.098", "poisson": "0.33"}]})");
    fs::path library = folder / "other.lib";
    EXPECT_EQ(RunPipedb({"lib", "build", data.string(), "-o", library.string()}).status, 0);
    return library;
  }

  TempFolder folder;
  fs::path document = folder / "reducer.json";
  fs::path model = folder / "reducer.dbs";
};

TEST_F(PipedbPipeLibrary, AReducerOfALibraryMaterialWeighsWhatTheShippedLibrarySays) {
  RunResult run = RunPipedb({"convert", document.string(), model.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_NEAR(ReducerWeight(model), kShippedWeight, 0.005);  // saved with 2 decimals
  json info = JsonOf({"info", "--json", model.string()});
  EXPECT_EQ(info["pipeLibrary"]["from"], "shipped");
  EXPECT_EQ(fs::path(info["pipeLibrary"]["file"].get<std::string>()).filename(), "pipe-library.lib");
  RunResult text = RunPipedb({"info", model.string()});
  EXPECT_THAT(text.out, HasSubstr("pipe-library.lib (shipped with pipedb)\n"));
  EXPECT_EQ(text.err, "");  // and no word of a menu file
}

TEST_F(PipedbPipeLibrary, ALibraryWithoutTheMaterialIsWarnedOfAndGivesNoWeight) {
  fs::path other = LibraryWithoutCs();
  RunResult run = RunPipedb({"convert", "--lib", other.string(), document.string(), model.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr(document.string() + ": /objects/5/members/value: reducer 1 \"R1\": its weight is "
                                 "computed as 0: material 1 \"CS\" is of the library material \"CS\", but the pipe "
                                 "library \"" + other.string() + "\" has none\n"));
  EXPECT_EQ(ReducerWeight(model), 0.0);
  json info = JsonOf({"info", "--json", "--lib", other.string(), model.string()});
  EXPECT_EQ(info["pipeLibrary"], (json{{"file", other.string()}, {"from", "--lib"}}));
}

TEST_F(PipedbPipeLibrary, TheSettingComesFirstAndAnUnusedLibIsWarnedOf) {
  fs::path other = LibraryWithoutCs();
  tarvex::testing::ScopedEnvironment setting("DUCTORA_LIB", other.string());
  RunResult run = RunPipedb({"convert", document.string(), model.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("its weight is computed as 0"));
  json info = JsonOf({"info", "--json", model.string()});
  EXPECT_EQ(info["pipeLibrary"], (json{{"file", other.string()}, {"from", "DUCTORA_LIB"}}));

  RunResult unused = RunPipedb({"info", "--lib", (folder / "reducer.json").string(), model.string()});
  EXPECT_EQ(unused.status, 0) << unused.err;
  EXPECT_THAT(unused.err, HasSubstr("pipedb: warning: --lib " + (folder / "reducer.json").string() +
                                    " is not used: the setting \"DUCTORA_LIB\" names " + other.string()));
  EXPECT_EQ(RunPipedb({"info", "--lib", (folder / "none.lib").string(), model.string()}).status, 1);
}

}  // namespace
}  // namespace pipedb::test
