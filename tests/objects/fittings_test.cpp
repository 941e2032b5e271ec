// Reducers, cuts, tees, flanges, bellows, ball-and-slip joints, valves and
// stress intensification factors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "objects/member_cases.h"
#include "tarvexpipedb/pipe_fittings.h"

namespace {

// Every step must set a value other than the default, such as teeCode -1 against 1, or leaving
// that step out would make no difference and EveryMemberTakesPartInIsSameAs would fail. The steps
// together must also replace every NaN default, as the SIF factors do for the third one, or the
// filled object would not equal itself. An array is set in one step, so its elements are not
// checked singly.
const MemberCase kFittingCases[] = {
    CaseOf<CPipeReducer>("CPipeReducer", {{"value", [](CPipeReducer& o) { o.SetValue(2.5f); }}}),
    CaseOf<CPipeCut>("CPipeCut", {{"value", [](CPipeCut& o) { o.SetValue(2.5f); }}}),
    CaseOf<CPipeTee>("CPipeTee", {{"teeCode", [](CPipeTee& o) { o.SetTeeCode(-1); }},
                                  {"factors", [](CPipeTee& o) { o.SetFactors({1.5f, 2.0f}); }},
                                  {"values", [](CPipeTee& o) { o.SetValues({0.25f, 4.0f}); }}}),
    CaseOf<CPipeFlange>("CPipeFlange", {{"flangeCode", [](CPipeFlange& o) { o.SetFlangeCode(3); }},
                                        {"value1", [](CPipeFlange& o) { o.SetValue1(1.0f); }},
                                        {"value2", [](CPipeFlange& o) { o.SetValue2(2.0f); }},
                                        {"value3", [](CPipeFlange& o) { o.SetValue3(0.1f); }},
                                        {"location", [](CPipeFlange& o) { o.SetLocation("Far"); }},
                                        {"standard", [](CPipeFlange& o) { o.SetStandard("ANSI"); }}}),
    CaseOf<CPipeBellows>("CPipeBellows",
                         {{"value1", [](CPipeBellows& o) { o.SetValue1(1.5f); }},
                          {"value2", [](CPipeBellows& o) { o.SetValue2(2.5f); }},
                          {"stiffness", [](CPipeBellows& o) { o.SetStiffness({1, 2, 3, 4, 5, 6}); }}}),
    CaseOf<CPipeBallandSlipJoint>("CPipeBallandSlipJoint",
                                  {{"value", [](CPipeBallandSlipJoint& o) { o.SetValue(1.5f); }},
                                   {"location", [](CPipeBallandSlipJoint& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeValve>("CPipeValve", {{"value1", [](CPipeValve& o) { o.SetValue1(1.0f); }},
                                      {"value2", [](CPipeValve& o) { o.SetValue2(2.0f); }},
                                      {"value3", [](CPipeValve& o) { o.SetValue3(3.0f); }},
                                      {"standard", [](CPipeValve& o) { o.SetStandard("DIN"); }}}),
    CaseOf<CPipeSIF>("CPipeSIF", {{"factors", [](CPipeSIF& o) { o.SetFactors({2, 3, 4, 5, 6}); }}}),
};

INSTANTIATE_TEST_SUITE_P(Fittings, MemberCopyCompare, ::testing::ValuesIn(kFittingCases), CaseName);
// SubTypeCopy derives from MemberCopyCompare but does not inherit its TEST_P bodies, so the same
// table has to be instantiated for both suites.
INSTANTIATE_TEST_SUITE_P(Fittings, SubTypeCopy, ::testing::ValuesIn(kFittingCases), CaseName);

TEST(Fittings, Defaults) {
  EXPECT_EQ(CPipeReducer().GetValue(), 0.0f);
  EXPECT_EQ(CPipeCut().GetValue(), 0.0f);

  CPipeTee tee;
  EXPECT_EQ(tee.GetTeeCode(), 1);
  // The extra parentheses keep the commas in the template arguments and the braces from being read
  // as separators between macro arguments.
  EXPECT_EQ(tee.GetFactors(), (std::array<float, 2>{1.0f, 1.0f}));
  EXPECT_EQ(tee.GetValues(), (std::array<float, 2>{0.0f, 0.0f}));

  CPipeFlange flange;
  EXPECT_EQ(flange.GetFlangeCode(), 1);
  // Unset values need std::isnan, because EXPECT_EQ fails for NaN even against NaN.
  EXPECT_TRUE(std::isnan(flange.GetValue1()));
  EXPECT_TRUE(std::isnan(flange.GetValue2()));
  EXPECT_EQ(flange.GetValue3(), 0.0f);
  EXPECT_STREQ(flange.GetLocation(), "Near");
  EXPECT_STREQ(flange.GetStandard(), "");

  CPipeBellows bellows;
  EXPECT_TRUE(std::isnan(bellows.GetValue1()));
  EXPECT_TRUE(std::isnan(bellows.GetValue2()));
  for (float stiffness : bellows.GetStiffness()) EXPECT_EQ(stiffness, 1.0e10f);

  CPipeBallandSlipJoint joint;
  EXPECT_TRUE(std::isnan(joint.GetValue()));
  EXPECT_STREQ(joint.GetLocation(), "Near");

  CPipeValve valve;
  EXPECT_TRUE(std::isnan(valve.GetValue1()));
  EXPECT_TRUE(std::isnan(valve.GetValue2()));
  EXPECT_TRUE(std::isnan(valve.GetValue3()));
  EXPECT_STREQ(valve.GetStandard(), "");

  // The array is copied into a local because the CPipeSIF temporary is destroyed at the end of
  // this statement.
  const std::array<float, 5> factors = CPipeSIF().GetFactors();
  EXPECT_EQ(factors[0], 1.0f);
  EXPECT_EQ(factors[1], 1.0f);
  // This one unset factor among five is enough to make a default CPipeSIF differ from itself.
  EXPECT_TRUE(std::isnan(factors[2]));
  EXPECT_EQ(factors[3], 1.0f);
  EXPECT_EQ(factors[4], 1.0f);
}

// The bellows compares its stiffnesses one by one by value, so an unset
// stiffness makes it unequal to itself; the anchor's byte comparison of its
// stiffnesses would not.
TEST(FittingsSameAs, BellowsStiffnessesCompareByValue) {
  CPipeBellows bellows;
  // Both values default to NaN and would make the comparison false by themselves. Setting them
  // leaves the stiffnesses as the one thing that can change the result.
  bellows.SetValue1(1.0f);
  bellows.SetValue2(1.0f);
  ASSERT_TRUE(bellows.IsSameAs(bellows));
  bellows.SetStiffness({1, 1, 1, std::nanf(""), 1, 1});
  EXPECT_FALSE(bellows.IsSameAs(bellows));

  // Both copies take over the NaN stiffness from above, but SetStiffness replaces all six values,
  // so none remains. The first stiffness is then 0.0 on one side and -0.0 on the other: equal as
  // values, though their sign bits differ.
  CPipeBellows positive(bellows), negative(bellows);
  positive.SetStiffness({0, 1, 1, 1, 1, 1});
  negative.SetStiffness({-0.0f, 1, 1, 1, 1, 1});
  EXPECT_TRUE(positive.IsSameAs(negative));
}

TEST(FittingsSameAs, SifWithAllFactorsGivenIsSameAsItself) {
  CPipeSIF sif;
  ASSERT_FALSE(sif.IsSameAs(sif));
  // The other four factors already default to 1, so the step from unequal to equal comes from
  // replacing the NaN at index 2.
  sif.SetFactors({1, 1, 1, 1, 1});
  EXPECT_TRUE(sif.IsSameAs(sif));
}

// The valve compares all 16 bytes of its standard; a shorter text set over
// a longer one leaves nothing behind its terminator to differ.
TEST(FittingsSameAs, ValveStandardSetOverALongerOneMatchesAFreshOne) {
  CPipeValve reused;
  reused.SetValue1(1.0f);
  reused.SetValue2(1.0f);
  reused.SetValue3(1.0f);
  // The copy is taken before any standard is set, so fresh has not held the longer text. The three
  // values are set beforehand because a NaN in any of them would make every comparison below
  // false.
  CPipeValve fresh(reused);
  reused.SetStandard("Non-Standard");
  // "DIN" and its terminator cover bytes 0 to 3. If the setter left the rest alone, "Standard"
  // from the earlier text would remain in bytes 4 to 11 and the byte comparison would fail.
  reused.SetStandard("DIN");
  fresh.SetStandard("DIN");
  EXPECT_TRUE(reused.IsSameAs(fresh));
  // A counter-check: one more character, at index 3, must be enough to make the two differ.
  fresh.SetStandard("DIN2");
  EXPECT_FALSE(reused.IsSameAs(fresh));
}

TEST(Fittings, StandardKeepsFifteenCharacters) {
  CPipeFlange flange;
  // The text has 20 characters; the first 15 are kept and "s 150" is dropped without an error.
  flange.SetStandard("ASME B16.5 Class 150");
  EXPECT_STREQ(flange.GetStandard(), "ASME B16.5 Clas");
}

}  // namespace
