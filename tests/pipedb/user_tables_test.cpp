// pipedb on models holding user spectra, time-history functions and the six
// dynamic load settings: dump shows every member of each by name, info
// counts them and warns of what a save drops, and two converts in a row keep
// every object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "library_model.h"
#include "model_file_builder.h"
#include "user_tables_model.h"
#include "support/settings_members.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using namespace TarvexPipeDb;
using ::testing::HasSubstr;
using nlohmann::json;

const json* EntryOf(const json& dump, int type, int id) {
  for (const json& entry : dump["objects"])
    if (entry["type"] == type && entry["id"] == id) return &entry;
  return nullptr;
}

void AddNames(const std::string& name, const json& value, std::set<std::string>& names) {
  if (!value.is_array()) {
    names.insert(name);
    return;
  }
  for (size_t i = 0; i < value.size(); ++i) AddNames(name + "[" + std::to_string(i) + "]", value[i], names);
}

std::set<std::string> DumpedNames(const json& entry) {
  std::set<std::string> names;
  for (const auto& [name, value] : entry["members"].items()) AddNames(name, value, names);
  return names;
}

// The names the test support lists; a text member lists each character, so
// its name stands for them all.
template <class T>
std::set<std::string> ListedNames(const T& object) {
  std::set<std::string> names;
  for (const tarvex::test::MemberValue& member : tarvex::test::MembersOf(object)) {
    std::string name = member.name;
    if (name.rfind("historyNames[", 0) == 0) name = name.substr(0, name.find(']') + 1);
    names.insert(name);
  }
  return names;
}

class PipedbUserTables : public LibraryModelTest {
 protected:
  // Two rows with a support, a load case, a load combination, two spectra,
  // two functions and every settings object, each with values of its own.
  void MakeModel() {
    for (int id = 1; id <= 2; ++id) {
      auto* row = Create<CPipeRow>(PipeRow, id);
      row->SetLabel(id == 1 ? "A1" : "A2");
      row->SetKind(id == 1 ? "From" : "To");
      for (int n = 1; n <= 3; ++n) row->SetCoord(n, id == 1 ? "0" : "10");
    }
    auto* support = Create<CPipeSupport>(PipeExtraData, 0, PipeSupport);
    support->SetKind(CPipeSupport::Displacement);
    support->SetStiffness(2.5e6f);
    Held<CPipeRow>(PipeRow, 2)->SetExtraDataId1(support->GetId());
    auto* load = Create<CPipeLoad>(PipeLoad, 1);
    load->SetLabel("L1");
    load->SetTemperature(0, 250.0f);
    Held<CPipeRow>(PipeRow, 1)->SetLoadId(load->GetId());

    AddUserTablesAndSettings(Objects());
    // A load combination, as a host makes one (the save carries what the
    // combinations' own translation keeps of it).
    auto* combination = Create<CPipeLoadCombo>(PipeLoadCombo, kLoadComboId);
    combination->SetCount(1);
    combination->SetFactorCell(0, 0, "1.0");
  }
};

TEST_F(PipedbUserTables, DumpShowsEveryMemberOfEachByName) {
  MakeModel();
  const fs::path model = Save();
  const json dump = JsonOf({"dump", "--json", model.string()});
  struct Listed {
    TarvexPipeTypes type;
    int32_t id;
    std::set<std::string> names;
  };
  const Listed listed[] = {
      {PipeSpectrumUser, 1, ListedNames(CPipeSpectrumUser())},
      {PipeHistoryUser, 1, ListedNames(CPipeHistoryUser())},
      {PipeHarmonicUser, kHarmonicUserId, ListedNames(CPipeHarmonicUser())},
      {PipeSeismic, kSeismicId, ListedNames(CPipeSeismic())},
      {PipeWind, kWindId, ListedNames(CPipeWind())},
      {PipeResponse, kResponseId, ListedNames(CPipeResponse())},
      {PipeHistoryLoad, kHistoryLoadId, ListedNames(CPipeHistoryLoad())},
      {PipePitch, kPitchId, ListedNames(CPipePitch())},
  };
  for (const Listed& l : listed) {
    const json* entry = EntryOf(dump, l.type, l.id);
    ASSERT_NE(entry, nullptr) << l.type;
    EXPECT_EQ(DumpedNames(*entry), l.names) << l.type;
  }
  // Values as the model file gave them back, by name.
  EXPECT_EQ((*EntryOf(dump, PipeSpectrumUser, 1))["label"], "ELCENTRO");
  EXPECT_EQ((*EntryOf(dump, PipeSpectrumUser, 1))["members"]["secondColumn"][4], 14.0);
  EXPECT_EQ((*EntryOf(dump, PipeHistoryUser, 1))["label"], "STEP");  // the ids swap at each save
  EXPECT_EQ((*EntryOf(dump, PipeHistoryUser, 1))["members"]["values"][0], 0.24691358);
  EXPECT_EQ((*EntryOf(dump, PipeHarmonicUser, kHarmonicUserId))["label"], "Harmonic");
  EXPECT_EQ((*EntryOf(dump, PipeWind, kWindId))["members"]["profileSecond"][11], 31.0);
  EXPECT_EQ((*EntryOf(dump, PipeResponse, kResponseId))["members"]["spectrumRefs"], json({-1, -2, 0}));
  EXPECT_EQ((*EntryOf(dump, PipeHistoryLoad, kHistoryLoadId))["members"]["historyInt2"], nullptr);
  EXPECT_EQ((*EntryOf(dump, PipePitch, kPitchId))["members"]["pitchFlag2"], false);

  RunResult text = RunPipedb({"dump", model.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("PipeWind (35) id 999994"));
  EXPECT_THAT(text.out, HasSubstr("  harmonicInteger"));
}

TEST_F(PipedbUserTables, InfoCountsThem) {
  MakeModel();
  const json info = JsonOf({"info", "--json", Save().string()});
  EXPECT_EQ(info["objects"]["PipeSpectrumUser"], 2);
  EXPECT_EQ(info["objects"]["PipeHistoryUser"], 2);
  for (const char* type : {"PipeHarmonicUser", "PipeSeismic", "PipeWind", "PipeResponse", "PipeHistoryLoad", "PipePitch"})
    EXPECT_EQ(info["objects"][type], 1) << type;
  EXPECT_EQ(info["warnings"], json::array());
}

// A model file whose user tables hold what a save drops: spectrum rows after
// a zero, a function without a time other than 0, a point after the last
// such time, and two functions of one name.
fs::path WriteDroppingModel(const fs::path& path) {
  ModelFileBuilder file;
  file.AddBlock();
  auto text = [&](int index, int offset, const std::string& value) {
    std::memcpy(file.Record(index).Bytes() + offset, value.c_str(), value.size() + 1);
  };
  RecordView spectrum = file.Put(1, '?');
  spectrum.SetText(2, 9, "SITE");
  spectrum.SetWord(14, 2);
  spectrum.SetWord(16, 3);
  file.Put(2, '*');
  file.Put(3, '*');
  const char* first[] = {"1", "2", "3"};
  const char* second[] = {"1", "0", "3"};
  for (int row = 0; row < 3; ++row) {
    text(2, 4 + 9 * row, first[row]);
    text(3, 4 + 9 * row, second[row]);
  }
  file.Word(tarvex::settings_header::kUserSpectra, 1);
  // Functions ZERO (4), GAP (5, 6) and SAME twice (7, 8), listed in that order.
  auto function = [&](int index, const char* label, int nextRecord, int nextFunction,
                      std::vector<std::pair<const char*, const char*>> points) {
    RecordView record = file.Put(index, '>');
    record.SetWord(2, static_cast<int16_t>(nextRecord));
    record.SetWord(4, static_cast<int16_t>(nextFunction));
    record.SetText(6, 9, label);
    for (size_t k = 0; k < points.size(); ++k) {
      text(index, 15 + 18 * static_cast<int>(k), points[k].first);
      text(index, 24 + 18 * static_cast<int>(k), points[k].second);
    }
  };
  function(4, "ZERO", 0, 5, {{"0", "5"}});
  function(5, "GAP", 6, 7, {{"1", "1"}, {"0", "0"}, {"0", "0"}});
  function(6, "GAP", 0, 0, {{"0", "7"}});
  function(7, "SAME", 0, 8, {{"1", "1"}});
  function(8, "SAME", 0, 0, {{"2", "2"}});
  file.Word(tarvex::settings_header::kHistoryFunctions, 4);
  tarvex::testing::WriteFile(path, file.Version1());
  return path;
}

TEST(PipedbUserTableWarnings, InfoAndConvertWarnOfWhatASaveDrops) {
  tarvex::testing::TempFolder folder;
  const fs::path model = WriteDroppingModel(folder / "drops.dbs");
  const json info = JsonOf({"info", "--json", model.string()});
  std::vector<std::pair<std::string, std::string>> kinds;  // kind, member
  for (const json& warning : info["warnings"]) kinds.emplace_back(warning["kind"], warning["member"]);
  EXPECT_EQ(kinds, (std::vector<std::pair<std::string, std::string>>{
                       {"dropped", "firstColumn/1"}, {"dropped", ""}, {"dropped", "times/3"}, {"merged", "label"}}))
      << info["warnings"].dump();
  RunResult convert = RunPipedb({"convert", model.string(), (folder / "out.dbs").string()});
  ASSERT_EQ(convert.status, 0) << convert.err;
  for (const char* message :
       {"pipedb: warning: user spectrum 1 \"SITE\": it keeps its first 1 rows: row 2 has a zero, and the rows after "
        "it are not saved\n",
        "pipedb: warning: time-history function 1 \"ZERO\": not saved: none of its times is other than 0\n",
        "pipedb: warning: time-history function 2 \"GAP\": it keeps its first 3 points: the points after its last "
        "time other than 0 are not saved\n",
        "pipedb: warning: time-history function 4 \"SAME\": it is saved under the name \"SAME\", and so is "
        "time-history function 3 \"SAME\": the next open reads them with the points of the last one\n"})
    EXPECT_THAT(convert.err, HasSubstr(message));
  // What was warned of is gone from the converted model.
  const json dump = JsonOf({"dump", "--json", (folder / "out.dbs").string()});
  int functions = 0;
  for (const json& entry : dump["objects"]) functions += entry["type"] == PipeHistoryUser;
  EXPECT_EQ(functions, 3);
}

TEST_F(PipedbUserTables, ConvertTwiceKeepsEveryObject) {
  MakeModel();
  const fs::path a = Save();
  const fs::path b = folder / "b.dbs";
  const fs::path c = folder / "c.dbs";
  for (auto [in, out] : {std::pair{a, b}, std::pair{b, c}}) {
    RunResult run = RunPipedb({"convert", in.string(), out.string()});
    ASSERT_EQ(run.status, 0) << run.err;
  }
  // The objects by (type, id), the time-history functions by label: their
  // ids are reversed by every save.
  auto keyed = [](const json& dump) {
    std::map<std::string, json> objects;
    for (const json& entry : dump["objects"]) {
      std::string key = entry["typeName"].get<std::string>() + " ";
      key += entry["type"] == PipeHistoryUser ? entry["label"].get<std::string>() : std::to_string(entry["id"].get<int>());
      json kept = entry;
      if (entry["type"] == PipeHistoryUser) kept.erase("id");
      objects[key] = kept;
    }
    return objects;
  };
  const auto dumpA = keyed(JsonOf({"dump", "--json", a.string()}));
  const auto dumpB = keyed(JsonOf({"dump", "--json", b.string()}));
  const auto dumpC = keyed(JsonOf({"dump", "--json", c.string()}));
  EXPECT_EQ(dumpB, dumpC);
  for (const char* key : {"PipeHistoryUser RAMP", "PipeHistoryUser STEP", "PipeSpectrumUser 2", "PipeRow 2",
                          "PipeExtraData 1", "PipeResponse 999993", "PipeWind 999994", "PipePitch 999990"}) {
    ASSERT_TRUE(dumpC.contains(key)) << key;
    EXPECT_EQ(dumpC.at(key), dumpA.at(key)) << key;
  }
}

}  // namespace
}  // namespace pipedb::test
