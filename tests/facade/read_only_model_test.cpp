// A model file that the user may read but not write: it opens, it is not
// stamped, and a save over it fails with the system's reason, leaving it as
// it was.
#include <cerrno>
#include <cstring>

#include "../support/another_user.h"
#include "../support/child_process.h"
#include "facade/facade_fixture.h"
#include "store/row_index.h"
#include "support/piping_records.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

using ReadOnlyModelTest = FacadeTest;

TEST_F(ReadOnlyModelTest, OpensWithoutWriteAccessAndASaveOverItFailsWithTheReason) {
  const fs::path path = WriteModelWithRows("shared.dbs", 3);
  const std::string before = testing::ReadFile(path);
  testing::ReadOnlyForOthers readOnly(path, folder_.Path());

  const std::string failures = testing::InChildProcess([&] {
    testing::ChildChecks checks;
    if (!testing::BecomeAnotherUser()) return std::string("cannot become another user");
    CTarvexPipeDb db;
    checks.Check(db.OpenFile(path.c_str()), "the open answers true");
    checks.Check(prompt_.asked == 0, "no question is asked");
    checks.Check(RowCount() == 3 && db.GetAllPipeObjects() != nullptr, "the rows are read");
    checks.Check(db.UpdateAnalysisData(path.c_str()), "the analysis update reads it too");

    errno = 0;
    checks.Check(!db.SaveFile(path.c_str(), false), "the save over it answers false");
    checks.Check(errno == EACCES, std::string("errno names the reason, not: ") + std::strerror(errno));
    checks.Check(std::strcmp(db.GetModelPath(), path.c_str()) == 0, "the model path stays");
    errno = 0;
    checks.Check(!db.SaveFile((folder_ / "beside.dbs").c_str(), false), "a save beside it answers false");
    checks.Check(errno == EACCES, std::string("errno names the reason, not: ") + std::strerror(errno));
    return checks.Failures();
  });
  EXPECT_EQ(failures, "");
  EXPECT_EQ(testing::ReadFile(path), before);
  EXPECT_FALSE(fs::exists(folder_ / "beside.dbs"));
}

// The keyed database beside it is read too, though it cannot be written:
// the whole label it keeps comes back.
TEST_F(ReadOnlyModelTest, ItsKeyedDatabaseIsReadWithoutWriteAccess) {
  const fs::path path = folder_ / "labelled.dbs";
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    AddNewObject<CPipeDef>(*db.GetAllPipeObjects(), 1, "LONGER");
    AddNewObject<CPipeRow>(*db.GetAllPipeObjects(), 1, "P1")->SetDefId(1);
    ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  }
  ResetState();
  const fs::path database = folder_ / "labelled.tdb";
  ASSERT_TRUE(fs::exists(database));
  const std::string before = testing::ReadFile(database);
  testing::ReadOnlyForOthers readOnly(path, folder_.Path());
  chmod(database.c_str(), 0444);

  const std::string failures = testing::InChildProcess([&] {
    testing::ChildChecks checks;
    if (!testing::BecomeAnotherUser()) return std::string("cannot become another user");
    CTarvexPipeDb db;
    checks.Check(db.OpenFile(path.c_str()), "the open answers true");
    const auto* definition = Held<CPipeDef>(db, 1, TarvexPipeDb::PipeDef);
    checks.Check(definition && std::string(definition->GetLabel()) == "LONGER", "the whole label comes back");
    return checks.Failures();
  });
  EXPECT_EQ(failures, "");
  EXPECT_EQ(testing::ReadFile(database), before);
}

}  // namespace
}  // namespace tarvex::test
