// pipedb convert and info warn of what a damaged model file loses in a save:
// row-index entries that name no row, rows whose id no row can have, a bend
// without its centre, and links of rows, definitions and materials that name
// no record of their kind. Sound parts of the same file give no warning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "piping_model_file.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;

//   position 1  row 1: definition link 999 (beyond the store), material MAT
//               whose table link at byte 52 names an auxiliary record, load
//               link naming a material record
//   position 2  entry 999, beyond the store
//   position 3  entry naming a free record
//   position 4  a bend whose centre link names a point record
//   position 5  row 5: definition DEF whose companion link names an auxiliary
//               record; element-data slot 2 beyond the store
//   position 6  row with the id of row 1
//   position 7  row 7, sound, sharing DEF and MAT (met before: no second warning)
fs::path WriteDamagedModel(const fs::path& path) {
  using namespace tarvex::test;
  MakeStore(32);
  PutRowRecord(1, 1, {.label = "P1", .definition = 999, .loadCase = 7, .material = 6});
  PutMaterialRecord(6, {.label = "MAT", .density = ".283", .tables = {{52, 20}}});
  Put(20, tarvex::bend_record::kType);
  Put(7, tarvex::material_record::kType);
  SetRow(2, 999);
  SetRow(3, 8);
  PutRowRecord(4, 9, {.type = tarvex::row_record::kBendType, .kind = ' ', .label = "P4", .word72 = 10});
  Put(10, tarvex::row_record::kPointType);
  PutRowRecord(5, 11, {.kind = ' ', .label = "P5", .definition = 12, .slots = {0, 500, 0}});
  PutDefinitionRecord(12, {.label = "DEF", .size = "4", .companion = 13});
  Put(13, tarvex::bend_record::kType);
  PutRowRecord(6, 14, {.id = 1, .kind = ' ', .label = "P6"});
  PutRowRecord(7, 15, {.kind = ' ', .label = "P7", .definition = 12, .material = 6});
  return WriteStoreAsModel(path);
}

struct ExpectedWarning {
  int position;
  const char* message;
};

const ExpectedWarning kExpected[] = {
    {1, "row at position 1: its definition link names record 999 (the store holds 32), no definition record; "
        "the row is saved without a definition"},
    {1, "material \"MAT\": the table link at byte 52 names record 20 (of type 3); that table is not kept"},
    {1, "row at position 1: its load case link names record 7 (of type 41), no load case record; the row is "
        "saved without a load case"},
    {2, "row-index entry 2 names record 999 (the store holds 32), no row or comment; the save drops it"},
    {3, "row-index entry 3 names record 8 (of type 127), no row or comment; the save drops it"},
    {4, "bend at position 4: its centre link names record 10 (of type 1), no centre record; it is saved as a "
        "plain point"},
    {5, "definition \"DEF\": its companion link names record 13 (of type 3); its companion value is not kept"},
    {5, "row at position 5: its element-data slot 2 names record 500 (the store holds 32), no element-data "
        "record; the row is saved without it"},
    {6, "row at position 6: its id 1 is an earlier row's; the save drops it"},
};

TEST(PipedbDamagedLinks, ConvertWarnsOfEachAndStillSaves) {
  TempFolder folder;
  const fs::path in = WriteDamagedModel(folder / "damaged.dbs");
  RunResult run = RunPipedb({"convert", in.string(), (folder / "out.dbs").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const ExpectedWarning& warning : kExpected)
    EXPECT_THAT(run.err, HasSubstr(std::string("pipedb: warning: ") + warning.message + "\n"));
  // Rows 1, 4 (no longer a bend), 5 and 7 are kept.
  EXPECT_EQ(JsonOf({"info", "--json", (folder / "out.dbs").string()})["model"]["rows"], 4);
}

TEST(PipedbDamagedLinks, InfoListsThemInRowIndexOrder) {
  TempFolder folder;
  const fs::path in = WriteDamagedModel(folder / "damaged.dbs");
  const json info = JsonOf({"info", "--json", in.string()});
  std::vector<std::pair<int, std::string>> damaged;
  for (const json& warning : info["warnings"])
    if (warning["kind"] == "damaged") damaged.emplace_back(warning["position"], warning["message"]);
  std::vector<std::pair<int, std::string>> expected;
  for (const ExpectedWarning& warning : kExpected) expected.emplace_back(warning.position, warning.message);
  EXPECT_EQ(damaged, expected);
}

// A badly damaged file lists the first 50 and counts the rest in one warning.
TEST(PipedbDamagedLinks, BeyondFiftyTheRestAreCounted) {
  TempFolder folder;
  tarvex::test::MakeStore(16);
  for (int position = 1; position <= 60; ++position) tarvex::test::SetRow(position, 900 + position);
  const fs::path model = WriteStoreAsModel(folder / "garbled.dbs");
  const json warnings = JsonOf({"info", "--json", model.string()})["warnings"];
  ASSERT_EQ(warnings.size(), 51u);
  EXPECT_EQ(warnings[49]["position"], 50);
  EXPECT_EQ(warnings[50]["omitted"], 10);
  EXPECT_EQ(warnings[50]["position"], 51);
  EXPECT_EQ(warnings[50]["message"], "10 more damaged links, from position 51 on, are not listed");
}

TEST(PipedbDamagedLinks, ASoundModelHasNone) {
  TempFolder folder;
  const json info = JsonOf({"info", "--json", WriteLongLabelModel(folder / "pipe.dbs").string()});
  ASSERT_FALSE(info["warnings"].empty());  // the label warnings of that model
  for (const json& warning : info["warnings"]) EXPECT_NE(warning["kind"], "damaged") << warning.dump();
}

// A model saved by the library, with a bend, element data and everything a
// row can share, has nothing to warn of.
class PipedbDamagedLinksOfALibraryModel : public LibraryModelTest {};

TEST_F(PipedbDamagedLinksOfALibraryModel, ASavedModelHasNone) {
  using namespace TarvexPipeDb;
  for (int id = 1; id <= 2; ++id) {
    auto* row = Create<CPipeRow>(PipeRow, id);
    row->SetKind(id == 1 ? "From" : "To");
    row->SetDefId(1);
    row->SetMaterialId(1);
    row->SetLoadId(1);
  }
  Create<CPipeDef>(PipeDef, 1)->SetLabel("D1");
  Create<CPipeMaterial>(PipeMaterial, 1)->SetLabel("M1");
  Create<CPipeLoad>(PipeLoad, 1)->SetLabel("L1");
  Create<CPipeCenter>(PipeCenter, 1)->SetLabel("Long");
  Held<CPipeRow>(PipeRow, 2)->SetCenterId(1);
  auto* support = Create<CPipeSupport>(PipeExtraData, 0, PipeSupport);
  support->SetKind(CPipeSupport::Rigid);
  Held<CPipeRow>(PipeRow, 2)->SetExtraDataId1(support->GetId());
  const json info = JsonOf({"info", "--json", Save().string()});
  EXPECT_EQ(info["model"]["centres"], 1);
  EXPECT_EQ(info["elementData"]["PipeSupport"], 1);
  EXPECT_EQ(info["warnings"], json::array());
}

}  // namespace
}  // namespace pipedb::test
