// The example models of examples/: each document converts into a model
// without a warning, and that model gives the document's objects back.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "library_model.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(PipedbExamples, EachConvertsWithoutWarningsAndComesBack) {
  fs::path examples = fs::path(TARVEX_SOURCE_FOLDER) / "examples";
  std::set<std::string> converted;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    tarvex::testing::TempFolder folder;
    fs::path model = folder / (entry.path().stem().string() + ".dbs");
    RunResult run = RunPipedb({"convert", entry.path().string(), model.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    // Every labelled object of the document is in the model under its label.
    json document = json::parse(tarvex::testing::ReadFile(entry.path()));
    auto named = [](const json& object) {
      return object.value("subTypeName", object["typeName"].get<std::string>()) + " " +
             object["label"].get<std::string>();
    };
    std::multiset<std::string> written, saved;
    for (const json& object : document["objects"])
      if (object.contains("label")) written.insert(named(object));
    json dump = JsonOf({"dump", "--json", model.string()});
    for (const json& object : dump["objects"])
      if (written.count(named(object))) saved.insert(named(object));
    EXPECT_EQ(saved, written);

    // A new model's ambient temperature, 70, is in deg.F: an example in
    // other units gives its own, and the model holds it.
    int inputUnits = 1;
    for (const json& object : dump["objects"])
      if (object["typeName"] == "PipeUnits") inputUnits = object["members"]["inputUnits"];
    double ambient = 0;
    for (const json& object : dump["objects"])
      if (object["typeName"] == "PipeGlobals") ambient = object["members"]["ambientTemperature"];
    if (inputUnits == 1)
      EXPECT_EQ(ambient, 70.0);
    else
      EXPECT_LT(ambient, 40.0) << "deg.C, not the 70 deg.F of a new model";
    converted.insert(entry.path().filename().string());
  }
  EXPECT_TRUE(converted.count("pump-discharge.json"));
  EXPECT_TRUE(converted.count("steam-line.json"));
}

}  // namespace
}  // namespace pipedb::test
