// Model documents through the built pipedb: a model of every object family,
// with element data of every kind, turned into a document and back gives
// the records that saving its open gives, and its document again; a
// hand-written document lists only what it sets; a faulty document names
// the place of its fault and writes nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "common/type_names.h"
#include "library_model.h"
#include "stored_records.h"
#include "objects/no_type.h"
#include "support/element_load_cases.h"
#include "support/fitting_cases.h"
#include "support/restraint_cases.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using namespace TarvexPipeDb;
using ::testing::HasSubstr;
using ::testing::Not;
using nlohmann::json;
using tarvex::testing::ReadFile;
using tarvex::testing::WriteFile;

RunResult Convert(const fs::path& in, const fs::path& out) { return RunPipedb({"convert", in.string(), out.string()}); }

class PipedbDocument : public LibraryModelTest {
 protected:
  // Each case of the element-data tables becomes an item in a slot of its
  // own, three to a row; a case that reads back as another object is made
  // as that object, which the save of its open writes alike.
  template <class T>
  void AddItems(const std::vector<tarvex::test::RoundTripCase<T>>& cases) {
    for (const auto& c : cases) {
      const TarvexPipeTypes subtype = T().GetSubType();
      auto* item = dynamic_cast<T*>(Objects().CreateNewObject(PipeExtraData, 0, subtype));
      ASSERT_NE(item, nullptr) << c.name;
      T built;
      (c.readsBack ? c.readsBack : c.build)(built);
      built.SetId(item->GetId());
      built.SetLabel(item->GetLabel());
      *item = built;
      if (slot_ == 0) {
        ++position_;
        row_ = Create<CPipeRow>(PipeRow, position_);
        row_->SetKind("To");
        row_->SetCoord(1, std::to_string(position_ * 10).c_str());
        row_->SetCoord(2, "0");
        row_->SetCoord(3, "-5'6\"");
        row_->SetDefId(1 + position_ % 2);
        row_->SetMaterialId(1);
        row_->SetLoadId(1 + position_ % 2);
      }
      row_->SetExtraDataId(++slot_, item->GetId());
      slot_ %= 3;
    }
  }

  // Rows with every kind of element data, a bend, a comment with Latin-1
  // text, two definitions (a named size and a number), a material with its
  // tables, two load cases, and the model-wide settings objects.
  void MakeModelOfEveryFamily() {
    using namespace tarvex::test;
    Objects().CreateNewObject(PipeHarmonicUser, kHarmonicUserId, tarvex::kNoType);

    auto* first = Create<CPipeRow>(PipeRow, ++position_);
    first->SetLabel("PUMP");
    first->SetKind("From");
    for (int n = 1; n <= 3; ++n) first->SetCoord(n, "0");
    auto* named = Create<CPipeDef>(PipeDef, 1);
    named->SetLabel("6S4");
    named->SetSizeText("6\"");
    named->SetSchedule("40");
    named->SetDefValue(0, 6.625f);
    named->SetDefValue(1, 0.28f);
    named->SetCompanionValue(1.5f);
    auto* numbered = Create<CPipeDef>(PipeDef, 2);
    numbered->SetLabel("4");
    numbered->SetIsNamedSize(0);
    numbered->SetNominalSize(4.5f);
    auto* steel = Create<CPipeMaterial>(PipeMaterial, 1);
    steel->SetLabel("A53");
    steel->SetDensity(0.283f);
    steel->SetMaterialCode("A53B");
    steel->SetNoUpperTables(0);
    for (int row = 0; row < CPipeMaterial::kTableRows; ++row)
      for (int i = 0; i < CPipeMaterial::kTableSize; ++i) steel->SetTable(row, i, 100.0f * row + i + 0.25f);
    for (int i = 0; i < CPipeMaterial::kTableSize; ++i) steel->SetTableA(i, 70.0f + 100 * i);
    for (int id = 1; id <= 2; ++id) {
      auto* load = Create<CPipeLoad>(PipeLoad, id);
      load->SetLabel(id == 1 ? "OPE" : "DSN");
      for (int i = 0; i < CPipeLoad::kTemperatureCount; ++i) load->SetTemperature(i, 350.0f * id - 25 * i);
      load->SetPressure(0, 150.0f * id);
    }
    first->SetDefId(1);
    first->SetMaterialId(1);
    first->SetLoadId(1);

    AddItems(DisplacementCases());
    AddItems(AnchorCases());
    AddItems(SupportCases());
    AddItems(ReducerCases());
    AddItems(CutCases());
    AddItems(TeeCases());
    AddItems(FlangeCases());
    AddItems(BellowsCases());
    AddItems(BallJointCases());
    AddItems(ValveCases());
    AddItems(SIFCases());
    AddItems(MassCases());
    AddItems(WeightCases());
    AddItems(ForceCases());
    AddItems(SpectrumCases());
    AddItems(HarmonicEnglishCases());
    AddItems(HistoryCases());

    auto* centre = Create<CPipeCenter>(PipeCenter, 1);
    centre->SetLabel("Long");
    auto* bend = Create<CPipeRow>(PipeRow, ++position_);
    bend->SetLabel("B1");
    bend->SetCoord(1, "0");
    bend->SetCoord(2, "30");
    bend->SetCoord(3, "0");
    bend->SetCenterId(1);
    bend->SetDefId(1);
    bend->SetMaterialId(1);
    auto* comment = Create<CPipeComment>(PipeComment, ++position_);
    comment->SetCommentText("Z\xFCrich, 90\xB0 elbow \"long radius\"");

    auto* project = Held<CPipeProject>(PipeProject, kProjectId);
    project->SetText1("Cooling water");
    project->SetTextBlockLine(1, "second line");
    auto* spectrum = Create<CPipeSpectrumUser>(PipeSpectrumUser, 1);
    spectrum->SetLabel("SPEC1");
    spectrum->SetFirstColumn(0, 0.1f);
    spectrum->SetSecondColumn(0, 0.5f);
    auto* history = Create<CPipeHistoryUser>(PipeHistoryUser, 1);
    history->SetLabel("H1");
    history->SetTime(1, 0.25f);
    history->SetValue(1, 3.0f);
    Create<CPipeSeismic>(PipeSeismic, kSeismicId)->SetSeismicA({0.1f, 0.2f, 0.3f});
    Create<CPipeWind>(PipeWind, kWindId)->SetWindOption(2);
    Create<CPipePitch>(PipePitch, kPitchId)->SetPitchFlag1(true);
  }

  int position_ = 0;
  int slot_ = 0;
  CPipeRow* row_ = nullptr;
};

// A model and the model saved from its document hold the same records in
// the same places, and give the same document. The model compared is one
// saved from a document itself: the first save of objects made in a new
// model fills what every later save keeps (a blank reducer weight, the
// resolved point that a bend's centre record copies from its row).
TEST_F(PipedbDocument, ModelToDocumentAndBackIsExact) {
  MakeModelOfEveryFamily();
  fs::path made = Save();
  fs::create_directories(folder / "first");
  fs::create_directories(folder / "second");
  fs::path document = folder / "model.json";
  fs::path first = folder / "first" / "model.dbs";
  fs::path again = folder / "again.json";
  fs::path second = folder / "second" / "model.dbs";

  RunResult toDocument = Convert(made, document);
  ASSERT_EQ(toDocument.status, 0) << toDocument.err;
  RunResult fromDocument = Convert(document, first);
  ASSERT_EQ(fromDocument.status, 0) << fromDocument.err;
  EXPECT_EQ(fromDocument.err, "");
  ASSERT_EQ(Convert(first, again).status, 0);
  ASSERT_EQ(Convert(again, second).status, 0);

  ExpectSameStore(StoredRecords(second), StoredRecords(first));
  EXPECT_EQ(ReadFile(again), ReadFile(document));
  // The document is the dump, with every family and every kind of element data.
  json dumped = JsonOf({"dump", "--json", made.string()});
  EXPECT_EQ(json::parse(ReadFile(document))["objects"], dumped["objects"]);
  std::set<std::string> kinds;
  for (const json& entry : dumped["objects"]) kinds.insert(entry.value("subTypeName", entry["typeName"]));
  for (const TypeName& subtype : ElementSubtypeNames()) EXPECT_TRUE(kinds.count(subtype.name)) << subtype.name;
  for (const char* family : {"PipeRow", "PipeComment", "PipeDef", "PipeMaterial", "PipeLoad", "PipeCenter"})
    EXPECT_TRUE(kinds.count(family)) << family;
}

// Only what a person sets: types by name or number, defaults for the
// rest; an item does not take over the members of the item made before it
// (the one with the lower id), and each row keeps the item it names.
TEST_F(PipedbDocument, HandWrittenDocumentListsOnlyWhatItSets) {
  fs::path document = folder / "hand.json";
  WriteFile(document, R"({"formatVersion": 1, "objects": [
    {"typeName": "PipeRow", "id": 1, "label": "10",
     "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "extraDataId1": 70}},
    {"typeName": "PipeRow", "id": 2, "label": "20",
     "members": {"kind": "To", "coord1": "12", "coord2": "0", "coord3": "0", "extraDataId1": 30}},
    {"type": 12, "subTypeName": "PipeSupport", "id": 70, "label": "S70", "members": {"kind": 1}},
    {"typeName": "PipeExtraData", "subType": 16, "id": 30, "label": "S30",
     "members": {"kind": 3, "stiffness": 1500, "supportValue1": 2.5}},
    {"typeName": "PipeProject", "members": {"text1": "Hand-made"}}
  ]})");
  fs::path model = folder / "hand.dbs";
  RunResult run = Convert(document, model);
  ASSERT_EQ(run.status, 0) << run.err;

  json dump = JsonOf({"dump", "--json", model.string()});
  std::map<std::pair<int, int>, json> byKey;
  for (const json& entry : dump["objects"]) byKey[std::make_pair(entry["type"], entry["id"])] = entry;
  auto at = [&](int type, int id) { return byKey[std::make_pair(type, id)]; };
  EXPECT_EQ(at(PipeRow, 1)["members"]["kind"], "From");
  EXPECT_EQ(at(PipeRow, 2)["members"]["kind"], "To");
  EXPECT_EQ(at(PipeRow, 2)["members"]["coord1"], "12");  // saved padded to 8, shown without the padding
  EXPECT_EQ(at(PipeProject, kProjectId)["members"]["text1"], "Hand-made");

  CPipeSupport defaults;
  json first = at(PipeExtraData, at(PipeRow, 1)["members"]["extraDataId1"]);
  EXPECT_EQ(first["label"], "S70");
  EXPECT_EQ(first["members"]["kind"], 1);
  EXPECT_EQ(first["members"]["stiffness"], static_cast<double>(defaults.GetStiffness()));
  EXPECT_EQ(first["members"]["supportValue1"], static_cast<double>(defaults.GetSupportValue1()));
  json second = at(PipeExtraData, at(PipeRow, 2)["members"]["extraDataId1"]);
  EXPECT_EQ(second["label"], "S30");
  EXPECT_EQ(second["members"]["kind"], 3);
  EXPECT_EQ(second["members"]["stiffness"], 1500.0);
  EXPECT_EQ(second["members"]["supportValue1"], 2.5);
}

// The inventory makes a harmonic excitation only beside harmonic settings;
// a document may hold one without them (as a model read from a file can).
TEST_F(PipedbDocument, HarmonicExcitationNeedsNoSettingsInTheDocument) {
  fs::path document = folder / "harmonic.json";
  WriteFile(document, R"({"formatVersion": 1, "objects": [
    {"typeName": "PipeRow", "id": 1, "members": {"kind": "From", "extraDataId1": 1}},
    {"typeName": "PipeExtraData", "subTypeName": "PipeHarmonic", "id": 1, "label": "H1",
     "members": {"axis": 2, "amplitudes": [0.5]}}
  ]})");
  fs::path model = folder / "harmonic.dbs";
  RunResult run = Convert(document, model);
  ASSERT_EQ(run.status, 0) << run.err;
  json dump = JsonOf({"dump", "--json", model.string()});
  int harmonics = 0;
  for (const json& entry : dump["objects"]) {
    if (entry.value("subTypeName", "") != "PipeHarmonic") continue;
    ++harmonics;
    EXPECT_EQ(entry["label"], "H1");
    EXPECT_EQ(entry["members"]["axis"], 2);
    EXPECT_EQ(entry["members"]["amplitudes"][0], 0.5);
  }
  EXPECT_EQ(harmonics, 1);
}

// What the save does not keep but a document may ask for is warned of at
// its place, in the order of the document, and the model is saved.
TEST_F(PipedbDocument, WarnsOfWhatTheSaveDoesNotKeepAtItsPlace) {
  fs::path document = folder / "warn.json";
  WriteFile(document, R"({"formatVersion": 1, "objects": [
    {"typeName": "PipeRow", "id": 1, "label": "PUMP-NOZZLE", "members": {"kind": "From", "defId": 1}},
    {"typeName": "PipeDef", "id": 1, "label": "LONGNAME"},
    {"typeName": "PipeMaterial", "id": 4, "label": "CS"},
    {"typeName": "PipeRow", "id": 2, "label": "20", "members": {"kind": "To", "coord1": "10"}},
    {"typeName": "PipeRow", "id": 3, "label": "20", "members": {"kind": "To", "coord1": "5", "defId": 1}}
  ]})");
  fs::path model = folder / "warn.dbs";
  RunResult run = Convert(document, model);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string at = "pipedb: warning: " + document.string() + ": ";
  EXPECT_EQ(run.err,
            at + "/objects/0/label: row 1 \"PUMP-NOZZLE\": its label \"PUMP-NOZZLE\" is saved as its first 7 "
                     "characters, \"PUMP-NO\"\n" +
                at + "/objects/1/label: definition 1 \"LONGNAME\": its label is saved as \"LON\": the model file "
                     "keeps 3 characters, the keyed database the whole label\n" +
                at + "/objects/2: material 4 \"CS\": not saved: no row names it, and a save keeps only what rows "
                     "name\n" +
                at + "/objects/3: row 2 \"20\" names no definition (defId): the element that ends at it has no section\n" +
                at + "/objects/4/label: row 3 \"20\": its label is that of row 2 \"20\": the next open reads it as a "
                     "repeat of that row, and a save after it puts it at that row's point (10, 0, 0), not at (15, 0, 0) "
                     "where its coordinates put it (and the rows after it move with it)\n");
  EXPECT_TRUE(fs::exists(model));
}

struct BadDocument {
  const char* name;
  const char* text;
  const char* message;  // after "pipedb: <file>: "
};

// Each fault exits with status 1, names its place and writes nothing.
TEST_F(PipedbDocument, FaultsAreNamedByTheirPlaceAndWriteNothing) {
  const BadDocument cases[] = {
      {"not JSON", R"({"formatVersion": 1, "objects": [})", "/objects/0: not valid JSON: parse error at line 1, column 34"},
      {"a number beyond any float", "{\"formatVersion\": 1,\n \"objects\": [{\"type\": 8, \"id\": 1, \"members\": "
                                   "{\"nominalSize\": 1e400}}]}",
       "/objects/0/members/nominalSize: not valid JSON: number overflow parsing '1e400' at line 2, column"},
      {"no version", R"({"objects": []})", "expected \"formatVersion\": 1"},
      {"another version", R"({"formatVersion": 2, "objects": []})",
       "/formatVersion: this pipedb reads format version 1 only"},
      {"unknown top-level key", R"({"formatVersion": 1, "objects": [], "rows": []})",
       "/rows: unknown key of a model document"},
      {"objects not an array", R"({"formatVersion": 1, "objects": {}})", "/objects: expected \"objects\": an array"},
      {"unknown type", R"({"formatVersion": 1, "objects": [{"type": 33, "id": 1}]})", "/objects/0/type: unknown type 33"},
      {"unknown type name", R"({"formatVersion": 1, "objects": [{"typeName": "PipeRoW", "id": 1}]})",
       "/objects/0/typeName: unknown type \"PipeRoW\""},
      {"type and name disagree", R"({"formatVersion": 1, "objects": [{"type": 6, "typeName": "PipeDef", "id": 1}]})",
       "/objects/0/typeName: PipeDef is not type 6 (PipeRow)"},
      {"no type", R"({"formatVersion": 1, "objects": [{"id": 1}]})",
       "/objects/0: expected \"type\" or \"typeName\""},
      {"element data without subtype", R"({"formatVersion": 1, "objects": [{"type": 12, "id": 1}]})",
       "/objects/0: expected \"subType\" or \"subTypeName\""},
      {"no id", R"({"formatVersion": 1, "objects": [{"typeName": "PipeDef"}]})", "/objects/0: expected \"id\""},
      {"row position out of range", R"({"formatVersion": 1, "objects": [{"typeName": "PipeRow", "id": 10000}]})",
       "/objects/0/id: out of range: the id of a row or comment is its position, 1 to 9999"},
      {"fixed id", R"({"formatVersion": 1, "objects": [{"typeName": "PipeGlobals", "id": 1}]})",
       "/objects/0/id: out of range: PipeGlobals always has the id 999999"},
      {"fixed id of the dynamic settings", R"({"formatVersion": 1, "objects": [{"typeName": "PipeWind", "id": 5}]})",
       "/objects/0/id: out of range: PipeWind always has the id 999994"},
      {"duplicate id", R"({"formatVersion": 1, "objects": [{"type": 8, "id": 3}, {"type": 8, "id": 3}]})",
       "/objects/1/id: duplicate id 3 of PipeDef (also at /objects/0)"},
      {"row and comment at one position",
       R"({"formatVersion": 1, "objects": [{"type": 6, "id": 3}, {"type": 7, "id": 3}]})",
       "/objects/1/id: duplicate position 3: rows and comments share the positions"},
      {"unknown member", R"({"formatVersion": 1, "objects": [{"type": 8, "id": 1, "members": {"stiffness": 1}}]})",
       "/objects/0/members/stiffness: no such member; the members are nominalSize"},
      {"wrong kind of value",
       R"({"formatVersion": 1, "objects": [{"type": 12, "subType": 16, "id": 1, "members": {"stiffness": "stiff"}}]})",
       "/objects/0/members/stiffness: expected a number, or null for no value"},
      {"out of range",
       R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "members": {"defId": 1000000000000}}]})",
       "/objects/0/members/defId: out of range: 1000000000000 is not within -2147483648 to 2147483647"},
      {"text too long", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "label": "ABCDEFGHIJKLMNOP"}]})",
       "/objects/0/label: the text is longer than its field: 16 characters where 15 fit"},
      {"row names a missing definition",
       R"({"formatVersion": 1, "objects": [{"type": 8, "id": 1}, {"type": 6, "id": 1, "members": {"defId": 2}}]})",
       "/objects/1/members/defId: names definition 2, which the document does not hold"},
      {"row names missing element data",
       R"({"formatVersion": 1, "objects": [{"type": 6, "id": 4, "members": {"extraDataId3": 9}}]})",
       "/objects/0/members/extraDataId3: names element data 9, which the document does not hold"},
      {"duplicate key", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "id": 2}]})",
       "/objects/0/id: duplicate key"},
      {"duplicate member", R"({"formatVersion": 1, "objects": [{"type": 8, "id": 1, "members": {"schedule": "40",
        "nominalSize": 4, "schedule": "80"}}]})",
       "/objects/0/members/schedule: duplicate key"},
      {"subtype on other objects", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "subType": 16}]})",
       "/objects/0/subType: only element data (type 12) have a subtype"},
      // What the model file cannot hold, told by the library's report of the save.
      {"row without a kind", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "members": {"coord1": "5"}}]})",
       "/objects/0/members: expected \"kind\": a row is \"From\""},
      {"row without members", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1}]})",
       "/objects/0: expected \"kind\""},
      {"row kind outside its list", R"({"formatVersion": 1, "objects": [{"type": 6, "id": 1, "members": {"kind": "Bogus"}}]})",
       "/objects/0/members/kind: row 1 \".1\": its kind \"Bogus\" is saved as \"To\""},
      {"support kind outside its list", R"({"formatVersion": 1, "objects": [
        {"type": 6, "id": 1, "members": {"kind": "From", "extraDataId1": 1}},
        {"type": 12, "subTypeName": "PipeSupport", "id": 1, "label": "S1", "members": {"kind": 99}}]})",
       "/objects/1/members/kind: support 1 \"S1\": its kind 99 is no support kind"},
      {"location longer than its field", R"({"formatVersion": 1, "objects": [
        {"type": 6, "id": 1, "members": {"kind": "From", "extraDataId1": 1}},
        {"type": 12, "subTypeName": "PipeSupport", "id": 1, "members": {"kind": 1, "location": "Middle"}}]})",
       "/objects/1/members/location: support 1 \"1\": its location \"Middle\" is saved as its first 4 characters, \"Midd\""},
      {"coordinate that is no number", R"({"formatVersion": 1, "objects": [
        {"type": 6, "id": 1, "members": {"kind": "From", "coord1": "abc"}}]})",
       "/objects/0/members/coord1: row 1 \".1\": its coord1 \"abc\" is no coordinate"},
      {"unit system outside the four", R"({"formatVersion": 1, "objects": [
        {"typeName": "PipeUnits", "members": {"inputUnits": 9}}]})",
       "/objects/0/members/inputUnits: the unit systems: its inputUnits 9 is no unit system"},
      {"schedule longer than its field", R"({"formatVersion": 1, "objects": [
        {"type": 6, "id": 1, "members": {"kind": "From", "defId": 1}},
        {"type": 8, "id": 1, "label": "6", "members": {"sizeText": "6", "schedule": "40S-XXS"}}]})",
       "/objects/1/members/schedule: definition 1 \"6\": its schedule \"40S-XXS\" is saved as its first 3 "
       "characters, \"40S\""},
  };
  for (const BadDocument& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path document = folder / "bad.json";
    fs::path model = folder / "bad.dbs";
    WriteFile(document, c.text);
    RunResult run = Convert(document, model);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("pipedb: " + document.string() + ": " + c.message, 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(model));
    EXPECT_FALSE(fs::exists(folder / "bad.tdb"));
  }
}

TEST_F(PipedbDocument, ConvertNeedsAModelOnOneSideAndReplacesOnlyWhenForced) {
  fs::path model = Save();
  fs::path document = folder / "model.json";
  ASSERT_EQ(Convert(model, document).status, 0);
  RunResult both = Convert(document, folder / "other.json");
  EXPECT_EQ(both.status, 2);  // a usage error
  EXPECT_THAT(both.err, HasSubstr("one side of convert must be a model file (.dbs)"));

  WriteFile(document, "kept");
  RunResult refused = Convert(model, document);
  EXPECT_EQ(refused.status, 1);
  EXPECT_THAT(refused.err, HasSubstr("--force"));
  EXPECT_EQ(ReadFile(document), "kept");
  EXPECT_EQ(RunPipedb({"convert", "--force", model.string(), document.string()}).status, 0);
  EXPECT_THAT(ReadFile(document), HasSubstr("\"formatVersion\": 1"));
  EXPECT_EQ(RunPipedb({"convert", model.string(), (folder / "model.txt").string()}).status, 2);
}

}  // namespace
}  // namespace pipedb::test
