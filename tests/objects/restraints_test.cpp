// Displacements, anchors and supports.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "objects/member_cases.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace {

using TarvexPipeDb::DisplacementTable;

// Fills the table row by row with 0.5, 1.5, 2.5 and so on. Each entry gets its own number, so a
// copy that shifts or drops one differs from its source.
DisplacementTable CountingTable() {
  DisplacementTable table;
  float value = 0.5f;
  for (auto& row : table) {
    for (float& entry : row) entry = value++;
  }
  return table;
}

// The no-value marker is a NaN, which is unequal even to itself, so the check goes through
// std::isnan instead of ==. One ordinary number anywhere makes the result false.
bool AllNoValue(const DisplacementTable& table) {
  for (const auto& row : table) {
    for (float entry : row) {
      if (!std::isnan(entry)) return false;
    }
  }
  return true;
}

// Each row pairs a member name with a setter that changes that one member. The values differ from
// those of a fresh object, such as onewayCode 2 against a default of 4, so a changed object can be
// told from an untouched one. A new member needs a row here to take part in both suites below.
const MemberCase kRestraintCases[] = {
    CaseOf<CPipeDispl>("CPipeDispl",
                       {{"displacements", [](CPipeDispl& o) { o.SetDisplacements(CountingTable()); }},
                        {"location", [](CPipeDispl& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeAnchor>("CPipeAnchor",
                        {{"anchorFlag", [](CPipeAnchor& o) { o.SetAnchorFlag(1); }},
                         {"stiffness1", [](CPipeAnchor& o) { o.SetStiffness1({1.0f, 2.0f, 3.0f}); }},
                         {"stiffness2", [](CPipeAnchor& o) { o.SetStiffness2({4.0f, 5.0f, 6.0f}); }},
                         {"displacements", [](CPipeAnchor& o) { o.SetDisplacements(CountingTable()); }},
                         {"location", [](CPipeAnchor& o) { o.SetLocation("Far"); }}}),
    CaseOf<CPipeSupport>("CPipeSupport",
                         {{"stiffness", [](CPipeSupport& o) { o.SetStiffness(5.0f); }},
                          {"supportValue1", [](CPipeSupport& o) { o.SetSupportValue1(1.5f); }},
                          {"supportValue2", [](CPipeSupport& o) { o.SetSupportValue2(2.5f); }},
                          {"supportValue3", [](CPipeSupport& o) { o.SetSupportValue3(3.5f); }},
                          {"onewayCode", [](CPipeSupport& o) { o.SetOnewayCode(2); }},
                          {"limitstopCode", [](CPipeSupport& o) { o.SetLimitstopCode(3); }},
                          {"supportValue4", [](CPipeSupport& o) { o.SetSupportValue4(4.5f); }},
                          {"supportValue5", [](CPipeSupport& o) { o.SetSupportValue5(5.5f); }},
                          {"supportVector", [](CPipeSupport& o) { o.SetSupportVector({1.0f, 2.0f, 3.0f}); }},
                          {"direction", [](CPipeSupport& o) { o.SetDirection({0.0f, 0.0f, 1.0f}); }},
                          {"location", [](CPipeSupport& o) { o.SetLocation("Mid"); }},
                          {"kind", [](CPipeSupport& o) { o.SetKind(CPipeSupport::Spring); }}}),
};

// The prefix can be used twice because the suite name is also part of the full test name.
INSTANTIATE_TEST_SUITE_P(Restraints, MemberCopyCompare, ::testing::ValuesIn(kRestraintCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Restraints, SubTypeCopy, ::testing::ValuesIn(kRestraintCases), CaseName);

TEST(Restraints, Defaults) {
  CPipeDispl displ;
  EXPECT_TRUE(AllNoValue(displ.GetDisplacements()));
  EXPECT_STREQ(displ.GetLocation(), "Near");

  CPipeAnchor anchor;
  EXPECT_EQ(anchor.GetAnchorFlag(), 0);
  EXPECT_EQ(anchor.GetStiffness1(), (std::array<float, 3>{1.0e10f, 1.0e10f, 1.0e10f}));
  EXPECT_EQ(anchor.GetStiffness2(), (std::array<float, 3>{1.0e10f, 1.0e10f, 1.0e10f}));
  EXPECT_TRUE(AllNoValue(anchor.GetDisplacements()));
  EXPECT_STREQ(anchor.GetLocation(), "Near");

  CPipeSupport support;
  EXPECT_EQ(support.GetStiffness(), 1.0e10f);
  EXPECT_EQ(support.GetSupportValue1(), 0.0f);
  EXPECT_EQ(support.GetSupportValue2(), 0.0f);
  EXPECT_EQ(support.GetSupportValue3(), 0.0f);
  // Both codes start at 4, so an object that was merely zero-filled would fail here.
  EXPECT_EQ(support.GetOnewayCode(), 4);
  EXPECT_EQ(support.GetLimitstopCode(), 4);
  EXPECT_EQ(support.GetSupportValue4(), 0.0f);
  EXPECT_EQ(support.GetSupportValue5(), 0.0f);
  EXPECT_EQ(support.GetSupportVector(), (std::array<float, 3>{}));
  EXPECT_EQ(support.GetDirection(), (std::array<float, 3>{}));
  EXPECT_STREQ(support.GetLocation(), "Near");
  // Kind 0 lies outside the range 1 to 12 that has labels, so a fresh support has an empty full
  // label, as SupportKinds checks.
  EXPECT_EQ(support.GetKind(), 0);
}

TEST(Restraints, LocationKeepsFifteenCharacters) {
  CPipeSupport support;
  // Nineteen letters go in and the first fifteen, A to O, come back; the rest is dropped without
  // an error.
  support.SetLocation("ABCDEFGHIJKLMNOPQRS");
  EXPECT_STREQ(support.GetLocation(), "ABCDEFGHIJKLMNO");
}

struct KindName {
  int32_t kind;
  const char* fullLabel;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of KindName. Without it a failing case would be printed as raw bytes.
void PrintTo(const KindName& k, std::ostream* os) { *os << "kind " << k.kind; }

class SupportKinds : public ::testing::TestWithParam<KindName> {};

TEST_P(SupportKinds, FullLabelNamesTheKind) {
  CPipeSupport support;
  support.SetKind(GetParam().kind);
  EXPECT_STREQ(support.GetFullLabel(), GetParam().fullLabel);
}

// Kinds 1 to 12 each have a label. The values 0, 13 and -1 sit just outside that range and must
// give an empty string, not a null pointer, since EXPECT_STREQ tells the two apart.
INSTANTIATE_TEST_SUITE_P(AllKinds, SupportKinds,
                         ::testing::Values(KindName{1, "Support-Rigid"}, KindName{2, "Support-Snubber"},
                                           KindName{3, "Support-Spring"}, KindName{4, "Support-Constant"},
                                           KindName{5, "Support-Undesigned"}, KindName{6, "Support-Guide"},
                                           KindName{7, "Support-Linestop"}, KindName{8, "Support-Rotational"},
                                           KindName{9, "Support-Inclined"}, KindName{10, "Support-Oneway"},
                                           KindName{11, "Support-Limitstop"},
                                           KindName{12, "Support-Displacement"}, KindName{0, ""},
                                           KindName{13, ""}, KindName{-1, ""}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out: -1 becomes "KindMinus1" and 13 becomes
                           // "Kind13". The names must also stay unique within the suite.
                           const int32_t kind = info.param.kind;
                           return (kind < 0 ? "KindMinus" : "Kind") + std::to_string(kind < 0 ? -kind : kind);
                         });

// A support compares its single numbers by value and its vectors byte by byte.
TEST(SupportSameAs, SingleNumbersByValueVectorsByBytes) {
  CPipeSupport positive;
  CPipeSupport negative;
  // -0.0f equals 0.0f as a number although its sign bit differs, so a comparison by value still
  // finds the two supports the same.
  negative.SetSupportValue1(-0.0f);
  EXPECT_TRUE(positive.IsSameAs(negative));

  // Starting again from a fresh object takes back the -0.0f above, which leaves the vector as the
  // only difference.
  negative = CPipeSupport();
  negative.SetSupportVector({-0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(positive.IsSameAs(negative));

  CPipeSupport unset;
  // A NaN inside a vector has the same bytes on both sides, so the object still matches itself.
  unset.SetDirection({std::nanf(""), 0.0f, 0.0f});
  EXPECT_TRUE(unset.IsSameAs(unset));
  // The same NaN in a single number is compared by value and equals nothing, so this object does
  // not even match itself.
  unset.SetStiffness(std::nanf(""));
  EXPECT_FALSE(unset.IsSameAs(unset));
}

TEST(DisplSameAs, TableComparesByBytes) {
  CPipeDispl left;
  CPipeDispl right;
  ASSERT_TRUE(left.IsSameAs(right));  // all no-value markers, bit for bit
  // Both sides are given this one table and differ only in entry [2][1], so the sign bit of that
  // zero alone decides the result.
  DisplacementTable table = right.GetDisplacements();
  table[2][1] = 0.0f;
  left.SetDisplacements(table);
  table[2][1] = -0.0f;
  right.SetDisplacements(table);
  EXPECT_FALSE(left.IsSameAs(right));
}

}  // namespace
