// A host program as the product's editor is one: it sees only the public
// headers and links only libtarvexpipedb.so, so everything it calls must be
// exported from the shared library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tarvexpipedb/tarvexpipedb.h"

namespace {

namespace fs = std::filesystem;
using namespace TarvexPipeDb;
constexpr TarvexPipeTypes kNoSubtype = static_cast<TarvexPipeTypes>(0);

class HostProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarvex-host-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    start_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(start_);
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  fs::path folder_;
  fs::path start_;
};

TEST_F(HostProgram, MakesSavesAndReopensAModelThroughTheExportedApi) {
  const std::string model = (folder_ / "host.dbs").string();
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    CObjectInventory* objects = db.GetAllPipeObjects();
    ASSERT_NE(objects, nullptr);
    auto* row = dynamic_cast<CPipeRow*>(objects->CreateNewObject(PipeRow, 1, kNoSubtype));
    ASSERT_NE(row, nullptr);
    row->SetLabel("A10");
    row->SetCoord1("12.5");
    auto* def = dynamic_cast<CPipeDef*>(objects->CreateNewObject(PipeDef, 1, kNoSubtype));
    ASSERT_NE(def, nullptr);
    def->SetLabel("1");
    row->SetDefId(1);
    ASSERT_NE(objects->CreateNewObject(PipeExtraData, 0, PipeSupport), nullptr);
    EXPECT_TRUE(db.SaveFile(model.c_str(), false));
    db.Exit();
    EXPECT_EQ(db.GetAllPipeObjects(), nullptr);
  }
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(model.c_str()));
  CObjectInventory* objects = db.GetAllPipeObjects();
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->GetCountByType(PipeRow), 1);
  EXPECT_EQ(objects->GetCountByType(PipeDef), 1);
  EXPECT_EQ(objects->GetIdByLabel("a10", PipeRow, kNoSubtype), 1);
  auto* row = dynamic_cast<CPipeRow*>(objects->GetObjectById(1, PipeRow));
  ASSERT_NE(row, nullptr);
  EXPECT_STREQ(row->GetCoord1(), "12.5    ");
  EXPECT_EQ(row->GetDefId(), 1);
  // The save gave the model its default load combination, the base case.
  CLoadBuff combinations{};
  EXPECT_EQ(db.GetLoadBuff(&combinations), 1);
  EXPECT_STREQ(combinations.factorCells[0][0], "1.00");
  std::snprintf(combinations.factorCells[0][0], CLoadBuff::kCellSize, "1.5");
  EXPECT_TRUE(db.SetLoadBuff(&combinations));
  db.SetupLoadCombos(true);
  EXPECT_EQ(db.GetLoadBuff(&combinations), 1);
  EXPECT_STREQ(combinations.factorCells[0][0], "1.00");
  db.Exit();
}

// The combination object that a host finds in the inventory exchanges its
// table through the buffer itself.
TEST_F(HostProgram, TheCombinationObjectExchangesItsTableThroughTheBuffer) {
  const std::string model = (folder_ / "combos.dbs").string();
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  ASSERT_NE(db.GetAllPipeObjects()->CreateNewObject(PipeRow, 1, kNoSubtype), nullptr);
  ASSERT_TRUE(db.SaveFile(model.c_str(), false));
  auto* combo = dynamic_cast<CPipeLoadCombo*>(db.GetAllPipeObjects()->GetObjectById(kLoadComboId, PipeLoadCombo));
  ASSERT_NE(combo, nullptr);

  EXPECT_EQ(combo->GetLoadBuff(nullptr), 0);
  EXPECT_FALSE(combo->SetLoadBuff(nullptr));
  CLoadBuff table{};
  ASSERT_EQ(combo->GetLoadBuff(&table), 1);
  EXPECT_STREQ(table.factorCells[0][0], "1.00");
  std::snprintf(table.factorCells[1][0], CLoadBuff::kCellSize, "0.5");
  EXPECT_TRUE(combo->SetLoadBuff(&table));
  EXPECT_EQ(combo->GetCount(), 2);

  // The facade sees the same table, and a save keeps it.
  ASSERT_TRUE(db.SaveFile(model.c_str(), false));
  db.Exit();
  ASSERT_TRUE(db.OpenFile(model.c_str()));
  CLoadBuff reopened{};
  ASSERT_EQ(db.GetLoadBuff(&reopened), 2);
  EXPECT_STREQ(reopened.factorCells[1][0], "0.5");
  db.Exit();
}

bool AnswerNo(const char*, const char*, void* asked) {
  *static_cast<bool*>(asked) = true;
  return false;
}

TEST_F(HostProgram, AnUnreadableFileAsksTheHostsPromptHandler) {
  const fs::path model = folder_ / "broken.dbs";
  std::FILE* out = std::fopen(model.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fwrite("\x01\x00\xc0", 1, 3, out);  // a version-1 file cut off in its first length word
  std::fclose(out);
  bool asked = false;
  TarvexSetPromptHandler(AnswerNo, &asked);
  CTarvexPipeDb db;
  EXPECT_FALSE(db.OpenFile(model.c_str()));
  EXPECT_TRUE(asked);
  TarvexSetPromptHandler(nullptr, nullptr);
}

TEST_F(HostProgram, TextHelpersAreExported) {
  char text[10];
  FloatToString(1.33f, text, sizeof text);
  EXPECT_STREQ(text, "1.33");
  EXPECT_TRUE(IsEmptyString("   "));
  EXPECT_FLOAT_EQ(StringToFloat("2.5"), 2.5f);
}

}  // namespace
