// The element-data base and the catalogue of its seventeen subclasses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace {

using namespace TarvexPipeDb;

// Each row describes one subclass for the Catalogue tests below. An empty fullLabel means that
// GetFullLabel composes nothing for the default object. className also becomes the test name
// suffix, so it must be unique and hold just letters, digits and underscores, as GoogleTest
// requires.
struct CatalogueCase {
  std::string className;
  std::function<std::unique_ptr<CPipeExtraData>()> make;
  TarvexPipeTypes subType;
  const char* fullLabel;
  // A default object holding a single no-value float is never the same as
  // anything, itself included; no-value markers inside arrays compare equal.
  bool defaultIsSameAsItself;
};

// Every call of the returned function makes a new object, so a test can change it without
// affecting another row. The object is later deleted through a CPipeExtraData pointer, which for a
// derived T requires a virtual destructor in the base.
template <class T>
std::function<std::unique_ptr<CPipeExtraData>()> Maker() {
  return [] { return std::make_unique<T>(); };
}

// Rows marked false have a float that defaults to NaN, and NaN == NaN is false. CPipeFlange, for
// example, starts with value1 and value2 unset, so its default differs even from itself. A new
// subclass is covered by these tests once it has a row here.
const CatalogueCase kCatalogue[] = {
    {"CPipeReducer", Maker<CPipeReducer>(), PipeReducer, "Reducer", true},
    {"CPipeAnchor", Maker<CPipeAnchor>(), PipeAnchor, "Anchor", true},
    {"CPipeDispl", Maker<CPipeDispl>(), PipeDispl, "Displacement", true},
    {"CPipeSupport", Maker<CPipeSupport>(), PipeSupport, "", true},  // kind 0 has no name
    {"CPipeTee", Maker<CPipeTee>(), PipeTee, "Tee", true},
    {"CPipeMass", Maker<CPipeMass>(), PipeMass, "Mass", true},
    {"CPipeWeight", Maker<CPipeWeight>(), PipeWeight, "Weight", true},
    {"CPipeForce", Maker<CPipeForce>(), PipeForce, "Force", true},
    {"CPipeSpectrum", Maker<CPipeSpectrum>(), PipeSpectrum, "Spectrum", true},
    {"CPipeHarmonic", Maker<CPipeHarmonic>(), PipeHarmonic, "Frequency", true},
    {"CPipeHistory", Maker<CPipeHistory>(), PipeHistory, "History", false},
    {"CPipeFlange", Maker<CPipeFlange>(), PipeFlange, "Flange", false},
    {"CPipeBellows", Maker<CPipeBellows>(), PipeBellows, "Bellows", false},
    {"CPipeCut", Maker<CPipeCut>(), PipeCut, "Cut", true},
    {"CPipeValve", Maker<CPipeValve>(), PipeValve, "Valve", false},
    {"CPipeSIF", Maker<CPipeSIF>(), PipeSIF, "S.I.F.", false},
    {"CPipeBallandSlipJoint", Maker<CPipeBallandSlipJoint>(), PipeBallandSlipJoint, "Ball Joint", false},
};

// GoogleTest finds this by argument-dependent lookup when it describes a parameter; without it, it
// would fall back to dumping the bytes of the struct.
void PrintTo(const CatalogueCase& c, std::ostream* os) { *os << c.className; }

class Catalogue : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(Catalogue, DefaultObjectHasTypeTwelveAndItsSubtype) {
  auto object = GetParam().make();
  EXPECT_EQ(object->GetType(), PipeExtraData);
  EXPECT_EQ(object->GetSubType(), GetParam().subType);
  EXPECT_EQ(object->GetId(), 0);
  EXPECT_STREQ(object->GetLabel(), "");
}

TEST_P(Catalogue, FullLabelNamesTheSubtype) {
  auto object = GetParam().make();
  EXPECT_STREQ(object->GetFullLabel(), GetParam().fullLabel);
}

// With one object on both sides no member can hold two different values, so a false answer can
// come just from a float that does not equal itself.
TEST_P(Catalogue, DefaultIsSameAsItselfUnlessItHoldsANoValueFloat) {
  auto object = GetParam().make();
  EXPECT_EQ(object->IsSameAs(*object), GetParam().defaultIsSameAsItself);
}

// GetFullLabel stores the text it composes in the object, and the base comparison includes that
// stored text. A getter can therefore change equality: compare items after composing on both sides
// or on neither.
TEST_P(Catalogue, ComposingTheFullLabelOnOneSideOnlyMakesEqualItemsDiffer) {
  auto left = GetParam().make();
  auto right = GetParam().make();
  // The base comparison alone, so that no-value members play no part.
  ASSERT_TRUE(left->CPipeExtraData::IsSameAs(*right));
  left->GetFullLabel();
  // A default support composes an empty text and stays equal to its twin. A reducer now holds
  // "Reducer" against an empty text, so the two must differ.
  const bool composedNothing = GetParam().fullLabel[0] == '\0';
  EXPECT_EQ(left->CPipeExtraData::IsSameAs(*right), composedNothing);
  right->GetFullLabel();
  EXPECT_TRUE(left->CPipeExtraData::IsSameAs(*right));
}

TEST_P(Catalogue, IsNotTheSameAsAPlainItemOfItsSubtype) {
  auto object = GetParam().make();
  object->SetId(3);
  CPipeExtraData plain(object.get());
  // Same id, label, type and subtype, but another class.
  EXPECT_FALSE(object->IsSameAs(plain));
  // The key matches in id and type but has none of the subclass members, so the class has to be
  // ruled out before any of them is read.
  EXPECT_FALSE(object->IsSameAs(_CPipeObjectIdTypeKey(3, PipeExtraData)));
}

INSTANTIATE_TEST_SUITE_P(ElementData, Catalogue, ::testing::ValuesIn(kCatalogue),
                         [](const auto& info) { return info.param.className; });

TEST(ExtraData, DefaultHasTypeTwelveNoSubtypeAndNoFullLabel) {
  CPipeExtraData data;
  EXPECT_EQ(data.GetType(), PipeExtraData);
  EXPECT_EQ(data.GetSubType(), 0);
  EXPECT_STREQ(data.GetFullLabel(), "");
  EXPECT_TRUE(data.IsSameAs(data));
}

// This differs from the default constructor, which sets the type to PipeExtraData: a null source
// leaves even the type at 0.
TEST(ExtraData, NullPointerGivesABareObjectOfTypeZero) {
  CPipeExtraData data(nullptr);
  EXPECT_EQ(data.GetType(), 0);
  EXPECT_EQ(data.GetSubType(), 0);
  EXPECT_EQ(data.GetId(), 0);
  EXPECT_STREQ(data.GetLabel(), "");
}

TEST(ExtraData, FromPointerStartsWithAnEmptyFullLabelAndComposesTheBaseName) {
  CPipeSupport support;
  support.SetId(8);
  support.SetLabel("S8");
  support.SetKind(CPipeSupport::Guide);
  ASSERT_STREQ(support.GetFullLabel(), "Support-Guide");

  CPipeExtraData plain(&support);
  CPipeExtraData uncomposed(&support);
  EXPECT_TRUE(plain.IsSameAs(uncomposed));
  // The plain object has no kind: it composes the subtype's own name.
  EXPECT_STREQ(plain.GetFullLabel(), "Support");
  // GetFullLabel ran on plain but not on uncomposed, so the stored "Support" is what separates two
  // objects built from the same source.
  EXPECT_FALSE(plain.IsSameAs(uncomposed));
}

TEST(ExtraData, CopyAndAssignmentCarryBaseSubtypeAndFullLabel) {
  CPipeReducer reducer;
  reducer.SetId(5);
  reducer.SetLabel("R5");
  reducer.GetFullLabel();
  CPipeExtraData plain(&reducer);
  // Composing has to come before the copies below. The pointer constructor does not take over
  // reducer's composed text, so without this call the copies would have no full label to carry.
  plain.GetFullLabel();

  CPipeExtraData copy(plain);
  CPipeExtraData assigned;
  assigned = plain;
  for (const CPipeExtraData* result : {&copy, &assigned}) {
    EXPECT_EQ(result->GetId(), 5);
    EXPECT_STREQ(result->GetLabel(), "R5");
    EXPECT_EQ(result->GetType(), PipeExtraData);
    EXPECT_EQ(result->GetSubType(), PipeReducer);
    EXPECT_TRUE(result->IsSameAs(plain));
  }
}

TEST(ExtraData, UnknownSubtypeKeepsThePreviousFullLabel) {
  CPipeSupport support;
  support.SetKind(CPipeSupport::Limitstop);
  ASSERT_STREQ(support.GetFullLabel(), "Support-Limitstop");
  // The subtype is still PipeSupport here; it is the kind, 13, that has no name. GetFullLabel then
  // leaves the stored text as it was, so after a kind change the result may still describe the
  // earlier kind.
  support.SetKind(13);
  EXPECT_STREQ(support.GetFullLabel(), "Support-Limitstop");
}

}  // namespace
