#include "config/cnf_object.h"

#include <gtest/gtest.h>

#include "config_sandbox.h"

namespace tarvex::testing {
namespace {

namespace mh = model_header;

class CnfObject : public ConfigSandbox {
 protected:
  std::unique_ptr<CPipeCNF> Load(const std::string& text) {
    WriteTextFile(WorkFolder() / "Ductora.cnf", text);
    return MakeCnfObject((WorkFolder() / "Ductora.cnf").c_str(), State());
  }
};

TEST_F(CnfObject, MissingOrUnnamedFileGivesResetSwitchesAndNoLines) {
  for (const char* name : {"", "/nonexistent/Ductora.cnf"}) {
    std::unique_ptr<CPipeCNF> cnf = MakeCnfObject(name, State());
    EXPECT_EQ(cnf->GetId(), TarvexPipeDb::kCnfId);
    EXPECT_EQ(cnf->GetType(), TarvexPipeDb::PipeCNF);
    EXPECT_STREQ(cnf->GetCnfLine(0), "");
    EXPECT_EQ(cnf->GetReportText(), 1);
    EXPECT_EQ(cnf->GetLinesPerPage(), 76);
    EXPECT_EQ(cnf->GetBothEnd(), 0);
    EXPECT_STREQ(cnf->GetCnfFileName(), name);
  }
  EXPECT_EQ(MakeCnfObject(nullptr, State())->GetCnfFileName()[0], '\0');
}

TEST_F(CnfObject, CarriesLinesFileNameAndSwitches) {
  std::unique_ptr<CPipeCNF> cnf = Load(
      "; switches\n-BothEnd\n-Mavik_Pel\n-SupportType\n-ExpGapInd\n-RunCreep\n-Platform\n-IncludeLogo\n"
      "-PElongation\n-PThrust\n-bendschedule\n-ReportHtml\n-l_page55\n");
  EXPECT_STREQ(cnf->GetCnfLine(0), "-BothEnd");
  EXPECT_STREQ(cnf->GetCnfLine(11), "-l_page55");
  EXPECT_STREQ(cnf->GetCnfLine(12), "");
  EXPECT_EQ(std::string(cnf->GetCnfFileName()), (WorkFolder() / "Ductora.cnf").string());
  EXPECT_EQ(cnf->GetBothEnd(), 1);
  EXPECT_EQ(cnf->GetMavikPel(), 1);
  EXPECT_EQ(cnf->GetSupportType(), 1);
  EXPECT_EQ(cnf->GetExpGapInd(), 1);
  EXPECT_EQ(cnf->GetRunCreep(), 1);
  EXPECT_EQ(cnf->GetPlatform(), 1);
  EXPECT_EQ(cnf->GetIncludeLogo(), 1);
  EXPECT_EQ(cnf->GetPElongation(), 1);
  EXPECT_EQ(cnf->GetOptionPT(), 1);
  EXPECT_EQ(cnf->GetBendSchedule(), 1);
  EXPECT_EQ(cnf->GetReportText(), 0);
  EXPECT_EQ(cnf->GetLinesPerPage(), 55);
  EXPECT_EQ(cnf->GetCnfReservedA(), 0);
  EXPECT_EQ(cnf->GetCnfReservedB(), 0);
}

TEST_F(CnfObject, TheConfigurationDecidesTheDirectionCombinationOfTheModelInHand) {
  uint8_t* header = State().header.modelHeader.data();
  header[mh::kAnalysisByte850] = 2;
  header[mh::kAnalysisByte851] = 3;
  header[mh::kAnalysisByte936] = 0;
  std::unique_ptr<CPipeCNF> cnf = Load("-SRSS\n-CSRSS\n-MABSOLUTE\n");
  EXPECT_EQ(header[mh::kAnalysisByte851], 0);
  EXPECT_EQ(cnf->GetDirectionCombination(), 0);
  // Spectrum and mode combinations stay those of the model in hand.
  EXPECT_EQ(cnf->GetSpectrumCombination(), 2);
  EXPECT_EQ(cnf->GetModeCombination(), 0);
}

}  // namespace
}  // namespace tarvex::testing
