// Masses, weights, forces and the spectrum, harmonic and history excitations.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "objects/member_cases.h"
#include "tarvexpipedb/pipe_element_loads.h"

namespace {

const MemberCase kElementLoadCases[] = {
    CaseOf<CPipeMass>("CPipeMass", {{"mass", [](CPipeMass& o) { o.SetMass(2.5f); }},
                                    {"location", [](CPipeMass& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeWeight>("CPipeWeight", {{"weight", [](CPipeWeight& o) { o.SetWeight(2.5f); }},
                                        {"location", [](CPipeWeight& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeForce>("CPipeForce", {{"components", [](CPipeForce& o) { o.SetComponents({1, 2, 3, 4, 5, 6}); }},
                                      {"location", [](CPipeForce& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeSpectrum>("CPipeSpectrum",
                          {{"location", [](CPipeSpectrum& o) { o.SetLocation("Far"); }},
                           {"spectrumNames[0]", [](CPipeSpectrum& o) { o.SetSpectrumName(0, "EQX"); }},
                           {"spectrumNames[1]", [](CPipeSpectrum& o) { o.SetSpectrumName(1, "EQY"); }},
                           {"spectrumNames[2]", [](CPipeSpectrum& o) { o.SetSpectrumName(2, "EQZ"); }}}),
    CaseOf<CPipeHarmonic>("CPipeHarmonic",
                          {{"location", [](CPipeHarmonic& o) { o.SetLocation("Far"); }},
                           {"displacementFlag", [](CPipeHarmonic& o) { o.SetDisplacementFlag(1); }},
                           {"axis", [](CPipeHarmonic& o) { o.SetAxis(CPipeHarmonic::AxisZ); }},
                           {"amplitudes", [](CPipeHarmonic& o) { o.SetAmplitudes({1, 2, 3, 4, 5, 6, 7, 8}); }},
                           {"values", [](CPipeHarmonic& o) { o.SetValues({8, 7, 6, 5, 4, 3, 2, 1}); }}}),
    CaseOf<CPipeHistory>("CPipeHistory", {{"value", [](CPipeHistory& o) { o.SetValue(1.5f); }},
                                          {"location", [](CPipeHistory& o) { o.SetLocation("Far"); }},
                                          {"historyName", [](CPipeHistory& o) { o.SetHistoryName("HIST1"); }},
                                          {"directionCode", [](CPipeHistory& o) { o.SetDirectionCode("RY"); }}}),
};

INSTANTIATE_TEST_SUITE_P(ElementLoads, MemberCopyCompare, ::testing::ValuesIn(kElementLoadCases), CaseName);
INSTANTIATE_TEST_SUITE_P(ElementLoads, SubTypeCopy, ::testing::ValuesIn(kElementLoadCases), CaseName);

TEST(ElementLoads, Defaults) {
  CPipeMass mass;
  EXPECT_EQ(mass.GetMass(), 0.0f);
  EXPECT_STREQ(mass.GetLocation(), "Near");
  CPipeWeight weight;
  EXPECT_EQ(weight.GetWeight(), 0.0f);
  EXPECT_STREQ(weight.GetLocation(), "Near");
  CPipeForce force;
  EXPECT_EQ(force.GetComponents(), (std::array<float, 6>{}));
  EXPECT_STREQ(force.GetLocation(), "Near");

  CPipeSpectrum spectrum;
  EXPECT_STREQ(spectrum.GetLocation(), "Near");
  for (int i = 0; i < CPipeSpectrum::kSpectrumNameCount; ++i) EXPECT_STREQ(spectrum.GetSpectrumName(i), "");

  CPipeHarmonic harmonic;
  EXPECT_STREQ(harmonic.GetLocation(), "Near");
  EXPECT_EQ(harmonic.GetDisplacementFlag(), 0);
  EXPECT_EQ(harmonic.GetAxis(), CPipeHarmonic::AxisX);
  EXPECT_EQ(harmonic.GetAmplitudes(), (std::array<float, 8>{}));
  EXPECT_EQ(harmonic.GetValues(), (std::array<float, 8>{}));

  CPipeHistory history;
  EXPECT_TRUE(std::isnan(history.GetValue()));
  EXPECT_STREQ(history.GetLocation(), "Near");
  EXPECT_STREQ(history.GetHistoryName(), "");
  EXPECT_STREQ(history.GetDirectionCode(), "TX");
}

TEST(ElementLoads, TextsAreCutToTheirFields) {
  CPipeMass mass;
  mass.SetLocation("Midpoint");
  EXPECT_STREQ(mass.GetLocation(), "Midpoin");
  CPipeHistory history;
  history.SetDirectionCode("ROTATION");
  EXPECT_STREQ(history.GetDirectionCode(), "ROTATIO");
  history.SetHistoryName("A very long function");
  EXPECT_STREQ(history.GetHistoryName(), "A very long fun");
}

TEST(ElementLoads, SpectrumNameOutsideTheThreeReadsEmptyAndSetsNothing) {
  CPipeSpectrum spectrum;
  CPipeSpectrum untouched;
  spectrum.SetSpectrumName(3, "EQ");
  spectrum.SetSpectrumName(-1, "EQ");
  EXPECT_STREQ(spectrum.GetSpectrumName(3), "");
  EXPECT_STREQ(spectrum.GetSpectrumName(-1), "");
  EXPECT_TRUE(spectrum.IsSameAs(untouched));
}

// The force compares its components by value, the harmonic its arrays byte
// by byte: 0.0 and -0.0 are the same force but not the same harmonic, and a
// harmonic full of no-value markers is the same as itself.
TEST(ElementLoadsSameAs, ForceByValueHarmonicByBytes) {
  CPipeForce positiveForce, negativeForce;
  negativeForce.SetComponents({-0.0f, 0, 0, 0, 0, 0});
  EXPECT_TRUE(positiveForce.IsSameAs(negativeForce));

  CPipeHarmonic positiveHarmonic, negativeHarmonic;
  negativeHarmonic.SetAmplitudes({-0.0f, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(positiveHarmonic.IsSameAs(negativeHarmonic));

  std::array<float, 8> unset;
  unset.fill(std::nanf(""));
  positiveHarmonic.SetValues(unset);
  EXPECT_TRUE(positiveHarmonic.IsSameAs(positiveHarmonic));
  positiveForce.SetComponents({std::nanf(""), 0, 0, 0, 0, 0});
  EXPECT_FALSE(positiveForce.IsSameAs(positiveForce));
}

// The weight compares all 8 bytes of its location; a shorter text set over
// a longer one leaves nothing behind its terminator to differ.
TEST(ElementLoadsSameAs, WeightLocationSetOverALongerOneMatchesAFreshOne) {
  CPipeWeight reused, fresh;
  reused.SetLocation("Nearby");
  reused.SetLocation("Near");
  EXPECT_TRUE(reused.IsSameAs(fresh));
}

}  // namespace
