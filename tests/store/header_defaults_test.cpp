/*
 * Resets the process-wide model state and checks chosen fields of the fresh header blocks at their
 * byte offsets, as text, words, floats or raw bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "store/byte_order.h"
#include "store/model_state.h"

namespace {
using namespace tarvex;

TEST(HeaderDefaults, NewModelHeaderFields) {
  ResetState();
  const uint8_t* h = State().header.modelHeader.data();
  EXPECT_STREQ(reinterpret_cast<const char*>(h + model_header::kVersionText), "10.00");
  EXPECT_EQ(ReadWord(h + model_header::kPipingCode), 3);
  EXPECT_EQ(ReadWord(h + model_header::kMarkerFlag), 80);
  // Nine bytes cover the text, its four padding spaces and the terminator, so a value without the
  // padding fails.
  EXPECT_EQ(0, std::memcmp(h + model_header::kEFactor, "1.33    \0", 9));
  EXPECT_EQ(0, std::memcmp(h + model_header::kAnalysisText852, "10   ", 5));
  EXPECT_EQ(h[model_header::kAnalysisByte936], 2);
  EXPECT_EQ(ReadWord(h + 950), 1);
}

TEST(HeaderDefaults, AuxiliaryViewVectorsAsStoredBytes) {
  ResetState();
  const uint8_t* a = State().header.auxiliaryBlock.data();
  const uint8_t expected[] = {0x29, 0x05, 0x35, 0x3F};
  // Comparing the stored bytes catches a last-digit difference that a float comparison would let
  // through.
  EXPECT_EQ(0, std::memcmp(a + 88, expected, 4));
  EXPECT_FLOAT_EQ(ReadFloat(a + auxiliary_block::kFloat414), 100.0f);
  // Entry 22 of the 35 six-byte entries carries code 2.
  EXPECT_EQ(a[124 + 6 * 22 + 1], 2);
  // Entry 22 starts at 124 + 6 * 22 = 256, so its text begins at byte 259.
  EXPECT_EQ(0, std::memcmp(a + 124 + 6 * 22 + 3, "10", 2));
}

}  // namespace
