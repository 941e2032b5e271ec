// Writing CPipeRow objects into row records: the fields, the references
// along the rows, bends and the chains of repeated labels.
#include <gtest/gtest.h>

#include <string>

#include "facade/piping_fixture.h"
#include "records/centre_record.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace rr = row_record;

using RowsWrite = PipingStore;

TEST_F(RowsWrite, RecordLayout) {
  CPipeRow* row = AddRow(1, "LABEL-OF-15-CHR", "To");
  row->SetCoord1("1");
  row->SetCoord2("-2.5");
  row->SetCoord3("12345678");
  row->SetValue1(1.0f);
  row->SetValue2(-2.5f);
  row->SetValue3(4.0f);
  row->SetAnalysisWord1(-3);
  row->SetAnalysisWord2(500);
  row->SetNewDef(true);
  row->SetNewLoad(true);
  EXPECT_EQ(WriteModel(), 1);

  RecordView record = RowAt(1);
  EXPECT_EQ(RowCount(), 1);
  EXPECT_EQ(record.Type(), rr::kPointType);
  EXPECT_EQ(record.Byte(1), 0);
  EXPECT_EQ(record.Word(rr::kId), 1);
  EXPECT_EQ(record.Byte(rr::kKind), ' ');
  EXPECT_EQ(BytesOf(record, rr::kLabel, rr::kLabelWidth), std::string("LABEL-O\0", 8));
  EXPECT_EQ(BytesOf(record, 13, 27), std::string("1       \0-2.5    \0" "12345678\0", 27));
  EXPECT_EQ(record.Float(40), 1.0f);
  EXPECT_EQ(record.Float(44), -2.5f);
  EXPECT_EQ(record.Float(48), 4.0f);
  EXPECT_EQ(record.Word(rr::kDefinition), 0);
  EXPECT_EQ(record.Word(rr::kLoadCase), 0);
  EXPECT_EQ(record.Word(rr::kMaterial), 0);
  // No definition clears bit 0 and no load case bit 2, whatever the row says.
  EXPECT_EQ(record.Word(rr::kFlags), 0);
  EXPECT_EQ(record.Word(rr::kAnalysisWord2), 500);
  EXPECT_EQ(record.Word(rr::kAnalysisWord1), -3);
  EXPECT_EQ(BytesOf(record, rr::kTail, rr::kTailWidth), std::string(6, '\0'));
  // The row's own texts are padded too.
  EXPECT_STREQ(row->GetCoord1(), "1       ");
  EXPECT_STREQ(row->GetCoord2(), "-2.5    ");
}

TEST_F(RowsWrite, KindLetters) {
  const struct {
    const char* kind;
    char letter;
  } cases[] = {{"From", 'F'}, {"To", ' '}, {"Comment", 'C'}, {"from", ' '}, {"", ' '}};
  int id = 1;
  for (const auto& c : cases) AddRow(id++, "P", c.kind);
  WriteModel();
  id = 1;
  for (const auto& c : cases) EXPECT_EQ(RowAt(id++).Byte(rr::kKind), c.letter) << c.kind;
}

TEST_F(RowsWrite, AnExistingRecordKeepsItsOtherFlagBitsButBitSix) {
  Put(40, rr::kPointType).SetWord(rr::kFlags, 0x0100 | 0x0040 | 0x0020 | row_flags::kNewMaterial);
  SetRow(1, 40);
  AddRow(1, "A")->SetNewMaterial(false);
  WriteModel();
  EXPECT_EQ(RowIndexEntry(1), 40);
  EXPECT_EQ(At(40).Word(rr::kFlags), 0x0100 | 0x0020);
}

// Bits 0 and 1 mark the rows where the definition or material changes from
// the previous point row; a row without one clears its bit.
TEST_F(RowsWrite, FlagBitsAlongTheRows) {
  Add<CPipeDef>(1, "D1");
  Add<CPipeDef>(2, "D2");
  Add<CPipeMaterial>(1, "M1");
  Add<CPipeMaterial>(2, "M2");
  const struct {
    int definition, material;
    bool newDef, newMaterial;
  } rows[] = {{1, 1, true, true},  {1, 1, false, false}, {1, 2, false, true}, {2, 2, true, false},
              {1, 1, true, true},  {0, 1, false, false}, {1, 0, true, false}, {1, 9, false, false}};
  int id = 1;
  for (const auto& r : rows) {
    CPipeRow* row = AddRow(id++, "P");
    row->SetDefId(r.definition);
    row->SetMaterialId(r.material);
  }
  WriteModel();
  id = 1;
  for (const auto& r : rows) {
    RecordView record = RowAt(id);
    EXPECT_EQ((record.Word(rr::kFlags) & row_flags::kNewDef) != 0, r.newDef) << "row " << id;
    EXPECT_EQ((record.Word(rr::kFlags) & row_flags::kNewMaterial) != 0, r.newMaterial) << "row " << id;
    EXPECT_EQ(record.Word(rr::kDefinition) != 0, r.definition != 0) << "row " << id;
    EXPECT_EQ(record.Word(rr::kMaterial) != 0, r.material == 1 || r.material == 2) << "row " << id;
    ++id;
  }
  EXPECT_EQ(RowAt(1).Word(rr::kDefinition), RowAt(5).Word(rr::kDefinition));
  EXPECT_NE(RowAt(1).Word(rr::kDefinition), RowAt(4).Word(rr::kDefinition));
}

// The previous point row is found past positions without a row record.
TEST_F(RowsWrite, ReferencesFollowThePreviousPointRowAcrossGaps) {
  Add<CPipeDef>(1, "D1");
  AddRow(1, "A")->SetDefId(1);
  AddRow(4, "B")->SetDefId(1);
  Add<CPipeComment>(2);
  WriteModel();
  EXPECT_NE(RowAt(1).Word(rr::kFlags) & row_flags::kNewDef, 0);
  EXPECT_EQ(RowAt(4).Word(rr::kFlags) & row_flags::kNewDef, 0);
  EXPECT_EQ(RowCount(), 4);
}

TEST_F(RowsWrite, IdsOutsideTheRowIndexAreNotWritten) {
  AddRow(0, "A");
  AddRow(10000, "B");
  EXPECT_EQ(WriteModel(), 0);
  EXPECT_EQ(RowCount(), 0);
}

TEST_F(RowsWrite, ARowWithACentreBecomesABend) {
  AddRow(1, "A");
  CPipeRow* bend = AddRow(2, "B", "To");
  bend->SetAnalysisWord1(77);
  bend->SetCenterId(1);
  Add<CPipeCenter>(1, "Long");
  WriteModel();

  RecordView record = RowAt(2);
  int index = RowIndexEntry(2);
  EXPECT_EQ(record.Type(), rr::kBendType);
  const struct {
    int word, code;
  } auxiliaries[] = {{rr::kBendNear, 1}, {rr::kBendFar, 3}};
  for (const auto& aux : auxiliaries) {
    RecordView bendRecord = At(record.Word(aux.word));
    EXPECT_EQ(bendRecord.Type(), bend_record::kType);
    EXPECT_EQ(bendRecord.Word(bend_record::kOwner), index);
    EXPECT_EQ(bendRecord.Word(bend_record::kPositionWord), aux.code << 3);
  }
  EXPECT_EQ(record.Word(rr::kBendMid), 0);
  EXPECT_EQ(At(record.Word(rr::kBendCentre)).Type(), centre_record::kType);
  EXPECT_EQ(RowAt(1).Type(), rr::kPointType);
}

// An element located "mid" (any abbreviation) gives the bend its mid point.
TEST_F(RowsWrite, AnElementLocatedMidGivesTheBendAMidRecord) {
  const struct {
    const char* location;
    bool mid;
  } cases[] = {{"mid", true}, {"M", true}, {"Near", false}, {"far", false}, {"", false}};
  int id = 1;
  for (const auto& c : cases) {
    Add<CPipeAnchor>(id)->SetLocation(c.location);
    Add<CPipeCenter>(id, "Long");
    CPipeRow* row = AddRow(id, "B", "To");
    row->SetCenterId(id);
    row->SetExtraDataId2(id);
    ++id;
  }
  WriteModel();
  id = 1;
  for (const auto& c : cases) {
    RecordView record = RowAt(id++);
    ASSERT_NE(record.Word(rr::kElementSlots[1]), 0);
    EXPECT_EQ(record.Word(rr::kBendMid) != 0, c.mid) << c.location;
    if (c.mid) {
      EXPECT_EQ(At(record.Word(rr::kBendMid)).Word(bend_record::kPositionWord), 2 << 3);
    }
  }
}

TEST_F(RowsWrite, ACentreThatIsNotHeldMakesNoBend) {
  AddRow(1, "A")->SetCenterId(3);
  WriteModel();
  EXPECT_EQ(RowAt(1).Type(), rr::kPointType);
  EXPECT_EQ(RowAt(1).Word(rr::kBendCentre), 0);
}

// Rows flagged as repeating the label of a lower row are chained from that
// row: each names the next at bytes 72-73 and the previous at 70-71.
TEST_F(RowsWrite, RepeatedLabelsAreChained) {
  AddRow(1, "A");
  AddRow(2, "B", "To");
  AddRow(3, "a", "To")->SetRepeatedLabel(true);
  AddRow(4, "C", "To");
  AddRow(5, "A", "To")->SetRepeatedLabel(true);
  AddRow(6, "A", "To");  // not flagged: stays out of the chain
  WriteModel();
  EXPECT_EQ(RowAt(1).Word(rr::kChainNext), 3);
  EXPECT_EQ(RowAt(1).Word(rr::kChainPrevious), 0);
  EXPECT_EQ(RowAt(3).Word(rr::kChainPrevious), 1);
  EXPECT_EQ(RowAt(3).Word(rr::kChainNext), 5);
  EXPECT_EQ(RowAt(5).Word(rr::kChainPrevious), 3);
  EXPECT_EQ(RowAt(5).Word(rr::kChainNext), 0);
  EXPECT_EQ(RowAt(6).Word(rr::kChainPrevious), 0);
  EXPECT_EQ(RowAt(2).Word(rr::kChainNext), 0);
}

// A bend keeps bytes 70-73 for its own records: it neither starts a chain
// nor joins one, and a flagged row without an earlier one is not chained.
TEST_F(RowsWrite, BendsAndFirstRowsStayOutOfChains) {
  Add<CPipeCenter>(1, "Long");
  Add<CPipeCenter>(2, "Short");
  AddRow(1, "A")->SetCenterId(1);
  AddRow(2, "A", "To")->SetRepeatedLabel(true);
  AddRow(3, "B", "To")->SetRepeatedLabel(true);
  AddRow(4, "B", "To")->SetRepeatedLabel(true);
  CPipeRow* bend = AddRow(5, "B", "To");
  bend->SetRepeatedLabel(true);
  bend->SetCenterId(2);
  AddRow(6, "B", "To")->SetRepeatedLabel(true);
  WriteModel();
  EXPECT_EQ(RowAt(2).Word(rr::kChainPrevious), 0);
  EXPECT_EQ(RowAt(3).Word(rr::kChainPrevious), 0);
  EXPECT_EQ(RowAt(3).Word(rr::kChainNext), 4);
  EXPECT_EQ(RowAt(4).Word(rr::kChainNext), 6);
  EXPECT_EQ(RowAt(6).Word(rr::kChainPrevious), 4);
  RecordView bendRecord = RowAt(5);
  EXPECT_EQ(At(bendRecord.Word(rr::kBendFar)).Type(), bend_record::kType);
  EXPECT_EQ(At(bendRecord.Word(rr::kBendCentre)).Type(), centre_record::kType);
}

}  // namespace
