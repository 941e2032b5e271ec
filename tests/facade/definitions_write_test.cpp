// Writing CPipeDef objects into definition and companion records at the
// rows that use them, shared by label.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "facade/piping_fixture.h"
#include "records/definition_record.h"
#include "store/byte_order.h"
#include "text/no_value.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace dr = definition_record;
namespace comp = companion_record;
namespace rr = row_record;

const std::string kBlankNumber = std::string(8, ' ') + '\0';

class DefinitionsWrite : public PipingStore {
 protected:
  // A definition with the given label used by row 1, written.
  CPipeDef* WriteOne(const char* label, PipingSettings settings = {}) {
    CPipeDef* definition = Add<CPipeDef>(1, label);
    AddRow(1, "A")->SetDefId(1);
    prepare(*definition);
    WriteModel(settings);
    return definition;
  }
  RecordView Record() { return At(RowAt(1).Word(rr::kDefinition)); }
  RecordView Companion() { return At(Record().GetSplitIndex()); }

  std::function<void(CPipeDef&)> prepare = [](CPipeDef&) {};
};

TEST_F(DefinitionsWrite, RecordLayout) {
  prepare = [](CPipeDef& d) {
    d.SetIsNamedSize(0);
    d.SetNominalSize(4.0f);
    d.SetSchedule("40 ");
    d.SetDefValue(0, 4.5f);
    d.SetDefValue(2, 0.237f);
    d.SetCompanionValue(2.25f);
    d.SetExtraText("XSX");
    d.SetExtraValue(0.5f);
  };
  WriteOne("1");
  RecordView record = Record();
  EXPECT_EQ(record.Type(), dr::kType);
  EXPECT_EQ(ReadWord(TypeListHeadForType(dr::kType)), RowAt(1).Word(rr::kDefinition));
  EXPECT_EQ(BytesOf(record, dr::kLabel, dr::kLabelWidth), std::string("1\0\0\0", 4));
  EXPECT_EQ(record.Word(dr::kFlags) & dr::kNamedSizeFlag, 0);
  EXPECT_EQ(BytesOf(record, dr::kSize, 9), OverBlank("4"));
  EXPECT_EQ(BytesOf(record, dr::kSchedule, 4), std::string("40\0\0", 4));
  EXPECT_EQ(BytesOf(record, 25, 9), OverBlank("4.5"));
  EXPECT_EQ(BytesOf(record, 34, 9), kBlankNumber);
  EXPECT_EQ(BytesOf(record, 43, 9), OverBlank("0.237"));
  EXPECT_EQ(BytesOf(record, 70, 9), kBlankNumber);

  RecordView companion = Companion();
  EXPECT_EQ(companion.Type(), comp::kType);
  EXPECT_EQ(BytesOf(companion, comp::kCompanionValue, 9), OverBlank("2.25"));
  // Without "bendschedule" the extra fields stay blank.
  EXPECT_EQ(BytesOf(companion, comp::kExtraText, 4), std::string("   \0", 4));
  EXPECT_EQ(BytesOf(companion, comp::kExtraValue, 9), kBlankNumber);
  EXPECT_NE(RowAt(1).Word(rr::kFlags) & row_flags::kNewDef, 0);
}

TEST_F(DefinitionsWrite, BendScheduleWritesTheExtraFields) {
  prepare = [](CPipeDef& d) {
    d.SetExtraText("XSX");
    d.SetExtraValue(0.5f);
  };
  WriteOne("1", {.definitionExtras = true});
  EXPECT_EQ(BytesOf(Companion(), comp::kExtraText, 4), std::string("XS\0\0", 4));
  EXPECT_EQ(BytesOf(Companion(), comp::kExtraValue, 9), OverBlank("0.5"));
}

TEST_F(DefinitionsWrite, TheScheduleKeepsThreeCharactersWithoutTrailingSpaces) {
  prepare = [](CPipeDef& d) { d.SetSchedule("4  XS"); };
  WriteOne("1");
  EXPECT_EQ(BytesOf(Record(), dr::kSchedule, 4), std::string("4\0\0\0", 4));
}

// A size name sets the flag; a size named "Other" is written as its number
// and the definition stops being a named size.
TEST_F(DefinitionsWrite, NominalSizes) {
  const struct {
    int named;
    const char* sizeText;
    float nominal;
    bool flag;
    std::string field;
    int namedAfter;
  } cases[] = {
      {1, "10S", 10.0f, true, NulPadded("10S"), 1},
      {1, "LONGNAME1", 1.0f, true, NulPadded("LONGNAM"), 1},
      {1, "Other", 2.5f, false, OverBlank("2.5"), 0},
      {1, "Other", NoValue(), false, kBlankNumber, 0},
      {0, "10S", 6.0f, false, OverBlank("6"), 0},
      {0, "", NoValue(), false, kBlankNumber, 0},
      {1, "", 6.0f, false, OverBlank("6"), 1},
      {1, "", NoValue(), true, NulPadded(""), 1},
  };
  for (const auto& c : cases) {
    MakeStore(32);
    CObjectInventory fresh;
    CPipeDef* definition = AddNewObject<CPipeDef>(fresh, 1, "1");
    definition->SetIsNamedSize(c.named);
    definition->SetSizeText(c.sizeText);
    definition->SetNominalSize(c.nominal);
    CPipeRow* row = AddNewObject<CPipeRow>(fresh, 1);
    row->SetDefId(1);
    PipingWriteContext context({});
    WriteRow(*row, fresh, context);
    RecordView record = At(RowAt(1).Word(rr::kDefinition));
    EXPECT_EQ((record.Word(dr::kFlags) & dr::kNamedSizeFlag) != 0, c.flag) << c.sizeText;
    EXPECT_EQ(BytesOf(record, dr::kSize, 9), c.field) << c.sizeText;
    EXPECT_EQ(definition->IsNamedSize(), c.namedAfter) << c.sizeText;
  }
}

// Rows share the record of their definition; a definition whose label
// matches another's, ASCII case ignored, gets a record (and stored label) of
// its own.
TEST_F(DefinitionsWrite, RowsShareTheRecordOfTheirDefinitionOnly) {
  for (auto [id, label, size] : {std::tuple{1, "ab", 2.0f}, {2, "AB", 8.0f}, {3, "c", 3.0f}}) {
    CPipeDef* definition = Add<CPipeDef>(id, label);
    definition->SetIsNamedSize(0);
    definition->SetNominalSize(size);
  }
  const int defs[] = {1, 1, 3, 2, 1};
  for (int id = 1; id <= 5; ++id) AddRow(id, "P")->SetDefId(defs[id - 1]);
  WriteModel();
  int shared = RowAt(1).Word(rr::kDefinition);
  EXPECT_EQ(RowAt(2).Word(rr::kDefinition), shared);
  EXPECT_EQ(RowAt(5).Word(rr::kDefinition), shared);
  EXPECT_NE(RowAt(3).Word(rr::kDefinition), shared);
  const int second = RowAt(4).Word(rr::kDefinition);
  EXPECT_NE(second, shared);
  EXPECT_NE(second, RowAt(3).Word(rr::kDefinition));
  EXPECT_EQ(CountTypeList(ReadWord(TypeListHeadForType(dr::kType))), 3);
  EXPECT_EQ(BytesOf(At(shared), dr::kLabel, 4), std::string("ab\0\0", 4));
  EXPECT_EQ(BytesOf(At(second), dr::kLabel, 4), std::string("AB1\0", 4));
  EXPECT_EQ(BytesOf(At(shared), dr::kSize, 9), OverBlank("2"));
  EXPECT_EQ(BytesOf(At(second), dr::kSize, 9), OverBlank("8"));
}

// A label longer than the field is cut there, never reaching the size; the
// rows that share the definition share its record.
TEST_F(DefinitionsWrite, LongLabelsAreCutInTheirField) {
  CPipeDef* definition = Add<CPipeDef>(1, "ABCDE");
  definition->SetIsNamedSize(0);
  definition->SetNominalSize(4.0f);
  AddRow(1, "P")->SetDefId(1);
  AddRow(2, "Q")->SetDefId(1);
  WriteModel();
  RecordView record = At(RowAt(1).Word(rr::kDefinition));
  EXPECT_EQ(BytesOf(record, dr::kLabel, 4), std::string("ABC\0", 4));
  EXPECT_EQ(BytesOf(record, dr::kSize, 9), OverBlank("4"));
  EXPECT_EQ(RowAt(2).Word(rr::kDefinition), RowAt(1).Word(rr::kDefinition));
  EXPECT_EQ(RowAt(2).Word(rr::kFlags) & row_flags::kNewDef, 0);
}

// Definition records already listed (as when a caller writes rows without
// releasing the lists first) are found by name as FindNamedRecord finds them.
TEST_F(DefinitionsWrite, ListedRecordsAreFoundByName) {
  PutDefinitionRecord(50, {.label = "X"});
  LinkRecordToTypeList(50);
  Add<CPipeDef>(1, "x");
  AddRow(1, "P")->SetDefId(1);
  WriteModel();
  EXPECT_EQ(RowAt(1).Word(rr::kDefinition), 50);
}

}  // namespace
