// The singleton settings of the dynamic load cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "objects/member_cases.h"
#include "store/header_layout.h"
#include "store/model_state.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"

namespace {

using namespace TarvexPipeDb;

std::array<float, CPipeWind::kProfileSize> Profile(float start) {
  std::array<float, CPipeWind::kProfileSize> profile{};
  for (float& value : profile) value = start++;
  return profile;
}

const MemberCase kSettingsCases[] = {
    CaseOf<CPipeHarmonicUser>(
        "CPipeHarmonicUser",
        {{"harmonicReal1", [](CPipeHarmonicUser& o) { o.SetHarmonicReal1(1.5f); }},
         {"harmonicInteger", [](CPipeHarmonicUser& o) { o.SetHarmonicInteger(3); }},
         {"harmonicReal2", [](CPipeHarmonicUser& o) { o.SetHarmonicReal2(2.5f); }},
         {"realTable1", [](CPipeHarmonicUser& o) { o.SetRealTable1({1, 2, 3, 4, 5, 6, 7, 8}); }},
         {"realTable2", [](CPipeHarmonicUser& o) { o.SetRealTable2({8, 7, 6, 5, 4, 3, 2, 1}); }},
         {"integerTable1", [](CPipeHarmonicUser& o) { o.SetIntegerTable1({1, 2, 3, 4, 5, 6, 7, 8}); }},
         {"integerTable2", [](CPipeHarmonicUser& o) { o.SetIntegerTable2({8, 7, 6, 5, 4, 3, 2, 1}); }}}),
    CaseOf<CPipeSeismic>("CPipeSeismic", {{"seismicA", [](CPipeSeismic& o) { o.SetSeismicA({1, 2, 3}); }},
                                          {"seismicB", [](CPipeSeismic& o) { o.SetSeismicB({4, 5, 6}); }},
                                          {"seismicC", [](CPipeSeismic& o) { o.SetSeismicC({7, 8, 9}); }}}),
    CaseOf<CPipeWind>("CPipeWind", {{"windOption", [](CPipeWind& o) { o.SetWindOption(2); }},
                                    {"windA", [](CPipeWind& o) { o.SetWindA({1, 2, 3}); }},
                                    {"windB", [](CPipeWind& o) { o.SetWindB({4, 5, 6}); }},
                                    {"windC", [](CPipeWind& o) { o.SetWindC({7, 8, 9}); }},
                                    {"profileFirst", [](CPipeWind& o) { o.SetProfileFirst(Profile(1)); }},
                                    {"profileSecond", [](CPipeWind& o) { o.SetProfileSecond(Profile(200)); }}}),
    CaseOf<CPipeResponse>("CPipeResponse",
                          {{"responseA", [](CPipeResponse& o) { o.SetResponseA({1, 2, 3}); }},
                           {"responseB", [](CPipeResponse& o) { o.SetResponseB({4, 5, 6}); }},
                           {"responseC", [](CPipeResponse& o) { o.SetResponseC({7, 8, 9}); }},
                           {"spectrumRefs", [](CPipeResponse& o) { o.SetSpectrumRefs({-2, 3, 0}); }},
                           {"responseValue", [](CPipeResponse& o) { o.SetResponseValue(0.5f); }},
                           {"combinationOption1", [](CPipeResponse& o) { o.SetCombinationOption1(9); }},
                           {"combinationOption2", [](CPipeResponse& o) { o.SetCombinationOption2(8); }},
                           {"combinationOption3", [](CPipeResponse& o) { o.SetCombinationOption3(7); }}}),
    CaseOf<CPipeHistoryLoad>("CPipeHistoryLoad",
                             {{"historyInt1", [](CPipeHistoryLoad& o) { o.SetHistoryInt1(1); }},
                              {"historyInt2", [](CPipeHistoryLoad& o) { o.SetHistoryInt2(2); }},
                              {"historyInt3", [](CPipeHistoryLoad& o) { o.SetHistoryInt3(3); }},
                              {"historyReal1", [](CPipeHistoryLoad& o) { o.SetHistoryReal1(1.5f); }},
                              {"historyReal2", [](CPipeHistoryLoad& o) { o.SetHistoryReal2(2.5f); }},
                              {"historyFactors", [](CPipeHistoryLoad& o) { o.SetHistoryFactors({1, 2, 3}); }},
                              {"historyNames[0]", [](CPipeHistoryLoad& o) { o.SetHistoryName(0, "TH1"); }},
                              {"historyNames[1]", [](CPipeHistoryLoad& o) { o.SetHistoryName(1, "TH2"); }},
                              {"historyNames[2]", [](CPipeHistoryLoad& o) { o.SetHistoryName(2, "TH3"); }}}),
    CaseOf<CPipePitch>("CPipePitch", {{"pitchValues", [](CPipePitch& o) { o.SetPitchValues({1, 2, 3, 4, 5, 6, 7, 8}); }},
                                      {"pitchFirst", [](CPipePitch& o) { o.SetPitchFirst({1, 2, 3, 4}); }},
                                      {"pitchSecond", [](CPipePitch& o) { o.SetPitchSecond({5, 6, 7, 8}); }},
                                      {"pitchFlag1", [](CPipePitch& o) { o.SetPitchFlag1(false); }},
                                      {"pitchFlag2", [](CPipePitch& o) { o.SetPitchFlag2(false); }}}),
};

INSTANTIATE_TEST_SUITE_P(DynamicSettings, MemberCopyCompare, ::testing::ValuesIn(kSettingsCases), CaseName);

template <size_t N>
bool AllNoValue(const std::array<float, N>& values) {
  for (float value : values) {
    if (!std::isnan(value)) return false;
  }
  return true;
}

class DynamicSettings : public ::testing::Test {
 protected:
  void SetUp() override { tarvex::ResetState(); }
  void TearDown() override { tarvex::ResetState(); }
};

TEST_F(DynamicSettings, EachClassHasItsTypeAndStartsWithoutIdOrLabel) {
  const CPipeObject* objects[] = {new CPipeHarmonicUser, new CPipeSeismic,     new CPipeWind,
                                  new CPipeResponse,     new CPipeHistoryLoad, new CPipePitch};
  const TarvexPipeTypes types[] = {PipeHarmonicUser, PipeSeismic, PipeWind, PipeResponse, PipeHistoryLoad, PipePitch};
  for (size_t i = 0; i < std::size(objects); ++i) {
    EXPECT_EQ(objects[i]->GetType(), types[i]);
    EXPECT_EQ(objects[i]->GetId(), 0);
    EXPECT_STREQ(objects[i]->GetLabel(), "");
    delete objects[i];
  }
}

TEST_F(DynamicSettings, HarmonicSeismicAndWindStartAtZeroAndEqualThemselves) {
  CPipeHarmonicUser harmonic;
  EXPECT_EQ(harmonic.GetHarmonicReal1(), 0.0f);
  EXPECT_EQ(harmonic.GetHarmonicInteger(), 0);
  EXPECT_EQ(harmonic.GetHarmonicReal2(), 0.0f);
  EXPECT_EQ(harmonic.GetRealTable1(), (std::array<float, 8>{}));
  EXPECT_EQ(harmonic.GetRealTable2(), (std::array<float, 8>{}));
  EXPECT_EQ(harmonic.GetIntegerTable1(), (std::array<int32_t, 8>{}));
  EXPECT_EQ(harmonic.GetIntegerTable2(), (std::array<int32_t, 8>{}));
  EXPECT_TRUE(harmonic.IsSameAs(harmonic));

  CPipeSeismic seismic;
  EXPECT_EQ(seismic.GetSeismicA(), (std::array<float, 3>{}));
  EXPECT_EQ(seismic.GetSeismicB(), (std::array<float, 3>{}));
  EXPECT_EQ(seismic.GetSeismicC(), (std::array<float, 3>{}));
  EXPECT_TRUE(seismic.IsSameAs(seismic));

  CPipeWind wind;
  EXPECT_EQ(wind.GetWindOption(), 0);
  EXPECT_EQ(wind.GetWindA(), (std::array<float, 3>{}));
  EXPECT_EQ(wind.GetWindB(), (std::array<float, 3>{}));
  EXPECT_EQ(wind.GetWindC(), (std::array<float, 3>{}));
  EXPECT_EQ(wind.GetProfileFirst(), (std::array<float, CPipeWind::kProfileSize>{}));
  EXPECT_EQ(wind.GetProfileSecond(), (std::array<float, CPipeWind::kProfileSize>{}));
  EXPECT_TRUE(wind.IsSameAs(wind));
}

TEST_F(DynamicSettings, ResponseTakesItsCombinationOptionsFromTheModelHeader) {
  auto& header = tarvex::State().header.modelHeader;
  header[tarvex::model_header::kAnalysisByte850] = 5;
  header[tarvex::model_header::kAnalysisByte851] = 0xFE;  // -2 as a signed byte
  header[tarvex::model_header::kAnalysisByte936] = 7;

  CPipeResponse response;
  EXPECT_EQ(response.GetCombinationOption1(), 5);
  EXPECT_EQ(response.GetCombinationOption2(), -2);
  EXPECT_EQ(response.GetCombinationOption3(), 7);

  header[tarvex::model_header::kAnalysisByte850] = 1;
  EXPECT_EQ(response.GetCombinationOption1(), 5) << "read once, at construction";
  EXPECT_EQ(CPipeResponse().GetCombinationOption1(), 1);
}

TEST_F(DynamicSettings, ResponseCasesStartUnsetAndCompareByBytes) {
  CPipeResponse response;
  EXPECT_TRUE(AllNoValue(response.GetResponseA()));
  EXPECT_TRUE(AllNoValue(response.GetResponseB()));
  EXPECT_TRUE(AllNoValue(response.GetResponseC()));
  EXPECT_EQ(response.GetSpectrumRefs(), (std::array<int32_t, 3>{}));
  EXPECT_TRUE(std::isnan(response.GetResponseValue()));
  // The single further value is compared by value, the case arrays by bytes.
  EXPECT_FALSE(response.IsSameAs(response));
  response.SetResponseValue(0.0f);
  EXPECT_TRUE(response.IsSameAs(response));
}

TEST_F(DynamicSettings, HistoryLoadStartsWithoutValues) {
  CPipeHistoryLoad history;
  EXPECT_EQ(history.GetHistoryInt1(), 2147483647);
  EXPECT_EQ(history.GetHistoryInt2(), CPipeHistoryLoad::kNoIntegerValue);
  EXPECT_EQ(history.GetHistoryInt3(), CPipeHistoryLoad::kNoIntegerValue);
  EXPECT_TRUE(std::isnan(history.GetHistoryReal1()));
  EXPECT_TRUE(std::isnan(history.GetHistoryReal2()));
  EXPECT_TRUE(AllNoValue(history.GetHistoryFactors()));
  for (int i = 0; i < CPipeHistoryLoad::kHistoryNameCount; ++i) EXPECT_STREQ(history.GetHistoryName(i), "");

  EXPECT_FALSE(history.IsSameAs(history));
  history.SetHistoryReal1(0.0f);
  EXPECT_FALSE(history.IsSameAs(history));
  history.SetHistoryReal2(0.0f);
  EXPECT_TRUE(history.IsSameAs(history)) << "the unset factors compare by bytes";
}

TEST_F(DynamicSettings, HistoryNamesHoldEightCharacters) {
  CPipeHistoryLoad history;
  history.SetHistoryName(1, "FUNCTION12");
  history.SetHistoryName(3, "IGNORED");
  EXPECT_STREQ(history.GetHistoryName(1), "FUNCTION");
  EXPECT_STREQ(history.GetHistoryName(3), "");
}

TEST_F(DynamicSettings, PitchValuesCompareOneByOneByValue) {
  CPipePitch pitch;
  EXPECT_TRUE(AllNoValue(pitch.GetPitchValues()));
  EXPECT_TRUE(AllNoValue(pitch.GetPitchFirst()));
  EXPECT_TRUE(AllNoValue(pitch.GetPitchSecond()));
  EXPECT_TRUE(pitch.IsPitchFlag1());
  EXPECT_TRUE(pitch.IsPitchFlag2());

  EXPECT_FALSE(pitch.IsSameAs(pitch));
  pitch.SetPitchValues({0, 0, 0, 0, 0, 0, 0, std::nanf("")});
  EXPECT_FALSE(pitch.IsSameAs(pitch));
  pitch.SetPitchValues({0, 0, 0, 0, 0, 0, 0, -0.0f});
  CPipePitch positive(pitch);
  positive.SetPitchValues({});
  EXPECT_TRUE(pitch.IsSameAs(positive)) << "the unset case values compare by bytes, 0 and -0 by value";
  positive.SetPitchFirst({-0.0f, std::nanf(""), std::nanf(""), std::nanf("")});
  EXPECT_FALSE(pitch.IsSameAs(positive));
}

}  // namespace
