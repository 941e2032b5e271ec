// Load cases through the facade: saved with the rows into the model file and
// its model database, opened again in a fresh process state.
#include <gtest/gtest.h>

#include <filesystem>

#include "facade/piping_model.h"
#include "modeldb/orbisto.h"
#include "store/header_layout.h"
#include "tarvexpipedb/pipe_load.h"

namespace tarvex::test {
namespace {

class LoadCasesThroughTheFacade : public PipingModelTest {
 protected:
  CPipeLoad* AddLoad(int id, const char* label, std::initializer_list<float> temperatures) {
    CPipeLoad* load = Add<CPipeLoad>(id, label);
    int i = 0;
    for (float t : temperatures) load->SetTemperature(i++, t);
    load->SetPressure(0, 1.25f);
    return load;
  }
  // Rows 1, 2 on L1 (id 5), row 3 on L2 (id 9), row 4 without a load case.
  void AddModel() {
    AddLoad(5, "L1", {300, 280});
    AddLoad(9, "L2", {120, 110, 100, 250, 90});
    AddRow(1, "A", "From")->SetLoadId(5);
    AddRow(2, "B")->SetLoadId(5);
    AddRow(3, "C")->SetLoadId(9);
    AddRow(4, "D");
  }
  CPipeLoad* Load(int id) { return Held<CPipeLoad>(db, id, TarvexPipeDb::PipeLoad); }
  fs::path DatabaseFile() const { return folder_ / "model.tdb"; }
};

TEST_F(LoadCasesThroughTheFacade, ComeBackNumberedAlongTheRows) {
  AddModel();
  SaveAndReopen();
  EXPECT_EQ(Row(1)->GetLoadId(), 1);
  EXPECT_EQ(Row(2)->GetLoadId(), 1);
  EXPECT_EQ(Row(3)->GetLoadId(), 2);
  EXPECT_EQ(Row(4)->GetLoadId(), 0);
  EXPECT_EQ(Objects().GetCountByType(TarvexPipeDb::PipeLoad), 2);
  ASSERT_NE(Load(2), nullptr);
  EXPECT_STREQ(Load(2)->GetLabel(), "L2");
  EXPECT_EQ(Load(2)->GetTemperature(3), 250.0f) << "T4 through the worksheet";
  EXPECT_EQ(Load(2)->GetTemperature(4), 90.0f);
  EXPECT_EQ(Load(1)->GetPressure(0), 1.25f);
  EXPECT_EQ(ReadWord(State().header.modelHeader.data() + model_header::kListType44), 2)
      << "the load list holds one record per label";
}

TEST_F(LoadCasesThroughTheFacade, WithoutTheDatabaseOnlyTheRecordsCount) {
  AddModel();
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  ASSERT_TRUE(fs::remove(DatabaseFile()));
  Reopen();
  EXPECT_EQ(Load(2)->GetTemperature(2), 100.0f);
  EXPECT_EQ(Load(2)->GetTemperature(3), 0.0f);
  EXPECT_EQ(Load(2)->GetPressure(0), 1.25f);
}

TEST_F(LoadCasesThroughTheFacade, TheWorksheetKeepsItsNumbersAcrossSaves) {
  AddModel();
  SaveAndReopen();
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  const int16_t handle = ORBISTO_Open((folder_.Path().string() + "/").c_str(), "model");
  ASSERT_GE(handle, 0);
  const auto Name = [handle](int n) {
    char text[16] = {};
    const std::string key = "Tubrix.Worksheet.Ptl(" + std::to_string(n) + ").Name";
    return ORBISTO_ModelString(handle, kModelRead, key.c_str(), text, sizeof text) < 0 ? std::string("-")
                                                                                         : std::string(text);
  };
  EXPECT_EQ(Name(1), "L1");
  EXPECT_EQ(Name(2), "L2");
  EXPECT_EQ(Name(3), "-");
  ORBISTO_Close(handle);
}

}  // namespace
}  // namespace tarvex::test
