// Who holds the inventory: copies of a facade share one, and the last one
// that holds it deletes it; the names a facade keeps.
#include "facade/facade_fixture.h"
#include "tarvexpipedb/pipe_cnf.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using FacadeLifetimeTest = FacadeTest;

// An object that tells when the inventory deletes it.
class Witness : public CPipeObject {
 public:
  explicit Witness(int* deletions) : CPipeObject(4242), deletions_(deletions) {}
  ~Witness() override { ++*deletions_; }

 private:
  int* deletions_;
};

TEST_F(FacadeLifetimeTest, CopiesShareOneInventoryThatTheLastHolderDeletes) {
  int deletions = 0;
  auto original = std::make_unique<CTarvexPipeDb>();
  ASSERT_TRUE(original->NewFile());
  ASSERT_TRUE(original->GetAllPipeObjects()->AddObject(new Witness(&deletions)));

  CTarvexPipeDb copy(*original);
  CTarvexPipeDb assigned;
  assigned = *original;
  EXPECT_EQ(copy.GetAllPipeObjects(), original->GetAllPipeObjects());
  EXPECT_EQ(assigned.GetAllPipeObjects(), original->GetAllPipeObjects());

  original->Exit();
  EXPECT_EQ(original->GetAllPipeObjects(), nullptr);
  original.reset();
  EXPECT_EQ(deletions, 0);
  EXPECT_NE(Globals(copy), nullptr);

  ASSERT_TRUE(copy.NewFile());  // the copy takes a new inventory; the assigned one keeps the old
  EXPECT_EQ(deletions, 0);
  EXPECT_NE(assigned.GetAllPipeObjects()->GetObjectById(4242, static_cast<TarvexPipeTypes>(0)), nullptr);

  assigned.Exit();
  EXPECT_EQ(deletions, 1);
  assigned.Exit();  // nothing left to let go of
  EXPECT_EQ(deletions, 1);
}

TEST_F(FacadeLifetimeTest, TheDestructorDeletesTheInventory) {
  int deletions = 0;
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    db.GetAllPipeObjects()->AddObject(new Witness(&deletions));
  }
  EXPECT_EQ(deletions, 1);
}

TEST_F(FacadeLifetimeTest, NamesOfAnyLengthAreTakenAndTheLastOneCounts) {
  const fs::path shortCnf = folder_ / "Ductora.cnf";
  testing::WriteFile(shortCnf, "-ansi4\n");
  const fs::path longCnf = LongFolder() / "Ductora.cnf";
  ASSERT_GT(longCnf.string().size(), 259u);
  testing::WriteFile(longCnf, "-ansi8\n");
  CTarvexPipeDb db;
  EXPECT_TRUE(db.SetLibFilename(longCnf.c_str()));
  ASSERT_TRUE(db.SetCNFFilename(shortCnf.c_str()));
  ASSERT_TRUE(db.NewFile());
  const auto* held = static_cast<CPipeCNF*>(db.GetAllPipeObjects()->GetObjectById(kCnfId, PipeCNF));
  EXPECT_STREQ(held->GetCnfFileName(), shortCnf.c_str());
  EXPECT_EQ(Globals(db)->GetPipingCode(), 4);

  ASSERT_TRUE(db.SetCNFFilename(longCnf.c_str()));
  ASSERT_TRUE(db.NewFile());
  EXPECT_EQ(Globals(db)->GetPipingCode(), 8);
}

TEST_F(FacadeLifetimeTest, WithoutAnInventoryTheModelOperationsDoNothing) {
  CTarvexPipeDb db;
  db.LoadCNF();
  db.LoadPVSettings(true);
  db.SetupLoadCombos(true);
  db.UpdateLoadObjects(static_cast<TarvexPipeTypes>(0));
  EXPECT_EQ(db.GetAllPipeObjects(), nullptr);
  EXPECT_EQ(ReadWord(ModelHeader() + model_header::kChangeCount), 0);
}

}  // namespace
}  // namespace tarvex::test
