// The records of masses, weights, forces and excitations: each kind written
// field by field, its bytes checked, and read back member by member.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "support/element_data_members.h"
#include "support/element_load_cases.h"
#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "text/no_value.h"
#include "units/unit_tables.h"

namespace tarvex::test {
namespace {

using namespace std::string_literals;
using TarvexPipeDb::English;
using TarvexPipeDb::SI;

void InputUnits(int system) { SelectUnitTables(system, system); }

using ElementLoadRecordTest = KindRoundTrip;

TEST_F(ElementLoadRecordTest, MassWeightAndForce) {
  RunRoundTrips<CPipeMass>(16, 68, MassCases(), Of);
  RunRoundTrips<CPipeWeight>(14, 68, WeightCases(), Of);
  RunRoundTrips<CPipeForce>(15, 78, ForceCases(), Of);
}

TEST_F(ElementLoadRecordTest, SpectrumNamesOfEightCharactersFillTheirFields) {
  RunRoundTrips<CPipeSpectrum>(38, 44, SpectrumCases(), Of);
}

TEST_F(ElementLoadRecordTest, HarmonicAmplitudesCrossTheRecordInTheInputUnits) {
  RunRoundTrips<CPipeHarmonic>(37, 24, HarmonicEnglishCases(), Of, [] { InputUnits(English); });
  RunRoundTrips<CPipeHarmonic>(37, 24, HarmonicSICases(), Of, [] { InputUnits(SI); });
  // While no input table is in use the factor is 1.
  RunRoundTrips<CPipeHarmonic>(37, 24, {HarmonicEnglishCases()[0]}, Of);
}

TEST_F(ElementLoadRecordTest, HarmonicAxisLettersAndFlag) { RunRoundTrips<CPipeHarmonic>(37, 24, HarmonicAxisCases(), Of); }

TEST_F(ElementLoadRecordTest, HarmonicAxisTextIsReadIgnoringCase) {
  struct Case {
    std::string text;
    int axis;
  };
  for (const Case& c : std::vector<Case>{{"x", 0}, {"y", 1}, {"z", 2}, {"Y", 1}, {"W", 0}, {"", 0}, {"YZ", 0}}) {
    SCOPED_TRACE(c.text);
    PutText(Built(37), 17, c.text);
    EXPECT_EQ(Load<CPipeHarmonic>().GetAxis(), c.axis);
  }
}

TEST_F(ElementLoadRecordTest, HarmonicReadsTheRecordsItsLinksNameAndSkipsAMissingOne) {
  RecordView harmonic = Built(37);
  InputUnits(SI);
  RecordView amplitudes = Put(3, 42);
  harmonic.SetWord(2, 2);  // the flag word: displacements, in millimetres
  harmonic.SetWord(20, 3);
  harmonic.SetWord(22, 999);  // no such record
  PutText(amplitudes, 4, "50.8");
  PutText(amplitudes, 67, "  -25.4");
  CPipeHarmonic read = Load<CPipeHarmonic>();
  EXPECT_EQ(read.GetDisplacementFlag(), 1);
  EXPECT_EQ(read.GetAmplitudes(), (std::array<float, 8>{2.0f, 0, 0, 0, 0, 0, 0, -1.0f}));
  EXPECT_EQ(read.GetValues(), CPipeHarmonic().GetValues());
}

TEST_F(ElementLoadRecordTest, History) { RunRoundTrips<CPipeHistory>(36, 68, HistoryCases(), Of); }

TEST_F(ElementLoadRecordTest, BlankFieldsReadAsZeroExceptTheHistoryValue) {
  const std::string spaces(50, ' ');  // bytes 17-66: every number field of the four kinds
  PutText(Built(16), 17, spaces);
  EXPECT_EQ(std::bit_cast<uint32_t>(Load<CPipeMass>().GetMass()), 0u);
  PutText(Built(14), 17, spaces);
  EXPECT_EQ(std::bit_cast<uint32_t>(Load<CPipeWeight>().GetWeight()), 0u);
  PutText(Built(15), 17, spaces);
  EXPECT_EQ(Load<CPipeForce>().GetComponents(), (std::array<float, 6>{}));
  PutText(Built(36), 17, spaces.substr(0, 39));  // up to the history's texts at 56
  EXPECT_EQ(std::bit_cast<uint32_t>(Load<CPipeHistory>().GetValue()), kNoValueBits);
}

}  // namespace
}  // namespace tarvex::test
