// A new model: the singleton objects from the defaults of new models, after
// the configuration file has changed them.
#include "facade/facade_fixture.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "tarvexpipedb/pipe_cnf.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using NewFileTest = FacadeTest;

// A database object has no inventory until NewFile builds one with the singleton objects, filled
// from the defaults for new models. Those defaults can be changed by a configuration file, which
// has to be named before NewFile is called. NewFile also works on the record store and row index
// that the whole process shares, so the tests check these through RecordCount and RowCount as well
// as the objects. When a model is already open, its objects, records and paths must all be gone
// afterwards.
TEST_F(NewFileTest, BuildsTheSingletonsFromTheDefaultsOfNewModels) {
  CTarvexPipeDb db;
  EXPECT_EQ(db.GetAllPipeObjects(), nullptr);
  ASSERT_TRUE(db.NewFile());
  ASSERT_NE(db.GetAllPipeObjects(), nullptr);

  CPipeGlobals* globals = Globals(db);
  ASSERT_NE(globals, nullptr);
  EXPECT_EQ(globals->GetPipingCode(), 3);
  EXPECT_EQ(globals->GetAmbientTemperature(), 70.0f);
  EXPECT_EQ(globals->GetFFactor(), 1.0f);
  EXPECT_EQ(globals->GetEFactor(), 1.33f);
  EXPECT_EQ(globals->GetGlobalFloatA(), 33.0f);
  EXPECT_EQ(globals->GetGlobalIntA(), 8);
  EXPECT_EQ(globals->GetGlobalIntB(), 12);
  EXPECT_EQ(globals->GetGlobalFloatB(), 3.0f);
  EXPECT_EQ(globals->GetGlobalFloatC(), 5.0f);
  EXPECT_EQ(globals->GetGlobalIntC(), 1);
  EXPECT_EQ(globals->GetGlobalLengthA(), 0.1f);
  EXPECT_EQ(globals->GetGlobalFloatD(), 0.25f);
  EXPECT_EQ(globals->GetZUp(), 0);
  EXPECT_EQ(globals->GetCoordAbsolute(), 0);
  EXPECT_EQ(globals->GetMarkerFlag(), 0);
  EXPECT_EQ(globals->GetAltStress(), 0);
  EXPECT_STREQ(globals->GetGlobalText(), "         ");
  EXPECT_STREQ(globals->GetCompanyName(), "");
  // The program version of the constructor, not the header's "10.00".
  EXPECT_STREQ(globals->GetVersionText(), CPipeGlobals().GetVersionText());

  CPipeProject* project = Project(db);
  ASSERT_NE(project, nullptr);
  EXPECT_STREQ(project->GetText1(), "");
  EXPECT_STREQ(project->GetCode2(), "");

  CPipeUnits* units = Units(db);
  ASSERT_NE(units, nullptr);
  EXPECT_EQ(units->GetInputUnits(), English);
  EXPECT_EQ(units->GetOutputUnits(), English);

  EXPECT_NE(db.GetAllPipeObjects()->GetObjectById(kCnfId, PipeCNF), nullptr);
  // The singletons exist only as objects at this point; neither a record nor a row stands behind
  // them in the store.
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(NewFileTest, TakesTheDefaultsThatTheConfigurationChanged) {
  const fs::path cnf = folder_ / "Ductora.cnf";
  // Each option is a line of its own, and a number follows its option without a space: "-ansi8"
  // gives piping code 8 instead of 3, and "-e_factor1.5" gives 1.5 instead of 1.33.
  testing::WriteFile(cnf,
                     "-ansi8\n-umetric\n-altstress\n-Z_up\n-CoordAbsolute\n-e_factor1.5\n"
                     "Company Name = Acme Piping\n");
  CTarvexPipeDb db;
  ASSERT_TRUE(db.SetCNFFilename(cnf.c_str()));
  ASSERT_TRUE(db.NewFile());

  CPipeGlobals* globals = Globals(db);
  ASSERT_NE(globals, nullptr);
  EXPECT_EQ(globals->GetPipingCode(), 8);
  // No option line states a temperature or a length. With metric units chosen, the defaults of 70
  // and 0.1 give way to 21 and 2.54.
  EXPECT_EQ(globals->GetAmbientTemperature(), 21.0f);
  EXPECT_EQ(globals->GetGlobalLengthA(), 2.54f);
  EXPECT_EQ(globals->GetEFactor(), 1.5f);
  EXPECT_EQ(globals->GetAltStress(), 1);
  EXPECT_EQ(globals->GetZUp(), 1);
  EXPECT_EQ(globals->GetCoordAbsolute(), 1);
  EXPECT_STREQ(globals->GetCompanyName(), "Acme Piping");
  EXPECT_EQ(Units(db)->GetInputUnits(), Metric);
  EXPECT_EQ(Units(db)->GetOutputUnits(), Metric);
}

TEST_F(NewFileTest, ReplacesTheModelInHand) {
  const fs::path path = WriteModelWithRows("old.dbs", 2);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  // The store has to hold records first, or the zero counts after NewFile would prove nothing.
  ASSERT_GT(RecordCount(), 0);
  // This comment is added to the open inventory and is not in the file, so looking it up after
  // NewFile shows whether the old objects are gone.
  db.GetAllPipeObjects()->CreateNewObject(PipeComment, 5, static_cast<TarvexPipeTypes>(0));

  ASSERT_TRUE(db.NewFile());
  EXPECT_EQ(RecordCount(), 0);
  EXPECT_EQ(RowCount(), 0);
  EXPECT_EQ(db.GetAllPipeObjects()->GetObjectById(5, PipeComment), nullptr);
  // A new model has no file: saving it takes nothing of the old model along.
  EXPECT_STREQ(db.GetModelPath(), "");
  EXPECT_EQ(State().modelBasePath, "");
}

}  // namespace
}  // namespace tarvex::test
