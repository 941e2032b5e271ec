// Rules that hold across the model classes: each fixes its own type, the
// singletons' IsSameAs always answers false, and an object is never the same
// as one of another class.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tarvexpipedb/tarvexpipedb.h"

namespace {

struct ClassCase {
  std::string name;
  std::function<std::unique_ptr<CPipeObject>()> make;
  TarvexPipeDb::TarvexPipeTypes type;
};

template <typename T>
std::unique_ptr<CPipeObject> Make() {
  return std::make_unique<T>();
}

const ClassCase kClasses[] = {
    {"CPipeGlobals", Make<CPipeGlobals>, TarvexPipeDb::PipeGlobals},
    {"CPipeProject", Make<CPipeProject>, TarvexPipeDb::PipeProject},
    {"CPipeCNF", Make<CPipeCNF>, TarvexPipeDb::PipeCNF},
    {"CPipeViewSettings", Make<CPipeViewSettings>, TarvexPipeDb::PipeViewSettings},
    {"CPipeRow", Make<CPipeRow>, TarvexPipeDb::PipeRow},
    {"CPipeComment", Make<CPipeComment>, TarvexPipeDb::PipeComment},
    {"CPipeDef", Make<CPipeDef>, TarvexPipeDb::PipeDef},
    {"CPipeMaterial", Make<CPipeMaterial>, TarvexPipeDb::PipeMaterial},
    {"CPipeLoad", Make<CPipeLoad>, TarvexPipeDb::PipeLoad},
    {"CPipeCenter", Make<CPipeCenter>, TarvexPipeDb::PipeCenter},
    {"CPipeLoadCombo", Make<CPipeLoadCombo>, TarvexPipeDb::PipeLoadCombo},
    {"CPipeSpectrumUser", Make<CPipeSpectrumUser>, TarvexPipeDb::PipeSpectrumUser},
    {"CPipeHistoryUser", Make<CPipeHistoryUser>, TarvexPipeDb::PipeHistoryUser},
};

TEST(ModelClasses, EachFixesItsTypeWithIdZeroAndAnEmptyLabel) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.name);
    const auto object = c.make();
    EXPECT_EQ(object->GetType(), c.type);
    EXPECT_EQ(object->GetId(), 0);
    EXPECT_STREQ(object->GetLabel(), "");
  }
}

TEST(ModelClasses, SingletonsAreNeverTheSameEvenAsThemselves) {
  const std::function<std::unique_ptr<CPipeObject>()> singletons[] = {
      Make<CPipeGlobals>, Make<CPipeProject>, Make<CPipeCNF>, Make<CPipeViewSettings>, Make<CPipeLoadCombo>};
  for (const auto& make : singletons) {
    const auto object = make();
    const auto twin = make();
    SCOPED_TRACE(object->GetType());
    EXPECT_FALSE(object->IsSameAs(*object));
    EXPECT_FALSE(object->IsSameAs(object.get()));
    EXPECT_FALSE(object->IsSameAs(*twin));
  }
}

TEST(ModelClasses, ClassesWithoutNoValueDefaultsAreTheSameAsThemselvesThroughBothOverloads) {
  const std::function<std::unique_ptr<CPipeObject>()> classes[] = {
      Make<CPipeRow>,  Make<CPipeComment>, Make<CPipeMaterial>,      Make<CPipeLoad>,
      Make<CPipeCenter>, Make<CPipeSpectrumUser>, Make<CPipeHistoryUser>};
  for (const auto& make : classes) {
    const auto object = make();
    const auto twin = make();
    SCOPED_TRACE(object->GetType());
    EXPECT_TRUE(object->IsSameAs(*object));
    EXPECT_TRUE(object->IsSameAs(twin.get()));
  }
}

// A probe or bare object may carry the type and id of a model object; it is
// never the same as one, and comparing must not read members it lacks.
TEST(ModelClasses, AnObjectOfAnotherClassIsNeverTheSame) {
  for (const ClassCase& c : kClasses) {
    SCOPED_TRACE(c.name);
    const auto object = c.make();
    object->SetId(7);
    _CPipeObjectIdTypeKey probe(7, c.type);
    EXPECT_FALSE(object->IsSameAs(probe));
  }
  CPipeRow row;
  CPipeComment comment;
  EXPECT_FALSE(row.IsSameAs(comment));
  EXPECT_FALSE(comment.IsSameAs(row));
}

}  // namespace
