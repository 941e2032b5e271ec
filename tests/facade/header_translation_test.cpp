// The singleton objects made from the ModelHeader on open and written back
// into it on save.
#include <functional>

#include "facade/facade_fixture.h"
#include "modeldb/orbisto.h"
#include "store/header_layout.h"
#include "tarvexpipedb/pipe_cnf.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using HeaderTranslationTest = FacadeTest;
namespace mh = model_header;

const std::string kForty = "A forty-character project text, exactly.";
const std::string kTwenty = "twenty characters!!!";

void EditEveryMember(CTarvexPipeDb& db) {
  CPipeGlobals& g = *Globals(db);
  g.SetPipingCode(11);
  g.SetAmbientTemperature(123.5f);
  g.SetFFactor(0.75f);
  g.SetEFactor(1.25f);
  g.SetGlobalFloatA(-4.5f);
  g.SetGlobalFloatB(2.5f);
  g.SetGlobalFloatC(6.5f);
  g.SetGlobalLengthA(0.125f);
  g.SetGlobalFloatD(1024.0f);
  g.SetGlobalIntA(42);
  g.SetGlobalIntB(-7);
  g.SetGlobalIntC(123456);
  g.SetZUp(1);
  g.SetCoordAbsolute(1);
  g.SetMarkerFlag(1);
  g.SetAltStress(1);
  g.SetModalAnalysis(1);
  g.SetGlobalText("GT-123456789");
  g.SetVersionText("VERSION-12345");
  CPipeProject& p = *Project(db);
  p.SetText1(kForty.c_str());
  p.SetText2("second");
  p.SetText3("");
  p.SetTextBlockLine(0, "line one");
  p.SetTextBlockLine(1, kForty.c_str());
  p.SetTextBlockLine(2, "line three");
  p.SetCode1(kTwenty.c_str());
  p.SetCode2("c2");
  Units(db)->SetInputUnits(Metric);
  Units(db)->SetOutputUnits(SI);
}

TEST_F(HeaderTranslationTest, TheSingletonsSurviveASaveAndAReopen) {
  const fs::path path = folder_ / "singletons.dbs";
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    EditEveryMember(db);
    ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  }
  ResetState();
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  const CPipeGlobals& g = *Globals(db);
  EXPECT_EQ(g.GetPipingCode(), 11);
  EXPECT_EQ(g.GetAmbientTemperature(), 123.5f);
  EXPECT_EQ(g.GetFFactor(), 0.75f);
  EXPECT_EQ(g.GetEFactor(), 1.25f);
  EXPECT_EQ(g.GetGlobalFloatA(), -4.5f);
  EXPECT_EQ(g.GetGlobalFloatB(), 2.5f);
  EXPECT_EQ(g.GetGlobalFloatC(), 6.5f);
  EXPECT_EQ(g.GetGlobalLengthA(), 0.125f);
  EXPECT_EQ(g.GetGlobalFloatD(), 1024.0f);
  EXPECT_EQ(g.GetGlobalIntA(), 42);
  EXPECT_EQ(g.GetGlobalIntB(), -7);
  EXPECT_EQ(g.GetGlobalIntC(), 123456);
  EXPECT_EQ(g.GetZUp(), 1);
  EXPECT_EQ(g.GetCoordAbsolute(), 1);
  EXPECT_EQ(g.GetMarkerFlag(), 1);
  EXPECT_EQ(g.GetAltStress(), 1);
  EXPECT_EQ(g.GetModalAnalysis(), 1);
  EXPECT_STREQ(g.GetGlobalText(), "GT-123456");
  EXPECT_STREQ(g.GetVersionText(), "VERSION-1");
  const CPipeProject& p = *Project(db);
  EXPECT_EQ(p.GetText1(), kForty);
  EXPECT_STREQ(p.GetText2(), "second");
  EXPECT_STREQ(p.GetText3(), "");
  EXPECT_EQ(p.GetTextBlockLine(0), "line one");
  EXPECT_EQ(p.GetTextBlockLine(1), kForty);
  EXPECT_EQ(p.GetTextBlockLine(2), "line three");
  EXPECT_EQ(p.GetCode1(), kTwenty);
  EXPECT_STREQ(p.GetCode2(), "c2");
  EXPECT_EQ(Units(db)->GetInputUnits(), Metric);
  EXPECT_EQ(Units(db)->GetOutputUnits(), SI);
}

TEST_F(HeaderTranslationTest, WritesFieldsAsTheHeaderLayoutHasThem) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  EditEveryMember(db);
  ModelHeader()[mh::kProjectText1 + 40] = 'X';  // a full text leaves its terminator byte alone
  ASSERT_TRUE(db.SaveFile((folder_ / "fields.dbs").c_str(), false));

  // A number text goes in with its NUL; the rest of the field is as it was.
  EXPECT_EQ(HeaderBytes(mh::kAmbientTemperature, 9), std::string("123.5\0  \0", 9));
  EXPECT_EQ(HeaderBytes(mh::kGlobalIntA, 9), std::string("42\0     \0", 9));
  EXPECT_EQ(HeaderBytes(mh::kGlobalIntC, 7), std::string("123456\0", 7));
  EXPECT_EQ(HeaderBytes(mh::kVersionText, 10), std::string("VERSION-1\0", 10));
  EXPECT_EQ(HeaderBytes(mh::kGlobalText, 10), std::string("GT-123456\0", 10));
  EXPECT_EQ(HeaderBytes(mh::kProjectText1, 41), kForty + "X");
  EXPECT_EQ(HeaderBytes(mh::kProjectText2, 41), std::string("second") + std::string(35, '\0'));
  EXPECT_EQ(HeaderBytes(mh::kProjectCode1, 21), kTwenty + std::string(1, '\0'));
  EXPECT_EQ(HeaderWord(mh::kPipingCode), 11);
  EXPECT_EQ(HeaderWord(mh::kMarkerFlag), 132);
  EXPECT_EQ(HeaderWord(mh::kZUp), 1);
  EXPECT_EQ(HeaderWord(mh::kCoordAbsolute), 1);
  EXPECT_EQ(HeaderWord(mh::kInputUnits), Metric);
  EXPECT_EQ(HeaderWord(mh::kOutputUnits), SI);

  Globals(db)->SetMarkerFlag(0);
  Globals(db)->SetZUp(5);
  ASSERT_TRUE(db.SaveFile((folder_ / "fields.dbs").c_str(), false));
  EXPECT_EQ(HeaderWord(mh::kMarkerFlag), 80);
  EXPECT_EQ(HeaderWord(mh::kZUp), 1);
}

struct ReadCase {
  const char* name;
  std::function<void()> edit;  // of the header of a new model, before it is written
  std::function<void(CTarvexPipeDb&)> check;
};

class HeaderReadTest : public FacadeTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(HeaderReadTest, ReadsTheFieldByItsRule) {
  MakeStore(16);
  GetParam().edit();
  const fs::path path = folder_ / "read.dbs";
  WriteModel(path);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  GetParam().check(db);
}

void PutHeaderText(int offset, const char* text, int size) {
  std::memset(ModelHeader() + offset, 0, static_cast<size_t>(size));
  std::memcpy(ModelHeader() + offset, text, std::strlen(text));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HeaderReadTest,
    ::testing::Values(
        ReadCase{"MarkerSetOnlyBy132", [] { SetHeaderWord(mh::kMarkerFlag, 132); },
                 [](CTarvexPipeDb& db) { EXPECT_EQ(Globals(db)->GetMarkerFlag(), 1); }},
        ReadCase{"MarkerClearBy133", [] { SetHeaderWord(mh::kMarkerFlag, 133); },
                 [](CTarvexPipeDb& db) { EXPECT_EQ(Globals(db)->GetMarkerFlag(), 0); }},
        ReadCase{"ZUpOnlyBy1", [] { SetHeaderWord(mh::kZUp, 2); },
                 [](CTarvexPipeDb& db) { EXPECT_EQ(Globals(db)->GetZUp(), 0); }},
        ReadCase{"CoordAbsoluteBy1", [] { SetHeaderWord(mh::kCoordAbsolute, 1); },
                 [](CTarvexPipeDb& db) { EXPECT_EQ(Globals(db)->GetCoordAbsolute(), 1); }},
        ReadCase{"UnitWordsOutsideTheSystemsLeaveTheObjectsDefaults",
                 [] {
                   SetHeaderWord(mh::kInputUnits, 0);
                   SetHeaderWord(mh::kOutputUnits, 5);
                 },
                 [](CTarvexPipeDb& db) {
                   EXPECT_EQ(Units(db)->GetInputUnits(), CPipeUnits().GetInputUnits());
                   EXPECT_EQ(Units(db)->GetOutputUnits(), CPipeUnits().GetOutputUnits());
                 }},
        ReadCase{"NumberTextsReadAsTheirLeadingNumber",
                 [] {
                   PutHeaderText(mh::kAmbientTemperature, "  12.5xy", 9);
                   PutHeaderText(mh::kFFactor, "        ", 9);
                   PutHeaderText(mh::kGlobalIntB, " -31 7", 9);
                   PutHeaderText(mh::kGlobalIntA, "x9", 9);
                 },
                 [](CTarvexPipeDb& db) {
                   EXPECT_EQ(Globals(db)->GetAmbientTemperature(), 12.5f);
                   EXPECT_EQ(Globals(db)->GetFFactor(), 0.0f);
                   EXPECT_EQ(Globals(db)->GetGlobalIntB(), -31);
                   EXPECT_EQ(Globals(db)->GetGlobalIntA(), 0);
                 }},
        ReadCase{"AFullVersionFieldIsReadWhole", [] { std::memcpy(ModelHeader(), "ABCDEFGHIJ", 10); },
                 [](CTarvexPipeDb& db) { EXPECT_STREQ(Globals(db)->GetVersionText(), "ABCDEFGHIJ"); }},
        ReadCase{"AProjectTextWithoutTerminatorKeeps40Characters",
                 [] { std::memset(ModelHeader() + mh::kProjectText2, 'q', 41); },
                 [](CTarvexPipeDb& db) { EXPECT_EQ(Project(db)->GetText2(), std::string(40, 'q')); }}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(HeaderTranslationTest, TheSwitchesComeFromTheModelDatabase) {
  MakeStore(16);
  const fs::path path = folder_ / "switches.dbs";
  WriteModel(path);
  int16_t handle = ORBISTO_Open((folder_.Path().string() + "/").c_str(), "switches");
  int32_t one = 1, two = 2;
  ORBISTO_ModelInteger(handle, kModelWrite, "Tubrix.Report.AltStress", &one);
  ORBISTO_ModelInteger(handle, kModelWrite, "Tubrix.Analysis.ModalAnalysis", &two);
  ASSERT_EQ(ORBISTO_Close(handle), kModelOk);

  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_EQ(Globals(db)->GetAltStress(), 1);
  EXPECT_EQ(Globals(db)->GetModalAnalysis(), 0);
  EXPECT_EQ(State().modelDatabase, kNoModelDatabase);  // closed again after the open
}

TEST_F(HeaderTranslationTest, TheCompanyNameComesFromTheConfiguration) {
  MakeStore(16);
  const fs::path path = folder_ / "company.dbs";
  WriteModel(path);
  const fs::path cnf = folder_ / "Ductora.cnf";
  testing::WriteFile(cnf, "company name = Tarvex Works\n");
  CTarvexPipeDb db;
  db.SetCNFFilename(cnf.c_str());
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  EXPECT_STREQ(Globals(db)->GetCompanyName(), "Tarvex Works");
  auto* held = db.GetAllPipeObjects()->GetObjectById(kCnfId, PipeCNF);
  ASSERT_NE(held, nullptr);
  EXPECT_STREQ(static_cast<CPipeCNF*>(held)->GetCnfFileName(), cnf.c_str());
}

}  // namespace
}  // namespace tarvex::test
