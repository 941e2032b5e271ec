// Element data made on request: the class of each subtype, the copy of the
// most recent item of the same kind, labels and ids.
#include <gtest/gtest.h>

#include "tarvexpipedb/no_value.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "support/case_names.h"

namespace {
using namespace TarvexPipeDb;

template <class T>
bool IsA(const CPipeObject* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

CPipeExtraData* Create(CObjectInventory& inventory, TarvexPipeTypes subtype, int32_t id = 77) {
  return static_cast<CPipeExtraData*>(inventory.CreateNewObject(PipeExtraData, id, subtype));
}

struct SubTypeCase {
  TarvexPipeTypes subtype;
  bool (*isExpectedClass)(const CPipeObject*);
};

void PrintTo(const SubTypeCase& c, std::ostream* os) { *os << "subtype " << c.subtype; }

class CreateExtraData : public testing::TestWithParam<SubTypeCase> {};

TEST_P(CreateExtraData, MakesTheClassOfTheSubtype) {
  CObjectInventory inventory;
  // Harmonic excitations need the harmonic settings; the others ignore them.
  ASSERT_NE(inventory.CreateNewObject(PipeHarmonicUser, kHarmonicUserId, PipeHarmonic), nullptr);
  CPipeExtraData* made = Create(inventory, GetParam().subtype);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(GetParam().isExpectedClass(made));
  EXPECT_EQ(made->GetType(), PipeExtraData);
  EXPECT_EQ(made->GetSubType(), GetParam().subtype);
  EXPECT_EQ(made->GetId(), 1);
  EXPECT_STREQ(made->GetLabel(), "1");
  EXPECT_EQ(inventory.GetObjectById(1, PipeExtraData), made);
  EXPECT_EQ(inventory.GetCountBySubType(GetParam().subtype), 1);
  EXPECT_EQ(inventory.GetCountByType(PipeHarmonicUser), 1);  // the general set has only the settings
}

INSTANTIATE_TEST_SUITE_P(
    Table, CreateExtraData,
    testing::Values(SubTypeCase{PipeReducer, IsA<CPipeReducer>}, SubTypeCase{PipeAnchor, IsA<CPipeAnchor>},
                    SubTypeCase{PipeDispl, IsA<CPipeDispl>}, SubTypeCase{PipeSupport, IsA<CPipeSupport>},
                    SubTypeCase{PipeTee, IsA<CPipeTee>}, SubTypeCase{PipeMass, IsA<CPipeMass>},
                    SubTypeCase{PipeWeight, IsA<CPipeWeight>}, SubTypeCase{PipeForce, IsA<CPipeForce>},
                    SubTypeCase{PipeSpectrum, IsA<CPipeSpectrum>}, SubTypeCase{PipeHarmonic, IsA<CPipeHarmonic>},
                    SubTypeCase{PipeHistory, IsA<CPipeHistory>}, SubTypeCase{PipeFlange, IsA<CPipeFlange>},
                    SubTypeCase{PipeBellows, IsA<CPipeBellows>}, SubTypeCase{PipeCut, IsA<CPipeCut>},
                    SubTypeCase{PipeValve, IsA<CPipeValve>}, SubTypeCase{PipeSIF, IsA<CPipeSIF>},
                    SubTypeCase{PipeBallandSlipJoint, IsA<CPipeBallandSlipJoint>}), tarvex::testing::ReadableCaseName());

TEST(CreateExtraDataRefuses, SubtypesThatNameNoClass) {
  CObjectInventory inventory;
  for (int subtype : {0, 6, 12, 29, 32, 33, 39, 41}) {
    EXPECT_EQ(Create(inventory, static_cast<TarvexPipeTypes>(subtype)), nullptr) << subtype;
  }
  EXPECT_EQ(inventory.GetCountByType(PipeExtraData), 0);
}

TEST(CreateExtraDataRefuses, AHarmonicExcitationWithoutHarmonicSettings) {
  CObjectInventory inventory;
  inventory.CreateNewObject(PipeSeismic, kSeismicId, PipeHarmonic);  // other settings do not count
  EXPECT_EQ(Create(inventory, PipeHarmonic), nullptr);
  EXPECT_EQ(inventory.GetCountByType(PipeExtraData), 0);
  inventory.CreateNewObject(PipeHarmonicUser, kHarmonicUserId, PipeHarmonic);
  EXPECT_NE(Create(inventory, PipeHarmonic), nullptr);
}

TEST(CreateExtraData, CopiesTheMostRecentItemOfItsKind) {
  // Three items, of which one is a support (label 1, id 2).
  CObjectInventory inventory;
  Create(inventory, PipeAnchor);
  auto* support = static_cast<CPipeSupport*>(Create(inventory, PipeSupport));
  Create(inventory, PipeForce);
  ASSERT_EQ(support->GetId(), 2);
  ASSERT_STREQ(support->GetLabel(), "1");
  support->SetStiffness(1.0e10f);
  support->SetSupportValue2(4.5f);
  support->SetLocation("FAR");

  auto* made = static_cast<CPipeSupport*>(Create(inventory, PipeSupport, 77));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetId(), 4);  // the count plus one; the 77 is not used
  EXPECT_STREQ(made->GetLabel(), "2");
  EXPECT_EQ(made->GetStiffness(), 1.0e10f);
  EXPECT_EQ(made->GetSupportValue2(), 4.5f);
  EXPECT_STREQ(made->GetLocation(), "FAR");
  EXPECT_NE(made, support);

  // The next one copies the highest id of its kind, not the first.
  made->SetSupportValue2(7.0f);
  auto* third = static_cast<CPipeSupport*>(Create(inventory, PipeSupport));
  EXPECT_EQ(third->GetSupportValue2(), 7.0f);
  EXPECT_STREQ(third->GetLabel(), "3");
  EXPECT_EQ(inventory.GetCountBySubType(PipeSupport), 3);
  EXPECT_EQ(inventory.GetCountByType(PipeExtraData), 5);
}

// A reducer's weight is its own place's: a new reducer starts without one,
// so that the save computes it, whatever the latest reducer weighs.
TEST(CreateExtraData, StartsAReducerWithoutAWeight) {
  CObjectInventory inventory;
  auto* first = static_cast<CPipeReducer*>(Create(inventory, PipeReducer));
  EXPECT_TRUE(IsNoValue(first->GetValue()));
  first->SetValue(12.5f);
  first->SetLabel("R1");
  auto* second = static_cast<CPipeReducer*>(Create(inventory, PipeReducer));
  EXPECT_TRUE(IsNoValue(second->GetValue()));
  EXPECT_STREQ(second->GetLabel(), "2");
  // A cut, of the same members, still starts as a copy.
  static_cast<CPipeCut*>(Create(inventory, PipeCut))->SetValue(3.0f);
  EXPECT_EQ(static_cast<CPipeCut*>(Create(inventory, PipeCut))->GetValue(), 3.0f);
}

TEST(CreateExtraData, TakesTheNextFreeIdAfterRemovals) {
  CObjectInventory inventory;
  for (int i = 0; i < 3; ++i) Create(inventory, PipeCut);
  // Ids 2 and 3 are left: the count plus one (3) is in use, so 4 is taken.
  ASSERT_TRUE(inventory.RemoveObject(PipeExtraData, 1));
  CPipeExtraData* made = Create(inventory, PipeCut);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetId(), 4);
  EXPECT_EQ(inventory.GetObjectById(4, PipeExtraData), made);
  EXPECT_STREQ(made->GetLabel(), "3");
  // Ids 2 and 4 are left after this removal: the count plus one is free again.
  ASSERT_TRUE(inventory.RemoveObject(PipeExtraData, 3));
  made = Create(inventory, PipeCut);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetId(), 3);
  EXPECT_EQ(inventory.GetCountByType(PipeExtraData), 3);
}

TEST(ExtraDataLookups, MatchTheSubtypeToo) {
  CObjectInventory inventory;
  CPipeExtraData* support = Create(inventory, PipeSupport);
  CPipeExtraData* anchor = Create(inventory, PipeAnchor);
  ASSERT_STREQ(support->GetLabel(), "1");
  ASSERT_STREQ(anchor->GetLabel(), "1");
  EXPECT_EQ(inventory.GetIdByLabel("1", PipeExtraData, PipeAnchor), anchor->GetId());
  EXPECT_EQ(inventory.GetIdByLabel("1", PipeExtraData, PipeSupport), support->GetId());
  EXPECT_EQ(inventory.GetIdByLabel("1", PipeExtraData, PipeMass), 0);
  EXPECT_TRUE(inventory.DoesObjectExistByLabel("1", PipeExtraData));
  EXPECT_EQ(inventory.GetCountBySubType(PipeAnchor), 1);
  EXPECT_EQ(inventory.GetCountBySubType(PipeMass), 0);
  EXPECT_EQ(inventory.GetCountByType(PipeExtraData), 2);
  EXPECT_EQ(inventory.Begin(), inventory.End());
}

// What a new item takes from the items of its kind (their count for its
// label, the most recent for its values) follows every way an item comes
// and goes: made, added as it is, replaced by an item of another kind at
// its id, removed; and one inventory's items are not another's.
TEST(CreateExtraData, CountsAndCopiesTheItemsOfItsKindAsTheyComeAndGo) {
  CObjectInventory inventory;
  CObjectInventory other;
  auto* first = static_cast<CPipeSupport*>(Create(inventory, PipeSupport));  // id 1, label "1"
  first->SetStiffness(100.0f);
  auto* added = new CPipeSupport;
  added->SetId(10);
  added->SetStiffness(1000.0f);
  ASSERT_TRUE(inventory.AddObject(added));
  EXPECT_EQ(static_cast<CPipeSupport*>(Create(inventory, PipeSupport))->GetStiffness(), 1000.0f);  // id 3, label "3"
  Create(other, PipeSupport);
  EXPECT_EQ(inventory.GetCountBySubType(PipeSupport), 3);
  EXPECT_EQ(other.GetCountBySubType(PipeSupport), 1);

  // The support at id 10 becomes a valve: the supports' most recent is id 3.
  auto* valve = new CPipeValve;
  valve->SetId(10);
  inventory.UpdatePipeObject(valve);
  EXPECT_EQ(inventory.GetCountBySubType(PipeSupport), 2);
  EXPECT_EQ(inventory.GetCountBySubType(PipeValve), 1);
  static_cast<CPipeSupport*>(inventory.GetObjectById(3, PipeExtraData))->SetStiffness(30.0f);
  auto* copy = static_cast<CPipeSupport*>(Create(inventory, PipeSupport));  // id 4, label "3"
  EXPECT_EQ(copy->GetStiffness(), 30.0f);
  EXPECT_STREQ(copy->GetLabel(), "3");

  // Without ids 3 and 4, the most recent support is the first again.
  ASSERT_TRUE(inventory.RemoveObject(PipeExtraData, 4));
  ASSERT_TRUE(inventory.RemoveObject(PipeExtraData, 3));
  auto* again = static_cast<CPipeSupport*>(Create(inventory, PipeSupport));
  EXPECT_EQ(again->GetStiffness(), 100.0f);
  EXPECT_STREQ(again->GetLabel(), "2");
  EXPECT_EQ(inventory.GetCountBySubType(PipeSupport), 2);
  EXPECT_STREQ(static_cast<CPipeValve*>(Create(inventory, PipeValve))->GetLabel(), "2");
}

}  // namespace
