// Rows through the facade: saved to a model file and opened again.
#include <gtest/gtest.h>

#include <vector>

#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "records/row_record.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
namespace rr = row_record;
using RowsSaveOpen = PipingModelTest;

TEST_F(RowsSaveOpen, RowsComeBackWithTheirFieldsAndSharedObjects) {
  AddDefinition(7, "1", 4.0f);
  AddDefinition(8, "2", 6.0f);
  Add<CPipeMaterial>(3, "CS");
  const struct {
    const char* label;
    const char* kind;
    int definition;
  } rows[] = {{"A", "From", 8}, {"B", "To", 8}, {"C", "To", 7}, {"D", "From", 8}};
  for (int id = 1; id <= 4; ++id) {
    CPipeRow* row = AddRow(id, rows[id - 1].label, rows[id - 1].kind);
    row->SetDefId(rows[id - 1].definition);
    row->SetMaterialId(3);
    row->SetCoord1("1.5");
    row->SetAnalysisWord2(id * 10);
  }
  SaveAndReopen();

  EXPECT_EQ(Objects().GetCountByType(PipeRow), 4);
  // Ids are given afresh in the order rows first use them.
  EXPECT_EQ(Objects().GetCountByType(PipeDef), 2);
  EXPECT_EQ(Definition(1)->GetNominalSize(), 6.0f);
  EXPECT_EQ(Definition(2)->GetNominalSize(), 4.0f);
  const int definitionIds[] = {1, 1, 2, 1};
  const bool newDef[] = {true, false, true, true};
  for (int id = 1; id <= 4; ++id) {
    CPipeRow* row = Row(id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_STREQ(row->GetLabel(), rows[id - 1].label);
    EXPECT_STREQ(row->GetKind(), rows[id - 1].kind);
    EXPECT_EQ(row->GetDefId(), definitionIds[id - 1]) << id;
    EXPECT_EQ(row->IsNewDef(), newDef[id - 1]) << id;
    EXPECT_EQ(row->GetMaterialId(), 1);
    EXPECT_EQ(row->IsNewMaterial(), id == 1) << id;
    EXPECT_STREQ(row->GetCoord1(), "1.5     ");
    EXPECT_EQ(row->GetAnalysisWord2(), id * 10);
  }
}

TEST_F(RowsSaveOpen, RepeatedLabelsSurviveWhateverTheirCase) {
  AddRow(1, "N1", "From");
  AddRow(2, "N2");
  AddRow(3, "n1")->SetRepeatedLabel(true);
  SaveAndReopen();
  EXPECT_FALSE(Row(1)->IsRepeatedLabel());
  EXPECT_FALSE(Row(2)->IsRepeatedLabel());
  EXPECT_TRUE(Row(3)->IsRepeatedLabel());
  EXPECT_EQ(RowAt(3).Word(rr::kChainPrevious), 1);
  EXPECT_EQ(RowAt(1).Word(rr::kChainNext), 3);
}

TEST_F(RowsSaveOpen, BendsKeepTheirCentreAndElementData) {
  AddRow(1, "A", "From");
  CPipeRow* bend = AddRow(2, "B");
  bend->SetCenterId(5);
  bend->SetExtraDataId1(9);
  Add<CPipeCenter>(5, "short");
  Add<CPipeAnchor>(9, "AN1")->SetLocation("Mid");
  SaveAndReopen();

  EXPECT_EQ(RowAt(2).Type(), rr::kBendType);
  EXPECT_NE(RowAt(2).Word(rr::kBendMid), 0);
  EXPECT_EQ(Row(2)->GetCenterId(), 1);
  EXPECT_STREQ(Centre(1)->GetLabel(), "Short");
  EXPECT_EQ(Row(2)->GetExtraDataId1(), 1);
  EXPECT_EQ(Row(1)->GetCenterId(), 0);
}

// A model read and saved without changes keeps, in every point record, the
// analysis words and the coordinate texts as the writer pads them.
TEST_F(RowsSaveOpen, ASaveWithoutChangesKeepsAnalysisWordsAndCoordinates) {
  MakeStore(32);
  const char* coords[][3] = {{"0", "0", "0"}, {"12.5", "-3", "1e3"}, {"5'6\"", "7", "12345678"}};
  for (int p = 1; p <= 3; ++p) {
    PutRowRecord(p, p, {.kind = p == 1 ? 'F' : ' ',
                        .label = "R" + std::to_string(p),
                        .coords = {coords[p - 1][0], coords[p - 1][1], coords[p - 1][2]},
                        .analysisWord2 = static_cast<int16_t>(100 + p),
                        .analysisWord1 = static_cast<int16_t>(-p)});
  }
  RebuildFreeList();
  std::vector<std::string> before;
  for (int p = 1; p <= 3; ++p) before.push_back(BytesOf(RowAt(p), 13, 27) + BytesOf(RowAt(p), 66, 4));
  WriteModel(Path());

  ASSERT_TRUE(db.OpenFile(Path().c_str()));
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  ResetState();
  ASSERT_TRUE(ReadModelFile((folder_ / "model").string()));
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(RowAt(p).Type(), rr::kPointType);
    EXPECT_EQ(BytesOf(RowAt(p), 13, 27) + BytesOf(RowAt(p), 66, 4), before[static_cast<size_t>(p - 1)]) << p;
  }
}

TEST_F(RowsSaveOpen, SavingAgainLeavesTheRecordsInUseAsTheyWere) {
  AddDefinition(1, "1", 4.0f);
  CPipeMaterial* material = Add<CPipeMaterial>(1, "CS");
  material->SetNoUpperTables(0);
  Add<CPipeCenter>(1, "Long");
  for (int id = 1; id <= 6; ++id) {
    CPipeRow* row = AddRow(id, ("P" + std::to_string(id)).c_str(), id == 1 ? "From" : "To");
    row->SetDefId(1);
    row->SetMaterialId(1);
    if (id == 3) row->SetCenterId(1);
  }
  Add<CPipeComment>(7)->SetCommentText("end");
  // Every model read from a file has its wind settings: the reopened model
  // writes their records, so the first saves hold them too.
  ASSERT_NE(Objects().CreateNewObject(PipeWind, kWindId, kNoType), nullptr);
  std::vector<int> inUse;
  for (int save = 0; save < 3; ++save) {
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    inUse.push_back(RecordsInUse());
  }
  EXPECT_EQ(inUse[1], inUse[0]);
  EXPECT_EQ(inUse[2], inUse[0]);
  Reopen();
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(RecordsInUse(), inUse[0]);
}

TEST_F(RowsSaveOpen, TheRowCountFollowsTheHighestPositionWritten) {
  for (int id = 1; id <= 4; ++id) AddRow(id, "P");
  SaveAndReopen();
  EXPECT_EQ(RowCount(), 4);
  ASSERT_TRUE(Objects().RemoveObject(PipeRow, 4));
  ASSERT_TRUE(Objects().RemoveObject(PipeRow, 3));
  SaveAndReopen();
  EXPECT_EQ(RowCount(), 2);
  EXPECT_EQ(Objects().GetCountByType(PipeRow), 2);
  EXPECT_EQ(RowIndexEntry(3), 0);
}

TEST_F(RowsSaveOpen, UpdateAnalysisDataCopiesBothWordsOfEveryRow) {
  for (int id = 1; id <= 3; ++id) AddRow(id, "P");
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  // An analysis writes its words into the file.
  ResetState();
  ASSERT_TRUE(ReadModelFile((folder_ / "model").string()));
  for (int p = 1; p <= 3; ++p) {
    RowAt(p).SetWord(rr::kAnalysisWord2, static_cast<int16_t>(p * 11));
    RowAt(p).SetWord(rr::kAnalysisWord1, static_cast<int16_t>(p * 13));
  }
  ASSERT_TRUE(WriteModelFile(Path().string(), true, false));

  CPipeRow* row2 = Row(2);
  EXPECT_TRUE(db.UpdateAnalysisData(Path().c_str()));
  EXPECT_EQ(Row(2), row2);  // the objects in hand are updated, not replaced
  for (int id = 1; id <= 3; ++id) {
    EXPECT_EQ(Row(id)->GetAnalysisWord2(), id * 11);
    EXPECT_EQ(Row(id)->GetAnalysisWord1(), id * 13);
  }
}

}  // namespace
}  // namespace tarvex::test
