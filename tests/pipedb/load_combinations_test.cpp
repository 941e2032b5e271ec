// pipedb dump and info on the load combinations of models made with the
// library: the table as masks and case names, its count, and whether it is
// the default table or one a user edited.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "library_model.h"

namespace pipedb::test {
namespace {

using namespace TarvexPipeDb;
using ::testing::HasSubstr;
using nlohmann::json;

json EntryOf(const json& dump, int type, int id) {
  for (const json& entry : dump["objects"])
    if (entry["type"] == type && entry["id"] == id) return entry;
  return json();
}

class PipedbLoadCombinations : public LibraryModelTest {
 protected:
  // Rows A (From), B, C; A carries T1 = 300 and P1 = 10.
  void MakeModel() {
    const char* labels[] = {"A", "B", "C"};
    for (int id = 1; id <= 3; ++id) {
      auto* row = Create<CPipeRow>(PipeRow, id);
      row->SetLabel(labels[id - 1]);
      row->SetKind(id == 1 ? "From" : "To");
    }
    auto* load = Create<CPipeLoad>(PipeLoad, 1);
    load->SetLabel("L1");
    load->SetTemperature(0, 300);
    load->SetPressure(0, 10);
    Held<CPipeRow>(PipeRow, 1)->SetLoadId(1);
  }
  // The factor of combination 1, column 1 (P1) edited to 0.50 through the
  // buffer, after a first save that built the defaults.
  void EditFactor() {
    Save();
    CLoadBuff buffer{};
    ASSERT_EQ(db.GetLoadBuff(&buffer), 3);
    std::memcpy(buffer.factorCells[1][1], "0.50", 5);
    ASSERT_TRUE(db.SetLoadBuff(&buffer));
  }
};

TEST_F(PipedbLoadCombinations, DumpShowsEachCombinationsMaskAndCases) {
  MakeModel();
  json combo = EntryOf(JsonOf({"dump", "--json", Save().string()}), PipeLoadCombo, kLoadComboId);
  ASSERT_FALSE(combo.is_null());
  EXPECT_EQ(combo["members"]["count"], 3);
  EXPECT_EQ(combo["members"]["combinations"], json::parse(R"([["0x00000013", "base+P1+T1"],
                                                              ["0x00000003", "base+P1"],
                                                              ["0x00000010", "T1"]])"));
}

TEST_F(PipedbLoadCombinations, DumpWritesAFactorOtherThanOneBeforeItsCase) {
  MakeModel();
  EditFactor();
  const std::string model = Save().string();
  json combo = EntryOf(JsonOf({"dump", "--json", model}), PipeLoadCombo, kLoadComboId);
  EXPECT_EQ(combo["members"]["combinations"][1], json::parse(R"(["0x00000003", "base+0.50*P1"])"));

  RunResult text = RunPipedb({"dump", model});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("  combinations\n    [\"0x00000013\", \"base+P1+T1\"]\n"
                                  "    [\"0x00000003\", \"base+0.50*P1\"]\n"));
}

enum class Table { kDefaults, kEdited, kNoRows };

struct InfoCase {
  const char* name;
  Table table;
  const char* json;
  const char* text;
};

void PrintTo(const InfoCase& c, std::ostream* out) { *out << c.name; }

class PipedbInfoLoadCombinations : public PipedbLoadCombinations, public ::testing::WithParamInterface<InfoCase> {};

const InfoCase kInfoCases[] = {
    {"Defaults", Table::kDefaults, R"({"count": 3, "defaults": true})", "3 (defaults)"},
    {"Edited", Table::kEdited, R"({"count": 3, "defaults": false})", "3 (edited)"},
    {"NoRows", Table::kNoRows, "null", "none"},
};

TEST_P(PipedbInfoLoadCombinations, CountsTheCombinationsAndSaysWhetherTheyAreDefaults) {
  const InfoCase& c = GetParam();
  if (c.table != Table::kNoRows) MakeModel();
  if (c.table == Table::kEdited) EditFactor();
  const std::string model = Save().string();
  EXPECT_EQ(JsonOf({"info", "--json", model})["loadCombinations"], json::parse(c.json));
  RunResult text = RunPipedb({"info", model});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr(std::string("combinations    ") + c.text + "\n"));
}

// The model's document made into a model keeps its table, and whether it is
// the defaults or the user's.
TEST_P(PipedbInfoLoadCombinations, ARoundTripThroughTheDocumentKeepsTheTable) {
  const InfoCase& c = GetParam();
  if (c.table != Table::kNoRows) MakeModel();
  if (c.table == Table::kEdited) EditFactor();
  const std::string model = Save().string();
  const std::string document = (folder / "model.json").string(), again = (folder / "again.dbs").string();
  ASSERT_EQ(RunPipedb({"convert", model, document}).status, 0);
  RunResult run = RunPipedb({"convert", document, again});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(JsonOf({"info", "--json", again})["loadCombinations"], json::parse(c.json));
  EXPECT_EQ(EntryOf(JsonOf({"dump", "--json", again}), PipeLoadCombo, kLoadComboId),
            EntryOf(JsonOf({"dump", "--json", model}), PipeLoadCombo, kLoadComboId));
}

INSTANTIATE_TEST_SUITE_P(Cases, PipedbInfoLoadCombinations, ::testing::ValuesIn(kInfoCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pipedb::test
