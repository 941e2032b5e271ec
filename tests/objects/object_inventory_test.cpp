#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace {
using namespace TarvexPipeDb;

constexpr TarvexPipeTypes kNoSubType = static_cast<TarvexPipeTypes>(0);

// A plain object of any type, as a caller or the translation might add one.
struct TestObject : CPipeObject {
  TestObject(TarvexPipeTypes type, int32_t id, const char* label = "") : CPipeObject(id) {
    SetType(type);
    SetLabel(label);
  }
};

CPipeObject* Add(CObjectInventory& inventory, TarvexPipeTypes type, int32_t id, const char* label) {
  auto* object = new TestObject(type, id, label);
  EXPECT_TRUE(inventory.AddObject(object));
  return object;
}

std::vector<CPipeObject*> GeneralSet(const CObjectInventory& inventory) {
  return std::vector<CPipeObject*>(inventory.Begin(), inventory.End());
}

TEST(ObjectInventory, RoutesEachTypeToItsSet) {
  CObjectInventory inventory;
  CPipeObject* row = Add(inventory, PipeRow, 1, "A");
  CPipeObject* comment = Add(inventory, PipeComment, 1, "A");
  Add(inventory, PipeDef, 1, "A");
  Add(inventory, PipeMaterial, 1, "A");
  Add(inventory, PipeLoad, 1, "A");
  Add(inventory, PipeExtraData, 1, "A");
  CPipeObject* globals = Add(inventory, PipeGlobals, kGlobalsId, "");
  // Iteration reaches the general set only, in (type, id) order.
  EXPECT_EQ(GeneralSet(inventory), (std::vector<CPipeObject*>{globals, row, comment}));
  for (TarvexPipeTypes type : {PipeDef, PipeMaterial, PipeLoad, PipeExtraData, PipeRow, PipeComment}) {
    EXPECT_EQ(inventory.GetCountByType(type), 1) << type;
    EXPECT_NE(inventory.GetObjectById(1, type), nullptr) << type;
  }
  // An object is looked for only in the set of its type.
  EXPECT_EQ(inventory.GetObjectById(1, PipeCenter), nullptr);
  EXPECT_EQ(inventory.GetObjectById(kGlobalsId, PipeGlobals), globals);
}

TEST(ObjectInventory, EachSetIsWalkedThroughTheTypeThatSelectsIt) {
  CObjectInventory inventory;
  CPipeObject* row = Add(inventory, PipeRow, 1, "A");
  CPipeObject* defTwo = Add(inventory, PipeDef, 2, "B");
  CPipeObject* defOne = Add(inventory, PipeDef, 1, "A");
  CPipeObject* material = Add(inventory, PipeMaterial, -4, "M");
  CPipeObject* load = Add(inventory, PipeLoad, 900, "L");
  CPipeObject* extra = Add(inventory, PipeExtraData, 3, "1");
  auto walk = [&](TarvexPipeTypes type) {
    return std::vector<CPipeObject*>(inventory.Begin(type), inventory.End(type));
  };
  EXPECT_EQ(walk(PipeDef), (std::vector<CPipeObject*>{defOne, defTwo}));
  EXPECT_EQ(walk(PipeMaterial), (std::vector<CPipeObject*>{material}));
  EXPECT_EQ(walk(PipeLoad), (std::vector<CPipeObject*>{load}));
  EXPECT_EQ(walk(PipeExtraData), (std::vector<CPipeObject*>{extra}));
  // A general-set type walks the whole general set, as every lookup routes.
  EXPECT_EQ(walk(PipeCenter), GeneralSet(inventory));
  EXPECT_EQ(walk(PipeCenter), (std::vector<CPipeObject*>{row}));
}

TEST(ObjectInventory, AddRefusesASecondObjectWithTheSameTypeAndId) {
  CObjectInventory inventory;
  CPipeObject* first = Add(inventory, PipeRow, 5, "FIRST");
  auto second = std::make_unique<TestObject>(PipeRow, 5, "SECOND");
  EXPECT_FALSE(inventory.AddObject(second.get()));  // stays ours: unique_ptr deletes it
  EXPECT_EQ(inventory.GetObjectById(5, PipeRow), first);
  EXPECT_FALSE(inventory.AddObject(nullptr));
  EXPECT_EQ(inventory.GetCountByType(PipeRow), 1);
  // The same id under another type is another object.
  Add(inventory, PipeComment, 5, "C");
  EXPECT_EQ(inventory.GetCountByType(PipeComment), 1);
}

TEST(ObjectInventory, FindsByIdAndGivesLabels) {
  CObjectInventory inventory;
  Add(inventory, PipeMaterial, 3, "STEEL");
  EXPECT_TRUE(inventory.DoesObjectExistById(3, PipeMaterial));
  EXPECT_FALSE(inventory.DoesObjectExistById(4, PipeMaterial));
  EXPECT_FALSE(inventory.DoesObjectExistById(3, PipeDef));
  EXPECT_STREQ(inventory.GetLabelById(3, PipeMaterial), "STEEL");
  EXPECT_STREQ(inventory.GetLabelById(4, PipeMaterial), "");
}

TEST(ObjectInventory, LabelLookupsIgnoreCaseOverTheWholeText) {
  CObjectInventory inventory;
  Add(inventory, PipeRow, 10, "A10");
  Add(inventory, PipeRow, 20, "A1");
  Add(inventory, PipeRow, 30, "\xe4X");
  EXPECT_EQ(inventory.GetIdByLabel("a1", PipeRow, kNoSubType), 20);
  EXPECT_EQ(inventory.GetIdByLabel("a", PipeRow, kNoSubType), 0);
  EXPECT_EQ(inventory.GetIdByLabel("A1 ", PipeRow, kNoSubType), 0);
  EXPECT_EQ(inventory.GetIdByLabel("\xe4x", PipeRow, kNoSubType), 30);
  // Bytes above 127 are not case-folded.
  EXPECT_EQ(inventory.GetIdByLabel("\xc4X", PipeRow, kNoSubType), 0);
  EXPECT_EQ(inventory.GetIdByLabel(nullptr, PipeRow, kNoSubType), 0);
  EXPECT_EQ(inventory.GetIdByLabel("A1", PipeComment, kNoSubType), 0);
}

TEST(ObjectInventory, LabelLookupsSeeLabelsChangedInPlace) {
  CObjectInventory inventory;
  CPipeObject* def = Add(inventory, PipeDef, 4, "OLD");
  def->SetLabel("NEW");
  EXPECT_EQ(inventory.GetIdByLabel("new", PipeDef, kNoSubType), 4);
  EXPECT_EQ(inventory.GetIdByLabel("old", PipeDef, kNoSubType), 0);
  EXPECT_TRUE(inventory.DoesObjectExistByLabel("New", PipeDef));
  EXPECT_FALSE(inventory.DoesObjectExistByLabel("Old", PipeDef));
}

TEST(ObjectInventory, EnumeratesEveryObjectOfALabelInIdOrder) {
  CObjectInventory inventory;
  Add(inventory, PipeRow, 9, "X");
  Add(inventory, PipeRow, 3, "X");
  Add(inventory, PipeRow, 5, "Y");
  Add(inventory, PipeRow, 7, "x");
  Add(inventory, PipeComment, 8, "X");   // another type: never enumerated with rows
  Add(inventory, PipeCenter, 1, "X");
  EXPECT_EQ(inventory.GetFirstIdOfLabelMatch("x", PipeRow), 3);
  EXPECT_EQ(inventory.GetNextIdOfLabelMatch("x", 3, PipeRow), 7);
  EXPECT_EQ(inventory.GetNextIdOfLabelMatch("x", 7, PipeRow), 9);
  EXPECT_EQ(inventory.GetNextIdOfLabelMatch("x", 9, PipeRow), 0);
  EXPECT_EQ(inventory.GetNextIdOfLabelMatch("x", 4, PipeRow), 0);  // not held
  EXPECT_EQ(inventory.GetFirstIdOfLabelMatch("z", PipeRow), 0);
}

TEST(ObjectInventory, LabelEnumerationIsForGeneralSetTypesOnly) {
  CObjectInventory inventory;
  Add(inventory, PipeDef, 1, "D");
  Add(inventory, PipeDef, 2, "D");
  EXPECT_EQ(inventory.GetIdByLabel("d", PipeDef, kNoSubType), 1);
  for (TarvexPipeTypes type : {PipeDef, PipeMaterial, PipeLoad, PipeExtraData}) {
    EXPECT_EQ(inventory.GetFirstIdOfLabelMatch("d", type), 0) << type;
    EXPECT_EQ(inventory.GetNextIdOfLabelMatch("d", 1, type), 0) << type;
  }
}

TEST(ObjectInventory, ExistenceByLabelCountsTheWholeSelectedSet) {
  CObjectInventory inventory;
  Add(inventory, PipeComment, 2, "NOTE");
  Add(inventory, PipeMaterial, 1, "STEEL");
  // A comment bears the label: true for rows, though no row does.
  EXPECT_TRUE(inventory.DoesObjectExistByLabel("note", PipeRow));
  EXPECT_FALSE(inventory.DoesObjectExistByLabel("note", PipeDef));
  EXPECT_TRUE(inventory.DoesObjectExistByLabel("steel", PipeMaterial));
  EXPECT_FALSE(inventory.DoesObjectExistByLabel("steel", PipeRow));
}

TEST(ObjectInventory, UpdateReplacesTheHeldObjectByTheGivenOne) {
  CObjectInventory inventory;
  auto* held = static_cast<CPipeDef*>(inventory.CreateNewObject(PipeDef, 6, kNoSubType));
  ASSERT_NE(held, nullptr);
  auto* edited = new CPipeDef(*held);
  edited->SetLabel("EDITED");
  inventory.UpdatePipeObject(edited);  // the old one is deleted (ASan checks it)
  EXPECT_EQ(inventory.GetObjectById(6, PipeDef), edited);
  EXPECT_EQ(inventory.GetCountByType(PipeDef), 1);
  // Handing in the held object itself keeps it.
  inventory.UpdatePipeObject(edited);
  EXPECT_EQ(inventory.GetObjectById(6, PipeDef), edited);
  EXPECT_STREQ(inventory.GetLabelById(6, PipeDef), "EDITED");
  inventory.UpdatePipeObject(nullptr);
  EXPECT_EQ(inventory.GetCountByType(PipeDef), 1);
}

TEST(ObjectInventory, UpdateOfAnObjectNotHeldThrowsAndChangesNothing) {
  CObjectInventory inventory;
  CPipeObject* held = Add(inventory, PipeRow, 1, "A");
  auto stranger = std::make_unique<TestObject>(PipeRow, 2, "B");
  EXPECT_THROW(inventory.UpdatePipeObject(stranger.get()), std::out_of_range);
  // Same id, other type: not held either.
  auto comment = std::make_unique<TestObject>(PipeComment, 1, "A");
  EXPECT_THROW(inventory.UpdatePipeObject(comment.get()), std::out_of_range);
  EXPECT_EQ(GeneralSet(inventory), std::vector<CPipeObject*>{held});
}

TEST(ObjectInventory, RemoveDeletesOnce) {
  CObjectInventory inventory;
  inventory.CreateNewObject(PipeRow, 12, kNoSubType);
  inventory.CreateNewObject(PipeComment, 12, kNoSubType);
  EXPECT_TRUE(inventory.RemoveObject(PipeRow, 12));
  EXPECT_FALSE(inventory.RemoveObject(PipeRow, 12));
  EXPECT_FALSE(inventory.DoesObjectExistById(12, PipeRow));
  EXPECT_TRUE(inventory.DoesObjectExistById(12, PipeComment));
  EXPECT_FALSE(inventory.RemoveObject(PipeMaterial, 12));
}

TEST(ObjectInventory, CountsByType) {
  CObjectInventory inventory;
  for (int32_t id : {1, 2, 3}) inventory.CreateNewObject(PipeRow, id, kNoSubType);
  inventory.CreateNewObject(PipeComment, 4, kNoSubType);
  inventory.CreateNewObject(PipeLoad, 1, kNoSubType);
  EXPECT_EQ(inventory.GetCountByType(PipeRow), 3);
  EXPECT_EQ(inventory.GetCountByType(PipeComment), 1);
  EXPECT_EQ(inventory.GetCountByType(PipeLoad), 1);
  EXPECT_EQ(inventory.GetCountByType(PipeCenter), 0);
}

TEST(ObjectInventory, NewMaterialFlagFollowsCreatedMaterials) {
  CObjectInventory inventory;
  EXPECT_EQ(inventory.IsNewMaterialLabel(), 0);
  Add(inventory, PipeMaterial, 1, "ADDED");  // added, not created
  EXPECT_EQ(inventory.IsNewMaterialLabel(), 0);
  ASSERT_NE(inventory.CreateNewObject(PipeMaterial, 2, kNoSubType), nullptr);
  EXPECT_EQ(inventory.IsNewMaterialLabel(), 1);
  inventory.ReSetNewMaterialLabel();
  EXPECT_EQ(inventory.IsNewMaterialLabel(), 0);
  // A material that could not be held was not added.
  EXPECT_EQ(inventory.CreateNewObject(PipeMaterial, 2, kNoSubType), nullptr);
  EXPECT_EQ(inventory.IsNewMaterialLabel(), 0);
}

}  // namespace
