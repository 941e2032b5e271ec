#include "config/load_cnf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "config_sandbox.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/pipe_globals.h"

namespace tarvex::testing {
namespace {

class LoadCnfInto : public ConfigSandbox {
 protected:
  std::string CnfFile() const { return (WorkFolder() / "Ductora.cnf").string(); }

  const CPipeCNF* HeldCnf() const {
    return dynamic_cast<const CPipeCNF*>(inventory_.GetObjectById(TarvexPipeDb::kCnfId, TarvexPipeDb::PipeCNF));
  }

  void AddGlobals(const char* companyName) {
    auto* globals = new CPipeGlobals;
    globals->SetId(TarvexPipeDb::kGlobalsId);
    globals->SetCompanyName(companyName);
    ASSERT_TRUE(inventory_.AddObject(globals));
  }

  const CPipeGlobals* HeldGlobals() const {
    return dynamic_cast<const CPipeGlobals*>(
        inventory_.GetObjectById(TarvexPipeDb::kGlobalsId, TarvexPipeDb::PipeGlobals));
  }

  CObjectInventory inventory_;
};

TEST_F(LoadCnfInto, ReplacesTheCnfObjectOfTheInventory) {
  WriteTextFile(CnfFile(), "-BothEnd\n");
  LoadCnf(&inventory_, CnfFile().c_str());
  ASSERT_NE(HeldCnf(), nullptr);
  EXPECT_EQ(HeldCnf()->GetBothEnd(), 1);

  WriteTextFile(CnfFile(), "-l_page50\n");
  LoadCnf(&inventory_, CnfFile().c_str());
  ASSERT_NE(HeldCnf(), nullptr);
  EXPECT_EQ(HeldCnf()->GetBothEnd(), 0);
  EXPECT_EQ(HeldCnf()->GetLinesPerPage(), 50);
  EXPECT_STREQ(HeldCnf()->GetCnfLine(0), "-l_page50");
  EXPECT_EQ(inventory_.GetCountByType(TarvexPipeDb::PipeCNF), 1);
}

TEST_F(LoadCnfInto, GivesTheCompanyNameToTheGlobalsAtMost63Characters) {
  const std::string eighty(80, 'N');
  WriteTextFile(CnfFile(), "Company Name = " + eighty + "\n");
  AddGlobals("old name");
  LoadCnf(&inventory_, CnfFile().c_str());
  EXPECT_EQ(State().config.companyName, std::string(65, 'N'));
  ASSERT_NE(HeldGlobals(), nullptr);
  EXPECT_EQ(std::string(HeldGlobals()->GetCompanyName()), std::string(63, 'N'));
}

TEST_F(LoadCnfInto, AFileWithoutCompanyNameEmptiesIt) {
  WriteTextFile(CnfFile(), "-ansi8\n");
  AddGlobals("old name");
  LoadCnf(&inventory_, CnfFile().c_str());
  EXPECT_STREQ(HeldGlobals()->GetCompanyName(), "");
}

// A configuration file that is a FIFO is not waited on: no option is read.
TEST_F(LoadCnfInto, AFifoIsNotReadNorWaitedOn) {
  ASSERT_EQ(mkfifo(CnfFile().c_str(), 0644), 0);
  ::testing::internal::CaptureStderr();
  LoadCnf(&inventory_, CnfFile().c_str());
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("is a FIFO, not a regular file; it is not read"),
            std::string::npos);
  ASSERT_NE(HeldCnf(), nullptr);
}

TEST_F(LoadCnfInto, WithoutAnInventoryNothingHappens) {
  WriteTextFile(CnfFile(), "-ansi8\n");
  State().config.options.bothEnd = 1;
  LoadCnf(nullptr, CnfFile().c_str());
  EXPECT_EQ(State().config.options.bothEnd, 1);
  EXPECT_EQ(State().defaults.modelHeader[model_header::kPipingCode], 3);
}

}  // namespace
}  // namespace tarvex::testing
