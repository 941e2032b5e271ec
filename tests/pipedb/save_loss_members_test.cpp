// The members that the library's report of a save's losses names
// (FindSaveLosses) are the members of the document's tables: the tool points
// at them (/objects/N/members/NAME), so a name of the library that no table
// holds would point at nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/member_tables.h"
#include "library_model.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb::test {
namespace {

using namespace TarvexPipeDb;

class SaveLossMembers : public LibraryModelTest {
 protected:
  template <class Item>
  Item* AddItem(TarvexPipeTypes subtype, CPipeRow& row, int slot) {
    auto* item = Create<Item>(PipeExtraData, 0, subtype);
    row.SetExtraDataId(slot, item->GetId());
    return item;
  }

  // A model that loses something of nearly every kind of member.
  void MakeLossyModel() {
    auto* definition = Create<CPipeDef>(PipeDef, 1);
    definition->SetLabel("SCH40");
    definition->SetSizeText("6 inch NB");
    definition->SetSchedule("40S-XXS");
    definition->SetNominalSize(6.625f);
    definition->SetExtraText("X");
    definition->SetExtraValue(1.0f);
    auto* material = Create<CPipeMaterial>(PipeMaterial, 1);
    material->SetMaterialCode("ASTM-A106B");
    material->SetMaterialName("Carbon steel");
    material->SetMaterialType("CSX1");
    material->SetNoUpperTables(1);
    material->SetTable(2, 0, 5.0f);
    material->SetDensity(kNoValue);
    auto* load = Create<CPipeLoad>(PipeLoad, 1);
    load->SetTemperature(0, 100.0f);
    load->SetTemperature(2, 200.0f);
    load->SetPressure(0, kNoValue);
    load->SetExtraValue(1, 3.0f);
    auto* centre = Create<CPipeCenter>(PipeCenter, 1);
    centre->SetLabel("standard");
    centre->SetCenterValue(0, 1.0f);

    CPipeRow* rows[4];
    for (int id = 1; id <= 4; ++id) {
      rows[id - 1] = Create<CPipeRow>(PipeRow, id);
      rows[id - 1]->SetKind(id == 1 ? "From" : "To");
      rows[id - 1]->SetDefId(1);
      rows[id - 1]->SetMaterialId(1);
    }
    rows[0]->SetLoadId(1);
    rows[1]->SetKind("Bogus");
    rows[1]->SetCoord1("abc");
    rows[1]->SetCoord2("1234567890");
    rows[1]->SetLabel("PUMPNOZZLE1");
    rows[2]->SetLabel("PUMPNOZZLE2");
    rows[2]->SetCenterId(1);
    rows[3]->SetLoadId(9);
    rows[3]->SetExtraDataId3(99);

    auto* support = AddItem<CPipeSupport>(PipeSupport, *rows[0], 1);
    support->SetKind(CPipeSupport::Rigid);
    support->SetStiffness(5.0f);
    support->SetLocation("Middle");
    AddItem<CPipeSupport>(PipeSupport, *rows[0], 2)->SetKind(99);
    auto* oneway = AddItem<CPipeSupport>(PipeSupport, *rows[0], 3);
    oneway->SetKind(CPipeSupport::Oneway);
    oneway->SetOnewayCode(300);
    AddItem<CPipeAnchor>(PipeAnchor, *rows[1], 1)->SetAnchorFlag(7);
    auto* tee = AddItem<CPipeTee>(PipeTee, *rows[1], 2);
    tee->SetTeeCode(70000);
    tee->SetFactors({2.0f, 3.0f});
    auto* flange = AddItem<CPipeFlange>(PipeFlange, *rows[1], 3);
    flange->SetStandard("ANSI-B16.5");
    flange->SetFlangeCode(70000);
    auto* spectrum = AddItem<CPipeSpectrum>(PipeSpectrum, *rows[2], 1);
    spectrum->SetSpectrumName(1, "A LONG NAME");
    auto* history = AddItem<CPipeHistory>(PipeHistory, *rows[2], 2);
    history->SetHistoryName("A LONG NAME");
    history->SetDirectionCode("TXY");
    auto* sif = AddItem<CPipeSIF>(PipeSIF, *rows[2], 3);
    sif->SetFactors({kNoValue, 1.0f, kNoValue, 1.0f, 1.0f});
    AddItem<CPipeReducer>(PipeReducer, *rows[3], 1)->SetValue(0.0f);
    AddItem<CPipeMass>(PipeMass, *rows[3], 2)->SetMass(kNoValue);
    Objects().CreateNewObject(PipeHarmonicUser, kHarmonicUserId, NoSubType);
    auto* harmonic = Create<CPipeHarmonic>(PipeExtraData, 0, PipeHarmonic);
    harmonic->SetAxis(5);
    harmonic->SetDisplacementFlag(3);
    rows[3]->SetExtraDataId(3, harmonic->GetId());
    Create<CPipeCut>(PipeExtraData, 0, PipeCut);  // named by no row

    auto* globals = Held<CPipeGlobals>(PipeGlobals, kGlobalsId);
    globals->SetZUp(2);
    globals->SetGlobalIntC(12345678);
    globals->SetGlobalText("a text of 15 ch");
    globals->SetCompanyName("ACME");
    globals->SetGlobalIntD(4);
    Held<CPipeUnits>(PipeUnits, kUnitsId)->SetInputUnits(static_cast<TarvexPipeUnits>(9));
    Held<CPipeProject>(PipeProject, kProjectId)->SetText1(std::string(50, 'p').c_str());
    auto* spectrumUser = Create<CPipeSpectrumUser>(PipeSpectrumUser, 1);
    spectrumUser->SetLabel("SPECTRUM1");
    spectrumUser->SetFirstColumn(0, 1.0f);
    spectrumUser->SetSecondColumn(0, 1.0f);
    spectrumUser->SetFirstColumn(2, 3.0f);
    spectrumUser->SetSecondColumn(2, 3.0f);
    Create<CPipeHistoryUser>(PipeHistoryUser, 1)->SetLabel("HISTORY1");
  }
};

TEST_F(SaveLossMembers, EveryMemberNamedIsOneOfTheDocumentsTables) {
  MakeLossyModel();
  const std::vector<SaveLoss> losses = db.FindSaveLosses();
  std::set<std::string> named;
  for (const SaveLoss& loss : losses) {
    SCOPED_TRACE(loss.message);
    if (loss.member.empty() || loss.member == "label") continue;
    CPipeObject* object = Objects().GetObjectById(loss.id, loss.type);
    ASSERT_NE(object, nullptr);
    const auto* item = dynamic_cast<const CPipeExtraData*>(object);
    const ClassMembers* members = ClassMembersOf(item ? item->GetSubType() : loss.type);
    ASSERT_NE(members, nullptr) << loss.type;
    const DocumentJson shown = members->members(*object);
    // "name" or "name/index": an entry of an array member.
    const size_t slash = loss.member.find('/');
    const std::string name = loss.member.substr(0, slash);
    ASSERT_TRUE(shown.contains(name)) << loss.member;
    if (slash != std::string::npos) {
      const std::string rest = loss.member.substr(slash + 1);
      const size_t index = std::stoul(rest.substr(0, rest.find('/')));
      ASSERT_TRUE(shown[name].is_array()) << loss.member;
      EXPECT_LT(index, shown[name].size()) << loss.member;
    }
    named.insert(std::to_string(loss.type) + " " + loss.member);
  }
  // The model loses something of that many members; each kind of finder has spoken.
  EXPECT_GE(named.size(), 40u);
}

}  // namespace
}  // namespace pipedb::test
