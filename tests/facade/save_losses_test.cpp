// FindSaveLosses: each thing a save cannot keep gives its entry (type, id,
// member, kind), a model a save keeps whole gives none, and what an entry
// says is what the save and the next open do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "tarvexpipedb/no_value.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;

struct Entry {
  TarvexPipeTypes type;
  int32_t id;
  std::string member;
  TarvexPipeLossKinds kind;
  bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << "{" << e.type << ", " << e.id << ", \"" << e.member << "\", " << e.kind << "}";
}

// A sound run of two rows, both with the same definition and material.
void AddSoundRun(CObjectInventory& objects) {
  auto* definition = AddNewObject<CPipeDef>(objects, 1, "6S");
  definition->SetIsNamedSize(0);
  definition->SetNominalSize(6.0f);
  definition->SetDefValue(0, 6.625f);
  definition->SetDefValue(1, 0.28f);
  definition->SetSchedule("40");
  auto* material = AddNewObject<CPipeMaterial>(objects, 1, "CS");
  material->SetMaterialCode("A106");
  material->SetDensity(0.283f);
  const char* x[] = {"0", "10"};
  for (int id = 1; id <= 2; ++id) {
    auto* row = AddNewObject<CPipeRow>(objects, id, id == 1 ? "A" : "B");
    row->SetKind(id == 1 ? "From" : "To");
    row->SetCoord1(x[id - 1]);
    row->SetCoord2("0");
    row->SetCoord3("0");
    row->SetDefId(1);
    row->SetMaterialId(1);
  }
}

template <class T>
T* Get(CObjectInventory& objects, int32_t id, TarvexPipeTypes type) {
  return dynamic_cast<T*>(objects.GetObjectById(id, type));
}
CPipeRow* RowOf(CObjectInventory& objects, int32_t id) { return Get<CPipeRow>(objects, id, PipeRow); }

// The settings object of a type, made under its reserved id.
template <class T>
T* Settings(CObjectInventory& objects, TarvexPipeTypes type, int32_t id) {
  if (!objects.GetObjectById(id, type)) objects.CreateNewObject(type, id);
  return Get<T>(objects, id, type);
}
CPipeWind* Wind(CObjectInventory& o) { return Settings<CPipeWind>(o, PipeWind, kWindId); }
CPipeResponse* Response(CObjectInventory& o) { return Settings<CPipeResponse>(o, PipeResponse, kResponseId); }
CPipeHarmonicUser* Harmonic(CObjectInventory& o) {
  return Settings<CPipeHarmonicUser>(o, PipeHarmonicUser, kHarmonicUserId);
}

// A row at `id` of the sound run's section, at x on the x axis.
CPipeRow* AddRunRow(CObjectInventory& objects, int32_t id, const char* label, const char* kind, const char* x) {
  auto* row = AddNewObject<CPipeRow>(objects, id, label);
  row->SetKind(kind);
  row->SetCoord1(x);
  row->SetCoord2("0");
  row->SetCoord3("0");
  row->SetDefId(1);
  row->SetMaterialId(1);
  return row;
}

template <class Item>
Item* AddItem(CObjectInventory& objects, TarvexPipeTypes subtype, int32_t row, int slot = 1) {
  auto* item = dynamic_cast<Item*>(objects.CreateNewObject(PipeExtraData, 0, subtype));
  RowOf(objects, row)->SetExtraDataId(slot, item->GetId());
  return item;
}

struct Case {
  const char* name;
  std::function<void(CObjectInventory&)> make;
  std::vector<Entry> expected;
};

const Case kCases[] = {
    // 1. Rows at no position.
    {"RowIdZero", [](CObjectInventory& o) { AddNewObject<CPipeRow>(o, 0, "Z"); }, {{PipeRow, 0, "", LossDropped}}},
    {"RowIdNegative", [](CObjectInventory& o) { AddNewObject<CPipeRow>(o, -1, "Z"); }, {{PipeRow, -1, "", LossDropped}}},
    {"RowId10000", [](CObjectInventory& o) { AddNewObject<CPipeRow>(o, 10000, "Z"); },
     {{PipeRow, 10000, "", LossRefused}}},
    {"CommentId10000", [](CObjectInventory& o) { AddNewObject<CPipeComment>(o, 10000); },
     {{PipeComment, 10000, "", LossRefused}}},
    {"RowUnderAComment", [](CObjectInventory& o) { AddNewObject<CPipeComment>(o, 2); }, {{PipeRow, 2, "", LossDropped}}},
    // 2. References to nothing.
    {"DefinitionNotHeld", [](CObjectInventory& o) { RowOf(o, 2)->SetDefId(7); }, {{PipeRow, 2, "defId", LossDropped}}},
    {"MaterialNotHeld", [](CObjectInventory& o) { RowOf(o, 2)->SetMaterialId(9); },
     {{PipeRow, 2, "materialId", LossDropped}}},
    {"LoadCaseNotHeld", [](CObjectInventory& o) { RowOf(o, 2)->SetLoadId(3); }, {{PipeRow, 2, "loadId", LossDropped}}},
    {"CentreNotHeld", [](CObjectInventory& o) { RowOf(o, 2)->SetCenterId(4); }, {{PipeRow, 2, "centerId", LossDropped}}},
    {"ElementDataNotHeld", [](CObjectInventory& o) { RowOf(o, 2)->SetExtraDataId2(5); },
     {{PipeRow, 2, "extraDataId2", LossDropped}}},
    // 3. Coordinate texts.
    {"CoordinateCutWhenSet", [](CObjectInventory& o) { RowOf(o, 2)->SetCoord1("1234567890"); },
     {{PipeRow, 2, "coord1", LossCut}}},
    {"CoordinateNotANumber", [](CObjectInventory& o) { RowOf(o, 2)->SetCoord3("abc"); },
     {{PipeRow, 2, "coord3", LossReplaced}}},
    // 4. Row labels that the 7 characters make one.
    {"RowLabelsCutIntoOne",
     [](CObjectInventory& o) {
       RowOf(o, 1)->SetLabel("PUMPNOZZLE1");
       RowOf(o, 2)->SetLabel("PUMPNOZZLE2");
     },
     {{PipeRow, 1, "label", LossCut}, {PipeRow, 2, "label", LossCut}, {PipeRow, 2, "label", LossMerged}}},
    {"RowLabelsOneButForCase", [](CObjectInventory& o) { RowOf(o, 2)->SetLabel("a"); },
     {{PipeRow, 2, "label", LossMerged}}},
    // A label given again names one point twice: a save gives the row the
    // point of the first row of its label (B, at x 10).
    {"RowLabelGivenAgainElsewhere", [](CObjectInventory& o) { AddRunRow(o, 3, "B", "To", "7"); },
     {{PipeRow, 3, "label", LossMerged}}},
    {"RowLabelGivenAgainAtItsPoint", [](CObjectInventory& o) { AddRunRow(o, 3, "B", "To", "0"); }, {}},
    {"BranchFromTheFirstRowsPoint", [](CObjectInventory& o) { AddRunRow(o, 3, "B", "From", "10"); }, {}},
    {"BendGivenAnEarlierLabel",
     [](CObjectInventory& o) {
       AddNewObject<CPipeCenter>(o, 1, "Long");
       AddRunRow(o, 3, "B", "To", "0")->SetCoord2("7");
       RowOf(o, 3)->SetCenterId(1);
       AddRunRow(o, 4, "D", "To", "7");
     },
     {}},
    // 5. A material's name beside its code.
    {"MaterialName", [](CObjectInventory& o) { Get<CPipeMaterial>(o, 1, PipeMaterial)->SetMaterialName("Carbon steel"); },
     {{PipeMaterial, 1, "materialName", LossDropped}}},
    // 6. Reducer weights the save cannot compute, or computes as 0.
    {"ReducerOfLibraryMaterialWithoutLibrary",
     [](CObjectInventory& o) {
       Get<CPipeMaterial>(o, 1, PipeMaterial)->SetMaterialType("CS");
       AddItem<CPipeReducer>(o, PipeReducer, 1);
     },
     {{PipeExtraData, 1, "value", LossZeroed}}},
    {"ReducerWeighingZero", [](CObjectInventory& o) { AddItem<CPipeReducer>(o, PipeReducer, 1)->SetValue(0.0f); },
     {{PipeExtraData, 1, "value", LossZeroed}}},
    {"ReducerAtTheEndOfTheRun", [](CObjectInventory& o) { AddItem<CPipeReducer>(o, PipeReducer, 2); },
     {{PipeExtraData, 1, "value", LossDropped}}},
    {"ReducerWithoutDensity",
     [](CObjectInventory& o) {
       Get<CPipeMaterial>(o, 1, PipeMaterial)->SetDensity(0.0f);
       AddItem<CPipeReducer>(o, PipeReducer, 1);
     },
     {{PipeExtraData, 1, "value", LossZeroed}}},
    // The other drops and cuts of a save.
    {"RowKindOutsideItsList", [](CObjectInventory& o) { RowOf(o, 2)->SetKind("Bogus"); },
     {{PipeRow, 2, "kind", LossReplaced}}},
    {"RowThatHoldsNothing",
     [](CObjectInventory& o) { AddNewObject<CPipeRow>(o, 3)->SetKind("To"); }, {{PipeRow, 3, "", LossDropped}}},
    {"DefinitionNamedByNoRow", [](CObjectInventory& o) { AddNewObject<CPipeDef>(o, 2, "8S"); },
     {{PipeDef, 2, "", LossDropped}}},
    {"NamedSizeFlagOutsideZeroAndOne", [](CObjectInventory& o) { Get<CPipeDef>(o, 1, PipeDef)->SetIsNamedSize(2); },
     {{PipeDef, 1, "isNamedSize", LossReplaced}}},
    {"ScheduleLongerThanItsField", [](CObjectInventory& o) { Get<CPipeDef>(o, 1, PipeDef)->SetSchedule("40S-XXS"); },
     {{PipeDef, 1, "schedule", LossCut}}},
    {"DefinitionLabelLongerThanItsField", [](CObjectInventory& o) { Get<CPipeDef>(o, 1, PipeDef)->SetLabel("6SCH40"); },
     {{PipeDef, 1, "label", LossCut}}},
    {"DefinitionExtrasWithTheOptionOff",
     [](CObjectInventory& o) {
       Get<CPipeDef>(o, 1, PipeDef)->SetExtraText("B");
       Get<CPipeDef>(o, 1, PipeDef)->SetExtraValue(2.5f);
     },
     {{PipeDef, 1, "extraText", LossDropped}, {PipeDef, 1, "extraValue", LossDropped}}},
    {"MaterialCodeLongerThanItsField",
     [](CObjectInventory& o) { Get<CPipeMaterial>(o, 1, PipeMaterial)->SetMaterialCode("ASTM-A106B"); },
     {{PipeMaterial, 1, "materialCode", LossCut}}},
    {"CommentLabelAndKind",
     [](CObjectInventory& o) {
       auto* comment = AddNewObject<CPipeComment>(o, 3, "note");
       comment->SetKindText("Remark");
     },
     {{PipeComment, 3, "label", LossDropped}, {PipeComment, 3, "kindText", LossDropped}}},
    {"LocationLongerThanItsField",
     [](CObjectInventory& o) {
       auto* support = AddItem<CPipeSupport>(o, PipeSupport, 2);
       support->SetKind(CPipeSupport::Rigid);
       support->SetLocation("Middle");
     },
     {{PipeExtraData, 1, "location", LossCut}}},
    {"SupportKindOutsideItsList",
     [](CObjectInventory& o) { AddItem<CPipeSupport>(o, PipeSupport, 2)->SetKind(99); },
     {{PipeExtraData, 1, "kind", LossReplaced}}},
    {"SupportOfTheConstructorsKind", [](CObjectInventory& o) { AddItem<CPipeSupport>(o, PipeSupport, 2); },
     {{PipeExtraData, 1, "kind", LossReplaced}}},
    {"SupportMemberItsKindDoesNotKeep",
     [](CObjectInventory& o) {
       auto* support = AddItem<CPipeSupport>(o, PipeSupport, 2);
       support->SetKind(CPipeSupport::Rigid);
       support->SetStiffness(5000.0f);
     },
     {{PipeExtraData, 1, "stiffness", LossDropped}}},
    {"AnchorFlagBeyondAFlag", [](CObjectInventory& o) { AddItem<CPipeAnchor>(o, PipeAnchor, 1)->SetAnchorFlag(7); },
     {{PipeExtraData, 1, "anchorFlag", LossReplaced}}},
    {"TeeCodeBeyondItsField", [](CObjectInventory& o) { AddItem<CPipeTee>(o, PipeTee, 1)->SetTeeCode(70000); },
     {{PipeExtraData, 1, "teeCode", LossReplaced}}},
    {"ElementDataNamedByNoRow", [](CObjectInventory& o) { o.CreateNewObject(PipeExtraData, 0, PipeMass); },
     {{PipeExtraData, 1, "", LossDropped}}},
    {"UnitSystemOutsideTheFour",
     [](CObjectInventory& o) { Get<CPipeUnits>(o, kUnitsId, PipeUnits)->SetInputUnits(static_cast<TarvexPipeUnits>(9)); },
     {{PipeUnits, kUnitsId, "inputUnits", LossReplaced}}},
    {"GlobalSwitchBeyondASwitch", [](CObjectInventory& o) { Get<CPipeGlobals>(o, kGlobalsId, PipeGlobals)->SetZUp(2); },
     {{PipeGlobals, kGlobalsId, "zUp", LossReplaced}}},
    // The dynamic load settings.
    {"SettingsUnderAnotherId", [](CObjectInventory& o) { o.CreateNewObject(PipeWind, 5); },
     {{PipeWind, 5, "", LossDropped}}},
    {"SettingsLabel", [](CObjectInventory& o) { Wind(o)->SetLabel("SITE"); }, {{PipeWind, kWindId, "label", LossDropped}}},
    {"WindOptionBeyondItsWord", [](CObjectInventory& o) { Wind(o)->SetWindOption(70000); },
     {{PipeWind, kWindId, "windOption", LossReplaced}}},
    {"WindProfileBeyondItsPairs",
     [](CObjectInventory& o) {
       auto profile = Wind(o)->GetProfileFirst();
       profile[20] = 5.0f;
       Wind(o)->SetProfileFirst(profile);
     },
     {{PipeWind, kWindId, "profileFirst/20", LossDropped}}},
    {"WindProfilePairOfNoValue",
     [](CObjectInventory& o) {
       auto profile = Wind(o)->GetProfileSecond();
       profile[3] = kNoValue;
       Wind(o)->SetProfileSecond(profile);
     },
     {{PipeWind, kWindId, "profileSecond/3", LossDropped}}},
    {"SeismicValueOfNoValue",
     [](CObjectInventory& o) { Settings<CPipeSeismic>(o, PipeSeismic, kSeismicId)->SetSeismicB({0.5f, kNoValue, 0}); },
     {{PipeSeismic, kSeismicId, "seismicB/1", LossZeroed}}},
    {"ResponseReferenceBeyondItsWord", [](CObjectInventory& o) { Response(o)->SetSpectrumRefs({70000, 0, 0}); },
     {{PipeResponse, kResponseId, "spectrumRefs/0", LossReplaced}}},
    {"ResponseOptionBeyondItsByte", [](CObjectInventory& o) { Response(o)->SetCombinationOption1(300); },
     {{PipeResponse, kResponseId, "combinationOption1", LossReplaced}}},
    {"ResponseValueBeyondItsField", [](CObjectInventory& o) { Response(o)->SetResponseValue(-1.5e12f); },
     {{PipeResponse, kResponseId, "responseValue", LossDropped}}},
    {"HistoryIntegerBeyondItsField",
     [](CObjectInventory& o) {
       Settings<CPipeHistoryLoad>(o, PipeHistoryLoad, kHistoryLoadId)->SetHistoryInt2(-12345678);
     },
     {{PipeHistoryLoad, kHistoryLoadId, "historyInt2", LossReplaced}}},
    {"HarmonicIntegersBeyondTheirFields",
     [](CObjectInventory& o) {
       Harmonic(o)->SetHarmonicInteger(123456789);
       Harmonic(o)->SetIntegerTable2({0, 0, 0, 0, 0, 0, 0, 1000000000});
     },
     {{PipeHarmonicUser, kHarmonicUserId, "harmonicInteger", LossReplaced},
      {PipeHarmonicUser, kHarmonicUserId, "integerTable2/7", LossReplaced}}},
    {"HarmonicValueOfNoValue",
     [](CObjectInventory& o) { Harmonic(o)->SetRealTable1({kNoValue, 0, 0, 0, 0, 0, 0, 0}); },
     {{PipeHarmonicUser, kHarmonicUserId, "realTable1/0", LossZeroed}}},
    {"ProjectTextCutWhenSet",
     [](CObjectInventory& o) { Get<CPipeProject>(o, kProjectId, PipeProject)->SetText1(std::string(45, 'x').c_str()); },
     {{PipeProject, kProjectId, "text1", LossCut}}},
    {"LoadCaseValueAfterAGap",
     [](CObjectInventory& o) {
       auto* load = AddNewObject<CPipeLoad>(o, 1, "L1");
       load->SetTemperature(0, 300.0f);
       load->SetTemperature(2, 200.0f);
       RowOf(o, 2)->SetLoadId(1);
     },
     {{PipeLoad, 1, "temperatures/2", LossDropped}}},
    {"TimeHistoryWithoutATime", [](CObjectInventory& o) { AddNewObject<CPipeHistoryUser>(o, 1, "H1"); },
     {{PipeHistoryUser, 1, "", LossDropped}}},
};

class SaveLosses : public PipingModelTest, public ::testing::WithParamInterface<Case> {
 protected:
  std::vector<Entry> Found() {
    std::vector<Entry> found;
    for (const SaveLoss& loss : db.FindSaveLosses()) {
      found.push_back({loss.type, loss.id, loss.member, loss.kind});
      EXPECT_FALSE(loss.message.empty()) << found.back();
    }
    return found;
  }
};

// The sound run with a bend, a comment, a load case and element data that
// a save keeps whole: none before the save, and none once it is opened again.
TEST_F(SaveLosses, AModelThatASaveKeepsWholeGivesNone) {
  AddSoundRun(Objects());
  EXPECT_EQ(Found(), std::vector<Entry>{});
  auto* load = AddNewObject<CPipeLoad>(Objects(), 1, "L1");
  load->SetTemperature(0, 300.0f);
  load->SetPressure(0, 10.0f);
  RowOf(Objects(), 1)->SetLoadId(1);
  AddNewObject<CPipeCenter>(Objects(), 1, "Long");
  auto* bend = AddNewObject<CPipeRow>(Objects(), 3, "C");
  bend->SetKind("To");
  bend->SetCoord2("10");
  bend->SetDefId(1);
  bend->SetMaterialId(1);
  bend->SetCenterId(1);
  AddNewObject<CPipeRow>(Objects(), 4, "D")->SetKind("To");
  RowOf(Objects(), 4)->SetCoord1("5");
  RowOf(Objects(), 4)->SetDefId(1);
  RowOf(Objects(), 4)->SetMaterialId(1);
  AddNewObject<CPipeComment>(Objects(), 5)->SetCommentText("the end of the run");
  AddItem<CPipeReducer>(Objects(), PipeReducer, 1);
  auto* spring = AddItem<CPipeSupport>(Objects(), PipeSupport, 2);
  spring->SetKind(CPipeSupport::Spring);
  spring->SetStiffness(500.0f);
  spring->SetSupportValue1(120.0f);
  spring->SetLabel("S1");
  AddItem<CPipeFlange>(Objects(), PipeFlange, 2, 2)->SetStandard("ANSI");
  EXPECT_EQ(Found(), std::vector<Entry>{});

  SaveAndReopen();
  EXPECT_EQ(Found(), std::vector<Entry>{});
}

// A row given the label of an earlier row elsewhere: the save of the model
// as it opens again puts it at that row's point, and the rows after it move
// with it, as the entry says before each save.
TEST_F(SaveLosses, ARowGivenAnEarlierLabelMovesWhereTheEntrySays) {
  AddSoundRun(Objects());
  AddRunRow(Objects(), 3, "B", "To", "7");
  AddRunRow(Objects(), 4, "D", "To", "3");
  const std::vector<Entry> merged = {{PipeRow, 3, "label", LossMerged}};
  EXPECT_EQ(Found(), merged);
  SaveAndReopen();
  EXPECT_EQ(Row(3)->GetValue1(), 17.0f);  // the first save keeps the row where its coordinates put it
  EXPECT_TRUE(Row(3)->IsRepeatedLabel());
  EXPECT_EQ(Found(), merged);
  ASSERT_NE(db.FindSaveLosses()[0].message.find("so the save puts it at that row's point (10, 0, 0), not at (17, 0, 0)"),
            std::string::npos)
      << db.FindSaveLosses()[0].message;

  SaveAndReopen();
  EXPECT_EQ(Row(3)->GetValue1(), 10.0f);
  EXPECT_STREQ(Row(3)->GetCoord1(), "0.000   ");
  EXPECT_EQ(Row(4)->GetValue1(), 13.0f);
  EXPECT_EQ(Found(), std::vector<Entry>{});
}

// The dynamic load settings read back as their entries say.
TEST_F(SaveLosses, SettingsReadBackAsTheirEntriesSay) {
  AddSoundRun(Objects());
  Objects().CreateNewObject(PipePitch, 5);
  auto* wind = Wind(Objects());
  wind->SetLabel("SITE");
  wind->SetWindOption(70000);
  std::array<float, CPipeWind::kProfileSize> first{}, second{};
  for (int i = 0; i < 22; ++i) {
    first[static_cast<size_t>(i)] = 10.0f * static_cast<float>(i + 1);
    second[static_cast<size_t>(i)] = static_cast<float>(i + 1);
  }
  second[3] = kNoValue;
  wind->SetProfileFirst(first);
  wind->SetProfileSecond(second);
  Response(Objects())->SetSpectrumRefs({70000, 0, 0});
  Response(Objects())->SetCombinationOption1(300);
  Response(Objects())->SetResponseValue(-1.5e12f);
  Settings<CPipeHistoryLoad>(Objects(), PipeHistoryLoad, kHistoryLoadId)->SetHistoryInt2(-12345678);
  Harmonic(Objects())->SetHarmonicInteger(123456789);
  Harmonic(Objects())->SetRealTable1({kNoValue, 2.0f, 0, 0, 0, 0, 0, 0});
  const std::vector<Entry> expected = {
      {PipeHarmonicUser, kHarmonicUserId, "harmonicInteger", LossReplaced},
      {PipeHarmonicUser, kHarmonicUserId, "realTable1/0", LossZeroed},
      {PipeWind, kWindId, "label", LossDropped},
      {PipeWind, kWindId, "windOption", LossReplaced},
      {PipeWind, kWindId, "profileSecond/3", LossDropped},
      {PipeWind, kWindId, "profileFirst/20", LossDropped},
      {PipeWind, kWindId, "profileSecond/20", LossDropped},
      {PipeResponse, kResponseId, "spectrumRefs/0", LossReplaced},
      {PipeResponse, kResponseId, "combinationOption1", LossReplaced},
      {PipeResponse, kResponseId, "responseValue", LossDropped},
      {PipeHistoryLoad, kHistoryLoadId, "historyInt2", LossReplaced},
      {PipePitch, 5, "", LossDropped},
  };
  EXPECT_EQ(Found(), expected);

  SaveAndReopen();
  EXPECT_EQ(Objects().GetObjectById(5, PipePitch), nullptr);
  wind = Wind(Objects());
  EXPECT_STREQ(wind->GetLabel(), "");
  EXPECT_EQ(wind->GetWindOption(), 4464);
  // Pair 3 is passed over, the pairs after it move up, and 20 are kept.
  EXPECT_EQ(wind->GetProfileFirst()[3], 50.0f);
  EXPECT_EQ(wind->GetProfileFirst()[18], 200.0f);
  EXPECT_EQ(wind->GetProfileFirst()[19], 0.0f);
  auto* response = Response(Objects());
  EXPECT_EQ(response->GetSpectrumRefs()[0], 4464);
  EXPECT_EQ(response->GetCombinationOption1(), 44);
  EXPECT_TRUE(IsNoValue(response->GetResponseValue()));
  EXPECT_EQ(Settings<CPipeHistoryLoad>(Objects(), PipeHistoryLoad, kHistoryLoadId)->GetHistoryInt2(), -1234567);
  EXPECT_EQ(Harmonic(Objects())->GetHarmonicInteger(), 12345678);
  EXPECT_EQ(Harmonic(Objects())->GetRealTable1()[0], 0.0f);
}

// Items 1 to 6 of what a save loses, saved and read back.
TEST_F(SaveLosses, WhatTheEntriesSayIsWhatTheSaveAndTheNextOpenDo) {
  AddSoundRun(Objects());
  AddNewObject<CPipeRow>(Objects(), 10000, "Z");
  auto* third = AddNewObject<CPipeRow>(Objects(), 3, "C");
  third->SetKind("To");
  third->SetCoord1("20");
  third->SetDefId(7);
  third->SetMaterialId(1);
  RowOf(Objects(), 1)->SetLabel("PUMPNOZZLE1");
  RowOf(Objects(), 2)->SetLabel("PUMPNOZZLE2");
  RowOf(Objects(), 2)->SetCoord2("1234567890");
  auto* material = Get<CPipeMaterial>(Objects(), 1, PipeMaterial);
  material->SetMaterialName("Carbon steel");
  material->SetMaterialType("CS");
  auto* reducer = AddItem<CPipeReducer>(Objects(), PipeReducer, 1);
  EXPECT_TRUE(TarvexPipeDb::IsNoValue(reducer->GetValue()));
  const std::vector<Entry> expected = {
      {PipeRow, 1, "label", LossCut},     {PipeRow, 2, "label", LossCut},
      {PipeRow, 2, "label", LossMerged},  {PipeRow, 2, "coord2", LossCut},
      {PipeRow, 3, "defId", LossDropped}, {PipeRow, 10000, "", LossRefused},
      {PipeMaterial, 1, "materialName", LossDropped}, {PipeExtraData, 1, "value", LossZeroed},
  };
  EXPECT_EQ(Found(), expected);
  // A row beyond the 9,999 positions is not cut off by the save: the save
  // refuses the model, and saves it once the row has gone.
  errno = 0;
  EXPECT_FALSE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(errno, EFBIG);
  ASSERT_TRUE(Objects().RemoveObject(PipeRow, 10000));

  SaveAndReopen();
  EXPECT_EQ(Row(10000), nullptr);
  ASSERT_NE(Row(3), nullptr);
  EXPECT_EQ(Row(3)->GetDefId(), 0);
  EXPECT_STREQ(Row(1)->GetLabel(), "PUMPNOZ");
  EXPECT_STREQ(Row(2)->GetLabel(), "PUMPNOZ");
  EXPECT_TRUE(Row(2)->IsRepeatedLabel());
  EXPECT_STREQ(Row(2)->GetCoord2(), "12345678");
  EXPECT_STREQ(Material(1)->GetMaterialName(), "A106");
  auto* weighed = Held<CPipeReducer>(db, Row(1)->GetExtraDataId1(), PipeExtraData);
  ASSERT_NE(weighed, nullptr);
  EXPECT_EQ(weighed->GetValue(), 0.0f);
}

// ... and the save does what they say: it refuses the model exactly when
// an entry says so, and saves it otherwise.
TEST_P(SaveLosses, EachCaseGivesItsEntries) {
  AddSoundRun(Objects());
  GetParam().make(Objects());
  const std::vector<Entry> found = Found();
  EXPECT_EQ(found, GetParam().expected);
  const bool refused = std::any_of(found.begin(), found.end(), [](const Entry& e) { return e.kind == LossRefused; });
  errno = 0;
  EXPECT_EQ(db.SaveFile(Path().c_str(), false), !refused) << db.GetSaveProblem();
  if (refused) {
    EXPECT_EQ(errno, EFBIG);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveLosses, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvex::test
