#pragma once
// Models made with the library in the test process, as a host makes them:
// a new model, objects from CreateNewObject, and SaveFile to a real file
// that the pipedb binary then reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_pipedb.h"
#include "store/model_state.h"
#include "support/sound_model.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb::test {

class LibraryModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvex::ResetState();
    ASSERT_TRUE(db.NewFile());
  }
  void TearDown() override {
    db.Exit();
    tarvex::ResetState();
  }

  CObjectInventory& Objects() { return *db.GetAllPipeObjects(); }

  template <class Object>
  Object* Create(TarvexPipeDb::TarvexPipeTypes type, int32_t id,
                 TarvexPipeDb::TarvexPipeTypes subtype = static_cast<TarvexPipeDb::TarvexPipeTypes>(0)) {
    auto* made = dynamic_cast<Object*>(Objects().CreateNewObject(type, id, subtype));
    EXPECT_NE(made, nullptr) << "type " << type << " subtype " << subtype;
    return made;
  }
  template <class Object>
  Object* Held(TarvexPipeDb::TarvexPipeTypes type, int32_t id) {
    return dynamic_cast<Object*>(Objects().GetObjectById(id, type));
  }

  // Saves the model as "model.dbs" in the test's folder.
  std::filesystem::path Save() {
    std::filesystem::path path = folder / "model.dbs";
    EXPECT_TRUE(db.SaveFile(path.c_str(), false));
    EXPECT_TRUE(tarvex::testing::IsSoundModel(path));
    return path;
  }

  tarvex::testing::TempFolder folder;
  tarvex::testing::ScopedCurrentFolder restoreCurrentFolder{std::filesystem::current_path()};
  CTarvexPipeDb db;
};

// The JSON that a pipedb command prints, after checking that it succeeded.
inline nlohmann::json JsonOf(const std::vector<std::string>& args) {
  RunResult run = RunPipedb(args);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

}  // namespace pipedb::test
