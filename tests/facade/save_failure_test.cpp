// A save whose file cannot be written: a real failure, made by a file-size
// limit in a child process (the tests run as root, so permissions would not
// stop a write).
#include <signal.h>

#include "../support/child_process.h"
#include "facade/facade_fixture.h"
#include "modeldb/orbisto.h"
#include "support/piping_records.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

using SaveFailureTest = FacadeTest;

using testing::SetFileSizeLimit;

bool DatabaseHoldsKey(const fs::path& base, const char* key) {
  int16_t handle = ORBISTO_Open((base.parent_path().string() + "/").c_str(), base.filename().c_str());
  char text[16];
  bool held = ORBISTO_ModelString(handle, kModelRead, key, text, sizeof text) >= 0;
  ORBISTO_Close(handle);
  return held;
}

TEST_F(SaveFailureTest, AFailedWriteAnswersFalseAndARetryBehavesAsAFirstTry) {
  const fs::path first = folder_ / "first.dbs";
  const fs::path second = folder_ / "second.dbs";
  std::string failures = testing::InChildProcess([&] {
    testing::ChildChecks checks;
    CTarvexPipeDb db;
    db.NewFile();
    checks.Check(db.SaveFile(first.c_str(), false), "the first save");
    const std::string saved = testing::ReadFile(first);

    signal(SIGXFSZ, SIG_IGN);
    SetFileSizeLimit(1000);  // smaller than any model file
    checks.Check(!db.SaveFile(second.c_str(), false), "the save under the limit answers false");
    checks.Check(!fs::exists(second), "no second file");
    checks.Check(!fs::exists(folder_ / "second.tdb"), "no second model database");
    checks.Check(std::string(db.GetModelPath()) == first.string(), "the model path is kept");
    checks.Check(State().modelName == "first", "the model name is kept");
    checks.Check(State().modelBasePath == (folder_ / "first").string(), "the base path is kept");
    checks.Check(testing::ReadFile(first) == saved, "the first file is untouched");

    SetFileSizeLimit(RLIM_INFINITY);
    checks.Check(db.SaveFile(second.c_str(), false), "the retry");
    checks.Check(fs::exists(second), "the second file");
    checks.Check(DatabaseHoldsKey(folder_ / "second", "Tubrix.Report.AltStress"), "the second model database");
    checks.Check(std::string(db.GetModelPath()) == second.string(), "the new model path");
    checks.Check(State().modelName == "second", "the new model name");
    return checks.Failures();
  });
  EXPECT_EQ(failures, "");
}

// A save changes objects it writes (a support's direction made a unit
// vector, coordinate texts padded, a material's code cut to its field);
// one that fails gives them back as they were.
TEST_F(SaveFailureTest, AFailedSaveLeavesTheHostsObjectsAsTheyWere) {
  const fs::path model = folder_ / "objects.dbs";
  std::string failures = testing::InChildProcess([&] {
    testing::ChildChecks checks;
    CTarvexPipeDb db;
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    auto* material = AddNewObject<CPipeMaterial>(objects, 1, "CS");
    material->SetMaterialCode("ASTM-A106B");
    auto* row = AddNewObject<CPipeRow>(objects, 1, "A");
    row->SetCoord1("5");
    row->SetMaterialId(1);
    auto* support = dynamic_cast<CPipeSupport*>(objects.CreateNewObject(TarvexPipeDb::PipeExtraData, 0,
                                                                        TarvexPipeDb::PipeSupport));
    support->SetKind(CPipeSupport::Snubber);
    support->SetDirection({3.0f, 0.0f, 4.0f});
    row->SetExtraDataId1(support->GetId());

    signal(SIGXFSZ, SIG_IGN);
    SetFileSizeLimit(1000);  // smaller than any model file
    checks.Check(!db.SaveFile(model.c_str(), false), "the save under the limit answers false");
    checks.Check(support->GetDirection() == std::array<float, 3>{3.0f, 0.0f, 4.0f}, "the direction as given");
    checks.Check(std::string(row->GetCoord1()) == "5", "the coordinate text as given");
    checks.Check(std::string(material->GetMaterialCode()) == "ASTM-A106B", "the material code as given");

    SetFileSizeLimit(RLIM_INFINITY);
    checks.Check(db.SaveFile(model.c_str(), false), "the retry");
    checks.Check(support->GetDirection() == std::array<float, 3>{0.6f, 0.0f, 0.8f}, "the saved direction");
    checks.Check(std::string(material->GetMaterialCode()) == "ASTM-A10", "the saved material code");
    return checks.Failures();
  });
  EXPECT_EQ(failures, "");
}

// A save of a model with rows and no combination record makes the table of
// load combinations: its object is made, or the host's refreshed from the
// defaults. One that fails leaves no such object made, and the host's as
// it was.
TEST_F(SaveFailureTest, AFailedSaveMakesNoLoadCombinationsObject) {
  const fs::path unreachable = folder_ / "no-such-folder" / "model.dbs";
  for (const bool hostMadeOne : {false, true}) {
    SCOPED_TRACE(hostMadeOne ? "the host's object" : "no object");
    CTarvexPipeDb db;
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    AddNewObject<CPipeRow>(objects, 1, "A")->SetKind("From");
    AddNewObject<CPipeRow>(objects, 2, "B")->SetCoord1("5");
    CPipeLoadCombo* combo = nullptr;
    if (hostMadeOne) {
      combo = AddNewObject<CPipeLoadCombo>(objects, TarvexPipeDb::kLoadComboId);
      combo->SetCount(3);
      combo->SetFactorCell(0, 0, "2.5");
    }
    EXPECT_FALSE(db.SaveFile(unreachable.c_str(), false));
    EXPECT_EQ(Held<CPipeLoadCombo>(db, TarvexPipeDb::kLoadComboId, TarvexPipeDb::PipeLoadCombo), combo);
    if (combo) {
      EXPECT_EQ(combo->GetCount(), 3);
      EXPECT_STREQ(combo->GetFactorCell(0, 0), "2.5");
    }
    ASSERT_TRUE(db.SaveFile((folder_ / "model.dbs").c_str(), false));
    EXPECT_NE(Held<CPipeLoadCombo>(db, TarvexPipeDb::kLoadComboId, TarvexPipeDb::PipeLoadCombo), nullptr);
    db.Exit();
    ResetState();
  }
}

}  // namespace
}  // namespace tarvex::test
