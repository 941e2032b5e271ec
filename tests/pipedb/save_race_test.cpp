// pipedb beside saves that race, in real processes: readers (dump, info,
// check) in a loop beside a process that saves the model never fail nor
// show a mix of two saves; two `convert --force` of different documents to
// one target leave one document's model whole, its keyed data with it.
// TARVEX_PIPEDB_RACES sets the rounds (scripts/race-saves.sh runs a long
// form).
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "objects/no_type.h"
#include "pipedb/run_pipedb.h"
#include "store/model_state.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvexpipedb.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using tarvex::testing::TempFolder;

int Rounds(int fallback) {
  const char* value = std::getenv("TARVEX_PIPEDB_RACES");
  return value && *value ? std::atoi(value) : fallback;
}

// A save's mark is row 1's label "G<n>" in the model file and load L1's
// first temperature 1000 + n in the keyed database.
constexpr int kMarkBase = 1000;

void SaveMarked(const fs::path& model, int mark, bool fresh) {
  tarvex::ResetState();
  CTarvexPipeDb db;
  if (fresh) {
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    static_cast<CPipeLoad*>(objects.CreateNewObject(TarvexPipeDb::PipeLoad, 1, tarvex::kNoType))->SetLabel("L1");
    for (int32_t id = 1; id <= 50; ++id) {
      auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, tarvex::kNoType));
      row->SetLoadId(1);
      if (id == 1) row->SetKind("From");
    }
  } else if (!db.OpenFile(model.c_str())) {
    _exit(2);
  }
  CObjectInventory& objects = *db.GetAllPipeObjects();
  static_cast<CPipeRow*>(objects.GetObjectById(1, TarvexPipeDb::PipeRow))->SetLabel(("G" + std::to_string(mark)).c_str());
  static_cast<CPipeLoad*>(objects.GetObjectById(1, TarvexPipeDb::PipeLoad))
      ->SetTemperature(0, static_cast<float>(kMarkBase + mark));
  if (!db.SaveFile(model.c_str(), false)) _exit(3);
  db.Exit();
}

// The object of the document with this type name and id.
const nlohmann::json* ObjectOf(const nlohmann::json& document, const char* typeName, int id) {
  for (const nlohmann::json& object : document["objects"])
    if (object.value("typeName", "") == typeName && object.value("id", 0) == id) return &object;
  return nullptr;
}

TEST(PipedbBesideASave, ReadersNeverFailNorShowAMixOfTwoSaves) {
  TempFolder folder;
  const fs::path model = folder / "saved.dbs";
  SaveMarked(model, 0, true);
  const fs::path stop = folder / "stop";
  const pid_t saver = fork();
  if (saver == 0) {
    for (int mark = 1; !fs::exists(stop); ++mark) SaveMarked(model, mark, false);
    _exit(0);
  }
  int dumps = 0, failures = 0;
  for (int round = 0; round < Rounds(20); ++round) {
    RunResult dump = RunPipedb({"dump", "--json", model.string()});
    ++dumps;
    if (dump.status != 0) {
      ADD_FAILURE() << "dump failed: " << dump.err;
      ++failures;
      continue;
    }
    const nlohmann::json document = nlohmann::json::parse(dump.out);
    const nlohmann::json* row = ObjectOf(document, "PipeRow", 1);
    const nlohmann::json* load = ObjectOf(document, "PipeLoad", 1);
    ASSERT_TRUE(row && load);
    const int rowMark = std::atoi(row->value("label", "G-1").c_str() + 1);
    const int keyedMark = static_cast<int>((*load)["members"]["temperatures"][0].get<double>()) - kMarkBase;
    EXPECT_EQ(rowMark, keyedMark) << "the model file of one save and the keyed data of another";
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"info", model.string()}, {"check", model.string()}}) {
      RunResult run = RunPipedb(args);
      EXPECT_EQ(run.status, 0) << args[0] << ": " << run.out << run.err;
      failures += run.status != 0;
    }
  }
  tarvex::testing::WriteFile(stop, "");
  int status = 0;
  waitpid(saver, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::cout << dumps << " rounds of dump, info and check beside a saving process: " << failures << " failed\n";
}

// The document of a model as convert writes it: the model alone.
std::string DocumentOf(const fs::path& model, const fs::path& folder) {
  const fs::path document = folder / ("of-" + model.stem().string() + ".json");
  EXPECT_EQ(RunPipedb({"convert", "--force", model.string(), document.string()}).status, 0);
  return tarvex::testing::ReadFile(document);
}

TEST(PipedbConvertRace, TwoForcedConvertsToOneTargetLeaveOneDocumentsModelWhole) {
  TempFolder folder;
  const fs::path examples = tarvex::testing::ExamplesFolder();
  const std::vector<fs::path> documents = {examples / "pump-discharge.json", examples / "steam-line.json"};
  std::vector<std::string> expected;
  for (const fs::path& document : documents) {
    const fs::path alone = folder / (document.stem().string() + ".dbs");
    ASSERT_EQ(RunPipedb({"convert", document.string(), alone.string()}).status, 0);
    expected.push_back(DocumentOf(alone, folder.Path()));
  }
  ASSERT_NE(expected[0], expected[1]);
  const fs::path target = folder / "target.dbs";
  int whole[2] = {0, 0};
  for (int round = 0; round < Rounds(5); ++round) {
    PipedbRun first({"convert", "--force", documents[0].string(), target.string()});
    PipedbRun second({"convert", "--force", documents[1].string(), target.string()});
    const RunResult a = first.Wait(), b = second.Wait();
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(b.status, 0) << b.err;
    const std::string now = DocumentOf(target, folder.Path());
    const bool isFirst = now == expected[0], isSecond = now == expected[1];
    EXPECT_TRUE(isFirst || isSecond) << "round " << round << ": the target is neither document's model";
    ++whole[isFirst ? 0 : 1];
    RunResult check = RunPipedb({"check", target.string()});
    EXPECT_EQ(check.status, 0) << check.out;
  }
  std::cout << Rounds(5) << " races of two convert --force: " << whole[0] << " left the first document's model, "
            << whole[1] << " the second's\n";
}

}  // namespace
}  // namespace pipedb::test
