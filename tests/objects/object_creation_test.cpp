// The table of classes that the inventory makes on request.
#include <gtest/gtest.h>

#include <string>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "support/case_names.h"

namespace {
using namespace TarvexPipeDb;

constexpr TarvexPipeTypes kNoSubType = static_cast<TarvexPipeTypes>(0);

template <class T>
bool IsA(const CPipeObject* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

template <class T>
std::string ConstructorLabel() {
  return T().GetLabel();
}

struct CreationCase {
  TarvexPipeTypes type;
  int32_t id;
  bool (*isExpectedClass)(const CPipeObject*);
  int32_t expectedId;
  // The label it is given; null when the class constructor's label stands.
  const char* label;
  std::string (*constructorLabel)();
  bool inGeneralSet;
};

void PrintTo(const CreationCase& c, std::ostream* os) { *os << "type " << c.type << " id " << c.id; }

class CreateNewObject : public testing::TestWithParam<CreationCase> {};

TEST_P(CreateNewObject, MakesTheClassOfTheType) {
  const CreationCase& c = GetParam();
  CObjectInventory inventory;
  CPipeObject* made = inventory.CreateNewObject(c.type, c.id, kNoSubType);
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(c.isExpectedClass(made));
  EXPECT_EQ(made->GetType(), c.type);
  EXPECT_EQ(made->GetId(), c.expectedId);
  EXPECT_EQ(made->GetLabel(), c.label != nullptr ? std::string(c.label) : c.constructorLabel());
  // Held, in the set its type selects.
  EXPECT_EQ(inventory.GetObjectById(c.expectedId, c.type), made);
  bool iterated = inventory.Begin() != inventory.End() && *inventory.Begin() == made;
  EXPECT_EQ(iterated, c.inGeneralSet);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CreateNewObject,
    testing::Values(CreationCase{PipeRow, 12, IsA<CPipeRow>, 12, ".12", nullptr, true},
                    CreationCase{PipeComment, 12, IsA<CPipeComment>, 12, "C.12", nullptr, true},
                    CreationCase{PipeComment, -3, IsA<CPipeComment>, -3, "C.-3", nullptr, true},
                    CreationCase{PipeDef, 4, IsA<CPipeDef>, 4, nullptr, ConstructorLabel<CPipeDef>, false},
                    CreationCase{PipeMaterial, 4, IsA<CPipeMaterial>, 4, "", nullptr, false},
                    CreationCase{PipeLoad, 4, IsA<CPipeLoad>, 4, nullptr, ConstructorLabel<CPipeLoad>, false},
                    CreationCase{PipeCenter, 4, IsA<CPipeCenter>, 4, nullptr, ConstructorLabel<CPipeCenter>, true},
                    // The load combinations always take their reserved id.
                    CreationCase{PipeLoadCombo, 5, IsA<CPipeLoadCombo>, kLoadComboId, nullptr,
                                 ConstructorLabel<CPipeLoadCombo>, true},
                    CreationCase{PipeSpectrumUser, 2, IsA<CPipeSpectrumUser>, 2, nullptr,
                                 ConstructorLabel<CPipeSpectrumUser>, true},
                    CreationCase{PipeHistoryUser, 2, IsA<CPipeHistoryUser>, 2, nullptr,
                                 ConstructorLabel<CPipeHistoryUser>, true},
                    // The settings take the id they are given.
                    CreationCase{PipeHarmonicUser, 7, IsA<CPipeHarmonicUser>, 7, nullptr,
                                 ConstructorLabel<CPipeHarmonicUser>, true},
                    CreationCase{PipeSeismic, kSeismicId, IsA<CPipeSeismic>, kSeismicId, nullptr,
                                 ConstructorLabel<CPipeSeismic>, true},
                    CreationCase{PipeWind, kWindId, IsA<CPipeWind>, kWindId, nullptr, ConstructorLabel<CPipeWind>,
                                 true},
                    CreationCase{PipeResponse, kResponseId, IsA<CPipeResponse>, kResponseId, nullptr,
                                 ConstructorLabel<CPipeResponse>, true},
                    CreationCase{PipeHistoryLoad, kHistoryLoadId, IsA<CPipeHistoryLoad>, kHistoryLoadId, nullptr,
                                 ConstructorLabel<CPipeHistoryLoad>, true},
                    CreationCase{PipePitch, kPitchId, IsA<CPipePitch>, kPitchId, nullptr, ConstructorLabel<CPipePitch>,
                                 true}), tarvex::testing::ReadableCaseName());

TEST(CreateNewObjectRefuses, TypesThatAreNotMadeOnRequest) {
  CObjectInventory inventory;
  for (int type : {0, 1, 2, 3, 4, 5, 13, 16, 28, 33, 39, 40, 41, -1}) {
    EXPECT_EQ(inventory.CreateNewObject(static_cast<TarvexPipeTypes>(type), 1, PipeSupport), nullptr) << type;
  }
  EXPECT_EQ(inventory.Begin(), inventory.End());
}

TEST(CreateNewObjectRefuses, AnIdThatIsAlreadyHeld) {
  CObjectInventory inventory;
  CPipeObject* combos = inventory.CreateNewObject(PipeLoadCombo, 1, kNoSubType);
  ASSERT_NE(combos, nullptr);
  // The second one would not be held by anyone: none is returned.
  EXPECT_EQ(inventory.CreateNewObject(PipeLoadCombo, 2, kNoSubType), nullptr);
  EXPECT_EQ(inventory.GetObjectById(kLoadComboId, PipeLoadCombo), combos);
  EXPECT_EQ(inventory.GetCountByType(PipeLoadCombo), 1);
  ASSERT_NE(inventory.CreateNewObject(PipeRow, 3, kNoSubType), nullptr);
  EXPECT_EQ(inventory.CreateNewObject(PipeRow, 3, kNoSubType), nullptr);
}

}  // namespace
