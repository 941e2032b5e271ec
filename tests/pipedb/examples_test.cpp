// The example models of examples/: each document converts into a model
// without a warning, and that model gives the document's objects back; a
// round trip through the model's dump keeps its document and, from the
// model of the dump on, every record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "library_model.h"
#include "stored_records.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(PipedbExamples, EachConvertsWithoutWarningsAndComesBack) {
  fs::path examples = tarvex::testing::ExamplesFolder();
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

std::vector<fs::path> ExampleDocuments() {
  std::vector<fs::path> documents;
  for (const auto& entry : fs::directory_iterator(tarvex::testing::ExamplesFolder()))
    if (entry.path().extension() == ".json") documents.push_back(entry.path());
  return documents;
}

fs::path Converted(const fs::path& in, const fs::path& out) {
  RunResult run = RunPipedb({"convert", in.string(), out.string()});
  EXPECT_EQ(run.status, 0) << run.err;
  return out;
}

// A record's bytes without what two saves of one model may write alike in
// meaning: the row's values that a bend's centre record copies before the
// save resolves the point (no open reads them), and the padding after a
// reducer's weight (spaces where the save computed it, NULs where a
// document gave it).
std::string RecordMeaning(const json& record) {
  std::string bytes;
  const std::string hex = record["hex"];
  for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  constexpr int kCentre = 4, kReducer = 23;
  constexpr size_t kCentreValues = 40, kValuesWidth = 12, kWeight = 32, kWeightWidth = 9;
  if (record["type"] == kCentre) bytes.replace(kCentreValues, kValuesWidth, kValuesWidth, '\0');
  if (record["type"] == kReducer) {
    std::string weight = bytes.substr(kWeight, kWeightWidth);
    weight = weight.substr(0, weight.find_last_not_of(std::string(" \0", 2)) + 1);
    bytes.replace(kWeight, kWeightWidth, weight + std::string(kWeightWidth - weight.size(), '\0'));
  }
  return std::to_string(record["type"].get<int>()) + ":" + bytes;
}

// The records in use (free ones aside), by what they mean, with how many.
std::map<std::string, int> RecordsByMeaning(const json& stored) {
  std::map<std::string, int> counted;
  constexpr int kFree = 127;
  for (const json& record : stored["records"])
    if (record["type"] != kFree) ++counted[RecordMeaning(record)];
  return counted;
}

// What the first save of a hand-written document and the save of its dump
// may differ in, as doc/json-model.md lists it; every other byte is the same.
void ExpectOnlyAlikeBytesDiffer(const json& first, const json& ofDump) {
  std::map<std::string, int> onlyInFirst = RecordsByMeaning(first), onlyInDump;
  for (const auto& [meaning, count] : RecordsByMeaning(ofDump)) {
    const int shared = std::min(count, onlyInFirst[meaning]);
    onlyInFirst[meaning] -= shared;
    if (count > shared) onlyInDump[meaning] = count - shared;
  }
  for (const auto& [meaning, count] : onlyInFirst) EXPECT_EQ(count, 0) << "a record of the first save only";
  // The dump lists the wind settings, whose three case records and two
  // profile chains of three records hold zeros.
  constexpr int kContinuation = 42, kWindRecords = 9;
  int windRecords = 0;
  for (const auto& [meaning, count] : onlyInDump) {
    EXPECT_EQ(meaning.substr(0, 3), std::to_string(kContinuation) + ":");
    windRecords += count;
  }
  EXPECT_EQ(windRecords, kWindRecords);
  // The header: the words of those records, and the records after them.
  const std::set<std::string> moved = {"windCase1",         "windCase2",       "windCase3",    "windProfileFirst",
                                       "windProfileSecond", "loadComboRecord", "freeListHead", "recordCount",
                                       "blockCount",        "globalText"};
  for (const auto& [field, value] : first["modelHeader"].items()) {
    if (moved.count(field)) continue;
    EXPECT_EQ(ofDump["modelHeader"][field], value) << field;
  }
  for (const char* wind : {"windCase1", "windCase2", "windCase3", "windProfileFirst", "windProfileSecond"}) {
    EXPECT_EQ(first["modelHeader"][wind], 0) << wind;
    EXPECT_NE(ofDump["modelHeader"][wind], 0) << wind;
  }
  // A new model's globalText is blank: 9 spaces, which its dump shows as "".
  EXPECT_EQ(first["modelHeader"]["globalText"], std::string(9, ' '));
  EXPECT_EQ(ofDump["modelHeader"]["globalText"], "");
}

TEST(PipedbExamples, ARoundTripKeepsTheDocumentAndFromTheDumpOnEveryRecord) {
  for (const fs::path& example : ExampleDocuments()) {
    SCOPED_TRACE(example.filename().string());
    tarvex::testing::TempFolder folder;
    const fs::path first = Converted(example, folder / "first.dbs");
    const fs::path dump = Converted(first, folder / "first.json");
    const fs::path ofDump = Converted(dump, folder / "second.dbs");
    const fs::path dumpAgain = Converted(ofDump, folder / "second.json");
    const fs::path third = Converted(dumpAgain, folder / "third.dbs");

    EXPECT_EQ(tarvex::testing::ReadFile(dumpAgain), tarvex::testing::ReadFile(dump));
    ExpectSameStore(StoredRecords(third), StoredRecords(ofDump));
    ExpectOnlyAlikeBytesDiffer(StoredRecords(first), StoredRecords(ofDump));
  }
}

}  // namespace
}  // namespace pipedb::test
