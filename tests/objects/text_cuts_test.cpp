// The cuts that setters make are remembered beside the objects: copies take
// them along, a text that fits forgets them.
#include "objects/text_cuts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex {
namespace {

TEST(TextCuts, ASetterRemembersTheWholeTextItCut) {
  CPipeRow row;
  row.SetCoord1("1234567890");
  row.SetLabel("a label of twenty ch");
  row.SetCoord2("12345678");  // fits: 8 characters
  EXPECT_STREQ(row.GetCoord1(), "12345678");
  EXPECT_EQ(CutTextOf(row, "coord1"), std::optional<std::string>("1234567890"));
  EXPECT_EQ(CutTextOf(row, "label"), std::optional<std::string>("a label of twenty ch"));
  EXPECT_EQ(CutTextOf(row, "coord2"), std::nullopt);
  ASSERT_EQ(CutsOf(row).size(), 2u);
  EXPECT_EQ(CutsOf(row)[0].capacity, 8u);

  row.SetCoord1("5'6\"");
  EXPECT_EQ(CutTextOf(row, "coord1"), std::nullopt);
  EXPECT_EQ(CutsOf(row).size(), 1u);
}

TEST(TextCuts, CopiesTakeTheCutsAlongAndAssignmentReplacesThem) {
  CPipeMaterial material;
  material.SetMaterialName("a name longer than sixteen");
  CPipeMaterial copy(material);
  EXPECT_EQ(CutTextOf(copy, "materialName"), std::optional<std::string>("a name longer than sixteen"));

  CPipeMaterial other;
  other.SetMaterialType("a type longer than sixteen");
  other = material;
  EXPECT_EQ(CutTextOf(other, "materialType"), std::nullopt);
  EXPECT_EQ(CutTextOf(other, "materialName"), std::optional<std::string>("a name longer than sixteen"));

  other = CPipeMaterial();
  EXPECT_TRUE(CutsOf(other).empty());
  EXPECT_FALSE(CutsOf(material).empty());
}

}  // namespace
}  // namespace tarvex
