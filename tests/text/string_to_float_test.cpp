#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "tarvexpipedb/text_helpers.h"

namespace {

TEST(StringToFloat, BlankGivesNoValueMarker) {
  for (const char* text : {static_cast<const char*>(nullptr), "", "        "}) {
    float value = StringToFloat(text);
    EXPECT_TRUE(std::isnan(value));
    EXPECT_EQ(std::bit_cast<uint32_t>(value), 0x7FC00000u);
  }
}

TEST(StringToFloat, ReadsTheLeadingNumberLikeAtof) {
  struct {
    const char* text;
    float value;
  } cases[] = {{"1.33", 1.33f}, {"  -2.5", -2.5f}, {"+7", 7.0f}, {"1e-8", 1e-8f}, {"1e-008", 1e-8f},
               {".25", 0.25f}, {"12abc", 12.0f}, {"abc", 0.0f}, {"Rigid", 0.0f}, {"\t3", 3.0f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(StringToFloat(c.text), c.value) << c.text;
}

}  // namespace
