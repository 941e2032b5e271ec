// The records of the fittings: each kind written field by field, its bytes
// checked, and read back member by member.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "support/element_data_members.h"
#include "support/fitting_cases.h"
#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "text/no_value.h"

namespace tarvex::test {
namespace {

using FittingRecordTest = KindRoundTrip;

TEST_F(FittingRecordTest, ReducerAndCutHoldOneNumberField) {
  RunRoundTrips<CPipeReducer>(23, 64, ReducerCases(), Of);
  RunRoundTrips<CPipeCut>(17, 68, CutCases(), Of);
}

TEST_F(FittingRecordTest, TeeKeepsTheFactorsUnderCodeMinusOneAndTheValuesOtherwise) {
  RunRoundTrips<CPipeTee>(25, 76, TeeCases(), Of);
}

TEST_F(FittingRecordTest, Flange) { RunRoundTrips<CPipeFlange>(22, 64, FlangeCases(), Of); }

TEST_F(FittingRecordTest, Bellows) { RunRoundTrips<CPipeBellows>(24, 64, BellowsCases(), Of); }

TEST_F(FittingRecordTest, BallJoint) { RunRoundTrips<CPipeBallandSlipJoint>(46, 64, BallJointCases(), Of); }

TEST_F(FittingRecordTest, Valve) { RunRoundTrips<CPipeValve>(21, 64, ValveCases(), Of); }

TEST_F(FittingRecordTest, SIFReadsABlankAsNoValueOnlyInItsThirdFactor) {
  RunRoundTrips<CPipeSIF>(13, 68, SIFCases(), Of);
}

// --- Records written elsewhere ---

TEST_F(FittingRecordTest, BellowsStiffnessWordsInAnyCaseAndPaddedWithSpaces) {
  RecordView bellows = Built(24);
  RecordView continuation = Put(3, 42);
  bellows.SetWord(22, 3);
  PutText(continuation, 4, "RIGID    ");
  PutText(continuation, 13, "free"s);
  PutText(continuation, 22, " 3.5");
  PutText(continuation, 31, "Free     ");
  PutText(continuation, 40, "rigid");
  PutText(continuation, 49, "1e3");
  CPipeBellows read = Load<CPipeBellows>();
  EXPECT_EQ(read.GetStiffness(), (std::array<float, 6>{1.0e10f, 1.0f, 1.0e10f, 3.5f, 1000.0f, 1.0f}));
  // Empty value fields read as no value.
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue1()), kNoValueBits);
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue2()), kNoValueBits);
}

TEST_F(FittingRecordTest, BellowsWithoutItsContinuationRecordKeepsRigidStiffnesses) {
  for (int16_t link : {0, 999}) {
    SCOPED_TRACE(link);
    RecordView bellows = Built(24);
    bellows.SetWord(22, link);
    PutText(bellows, 32, "2.000000");
    CPipeBellows read = Load<CPipeBellows>();
    EXPECT_EQ(read.GetValue1(), 2.0f);
    EXPECT_EQ(read.GetStiffness(), CPipeBellows().GetStiffness());
  }
}

TEST_F(FittingRecordTest, StoredStandardOtherInAnyCaseReadsAsNonStandardAndOnlyTheFlangeFillsAnEmptyOne) {
  struct Case {
    std::string stored;
    std::string flange;
    std::string valve;
  };
  for (const Case& c : std::vector<Case>{{"OTHER", "Non-Standard", "Non-Standard"},
                                         {"oThEr", "Non-Standard", "Non-Standard"},
                                         {"", "Non-Standard", ""},
                                         {"Othe", "Othe", "Othe"},
                                         {"Other5", "Other5", "Other5"}}) {
    SCOPED_TRACE(c.stored);
    PutText(Built(22), 26, c.stored);
    EXPECT_STREQ(Load<CPipeFlange>().GetStandard(), c.flange.c_str());
    PutText(Built(21), 26, c.stored);
    EXPECT_STREQ(Load<CPipeValve>().GetStandard(), c.valve.c_str());
  }
}

TEST_F(FittingRecordTest, FlangeValuesReadAsNoValueFromEmptyAndAllSpaceFields) {
  RecordView flange = Built(22);
  PutText(flange, 50, "         ");
  CPipeFlange read = Load<CPipeFlange>();
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue1()), kNoValueBits);
  EXPECT_EQ(std::bit_cast<uint32_t>(read.GetValue2()), kNoValueBits);
  EXPECT_EQ(read.GetValue3(), 0.0f);
}

}  // namespace
}  // namespace tarvex::test
