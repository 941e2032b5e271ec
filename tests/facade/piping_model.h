#pragma once
// Models made through the facade: objects added to a new model's inventory,
// saved to a real file and opened again in a fresh process state.
#include <memory>
#include <string>

#include "facade/facade_fixture.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "support/piping_records.h"
#include "support/sound_model.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {

class PipingModelTest : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    ASSERT_TRUE(db.NewFile());
  }

  CObjectInventory& Objects() { return *db.GetAllPipeObjects(); }

  template <class Object>
  Object* Add(int id, const char* label = "") {
    return AddNewObject<Object>(Objects(), id, label);
  }
  CPipeRow* AddRow(int id, const char* label, const char* kind = "To") {
    CPipeRow* row = Add<CPipeRow>(id, label);
    row->SetKind(kind);
    return row;
  }
  CPipeDef* AddDefinition(int id, const char* label, float nominalSize) {
    CPipeDef* definition = Add<CPipeDef>(id, label);
    definition->SetIsNamedSize(0);
    definition->SetNominalSize(nominalSize);
    return definition;
  }

  fs::path Path() const { return folder_ / "model.dbs"; }

  // Saves, then opens the file again with a fresh process state.
  void SaveAndReopen() {
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    EXPECT_TRUE(testing::IsSoundModel(Path()));
    Reopen();
  }
  void Reopen() {
    ResetState();
    db = CTarvexPipeDb();
    db.SetCNFFilename(cnfFile_.c_str());
    ASSERT_TRUE(db.OpenFile(Path().c_str()));
  }

  // A configuration file with these option lines, for this and every later open.
  void UseConfiguration(const std::string& lines) {
    cnfFile_ = (folder_ / "Ductora.cnf").string();
    testing::WriteFile(cnfFile_, lines);
    db.SetCNFFilename(cnfFile_.c_str());
    db.LoadCNF();
  }

  CPipeRow* Row(int id) { return Held<CPipeRow>(db, id, TarvexPipeDb::PipeRow); }
  CPipeDef* Definition(int id) { return Held<CPipeDef>(db, id, TarvexPipeDb::PipeDef); }
  CPipeMaterial* Material(int id) { return Held<CPipeMaterial>(db, id, TarvexPipeDb::PipeMaterial); }
  CPipeCenter* Centre(int id) { return Held<CPipeCenter>(db, id, TarvexPipeDb::PipeCenter); }
  CPipeComment* Comment(int id) { return Held<CPipeComment>(db, id, TarvexPipeDb::PipeComment); }

  // The records of the store that are not free.
  static int RecordsInUse() {
    int used = 0;
    for (int index = 1; index <= RecordCount(); ++index) used += GetRecord(index)[0] != kFreeRecordType;
    return used;
  }

  CTarvexPipeDb db;
  std::string cnfFile_;
};

}  // namespace tarvex::test
