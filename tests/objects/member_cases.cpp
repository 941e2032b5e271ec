/*
 * Builds objects from the step lists of a MemberCase and defines the shared copy and equality
 * tests, which run for each table that a test file instantiates. Build starts from a default
 * object and applies the steps in order, leaving out at most one; the tests compare such partial
 * objects with a fully filled one. SubTypeCopy needs cases made from CPipeExtraData classes, and
 * it relies on the full label being the last step.
 */
#include "objects/member_cases.h"

#include "store/model_state.h"
#include "tarvexpipedb/pipe_fittings.h"

std::vector<MemberStep> BaseSteps() {
  return {
      {"id", [](CPipeObject& o) { o.SetId(41); }},
      {"label", [](CPipeObject& o) { o.SetLabel("Item 41"); }},
  };
}

std::unique_ptr<CPipeObject> Build(const MemberCase& c, size_t skipped) {
  auto object = c.makeDefault();
  for (size_t i = 0; i < c.steps.size(); ++i) {
    // The remaining steps keep their order, so the full label is still composed after the other
    // members when one of those is left out.
    if (i != skipped) c.steps[i].apply(*object);
  }
  return object;
}

void MemberCopyCompare::SetUp() { tarvex::ResetState(); }

std::string CaseName(const ::testing::TestParamInfo<MemberCase>& info) { return info.param.className; }

// The inequalities in the next test mean something just because this holds: an object with a NaN
// left in it would differ from everything.
TEST_P(MemberCopyCompare, FilledObjectIsSameAsItself) {
  auto filled = Build(GetParam());
  EXPECT_TRUE(filled->IsSameAs(*filled));
}

TEST_P(MemberCopyCompare, EveryMemberTakesPartInIsSameAs) {
  const MemberCase& c = GetParam();
  auto filled = Build(c);
  for (size_t i = 0; i < c.steps.size(); ++i) {
    auto partial = Build(c, i);
    EXPECT_FALSE(partial->IsSameAs(*filled)) << "without " << c.steps[i].member;
    // The left object decides which class's comparison runs, so both directions are tried.
    EXPECT_FALSE(filled->IsSameAs(*partial)) << "without " << c.steps[i].member;
  }
}

TEST_P(MemberCopyCompare, CopyConstructorCarriesEveryMember) {
  auto filled = Build(GetParam());
  auto copy = GetParam().copyConstruct(*filled);
  EXPECT_TRUE(copy->IsSameAs(*filled));
  EXPECT_EQ(copy->GetType(), filled->GetType());
}

TEST_P(MemberCopyCompare, AssignmentCarriesEveryMember) {
  auto filled = Build(GetParam());
  auto target = GetParam().makeDefault();
  GetParam().assign(*target, *filled);
  EXPECT_TRUE(target->IsSameAs(*filled));
}

namespace {

// The reference cast throws std::bad_cast for an object that is not element data, so a wrong case
// fails at once.
CPipeExtraData& AsExtraData(CPipeObject& object) { return dynamic_cast<CPipeExtraData&>(object); }

// Every step but the last, which composes the full label.
std::unique_ptr<CPipeObject> BuildWithoutFullLabel(const MemberCase& c) { return Build(c, c.steps.size() - 1); }

}  // namespace

TEST_P(SubTypeCopy, CopiesSubclassMembersAndKeepsTheDestinationsBase) {
  const MemberCase& c = GetParam();
  auto source = Build(c);
  auto destination = c.makeDefault();
  destination->SetId(99);
  destination->SetLabel("Other");

  // The data flows from the object the method is called on into its argument.
  AsExtraData(*source).CopySubTypeData(&AsExtraData(*destination));

  // The destination never composed its full label, so the expected object leaves out that step.
  // Equality then shows that neither the id, the label nor the composed text came over from the
  // source.
  auto expected = BuildWithoutFullLabel(c);
  expected->SetId(99);
  expected->SetLabel("Other");
  EXPECT_TRUE(destination->IsSameAs(*expected));
}

TEST_P(SubTypeCopy, LeavesAnObjectOfAnotherClassAlone) {
  auto source = Build(GetParam());
  // A reducer and a cut hold the same members, yet neither copies into the other.
  CPipeReducer reducer;
  CPipeCut cut;
  reducer.SetValue(3.0f);
  cut.SetValue(3.0f);
  CPipeExtraData* other = &reducer;
  // The target must differ in class from the source. The reducer serves for all cases but its own,
  // where the cut takes over. Their value 3 differs from the 2.5 used in the fittings table, so an
  // unwanted copy would show.
  if (GetParam().className == "CPipeReducer") other = &cut;

  AsExtraData(*source).CopySubTypeData(other);

  EXPECT_EQ(reducer.GetValue(), 3.0f);
  EXPECT_EQ(cut.GetValue(), 3.0f);
}

// IsSameAs is not symmetric here: called on the plain object it compares base members alone, while
// called on the subclass object it also requires the same class.
TEST_P(SubTypeCopy, PointerConstructorTakesTheBaseMembersAlone) {
  const MemberCase& c = GetParam();
  auto source = Build(c);
  CPipeExtraData plain(&AsExtraData(*source));

  EXPECT_EQ(plain.GetType(), TarvexPipeDb::PipeExtraData);
  EXPECT_EQ(plain.GetSubType(), AsExtraData(*source).GetSubType());
  // Id, label, subtype and an empty full label: the base comparison holds
  // against the source before it composed its full label ...
  auto uncomposed = BuildWithoutFullLabel(c);
  EXPECT_TRUE(plain.IsSameAs(*uncomposed));
  // ... but the plain object is not of the source's class.
  EXPECT_FALSE(uncomposed->IsSameAs(plain));
}
