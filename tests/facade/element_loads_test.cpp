// The records of masses, weights, forces and excitations: each kind written
// field by field, its bytes checked, and read back member by member.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "text/no_value.h"
#include "units/unit_tables.h"

namespace tarvex::test {
namespace {

using namespace std::string_literals;
using TarvexPipeDb::English;
using TarvexPipeDb::SI;

Members Of(const CPipeMass& m) { return {{"mass", FloatBits(m.GetMass())}, {"location", m.GetLocation()}}; }
Members Of(const CPipeWeight& w) { return {{"weight", FloatBits(w.GetWeight())}, {"location", w.GetLocation()}}; }

Members Of(const CPipeForce& f) {
  Members m = {{"location", f.GetLocation()}};
  AddFloats(m, "components", f.GetComponents());
  return m;
}

Members Of(const CPipeSpectrum& s) {
  return {{"location", s.GetLocation()},
          {"spectrumNames[0]", s.GetSpectrumName(0)},
          {"spectrumNames[1]", s.GetSpectrumName(1)},
          {"spectrumNames[2]", s.GetSpectrumName(2)}};
}

Members Of(const CPipeHarmonic& h) {
  Members m = {{"location", h.GetLocation()},
               {"displacementFlag", std::to_string(h.GetDisplacementFlag())},
               {"axis", std::to_string(h.GetAxis())}};
  AddFloats(m, "amplitudes", h.GetAmplitudes());
  AddFloats(m, "values", h.GetValues());
  return m;
}

Members Of(const CPipeHistory& h) {
  return {{"value", FloatBits(h.GetValue())},
          {"location", h.GetLocation()},
          {"historyName", h.GetHistoryName()},
          {"directionCode", h.GetDirectionCode()}};
}

using ElementLoadRecordTest = KindRoundTrip;

TEST_F(ElementLoadRecordTest, MassWeightAndForce) {
  RunRoundTrips<CPipeMass>(
      16, 68,
      {
          {"defaults", [](CPipeMass&) {}, {{12, "Near"s}, {47, "0\0"s}}},
          {"a location longer than four characters keeps its first four",
           [](CPipeMass& m) {
             m.SetMass(12.5f);
             m.SetLocation("Middle");
           },
           {{12, "Midd"s}, {47, "12.5\0"s}},
           [](CPipeMass& m) {
             m.SetMass(12.5f);
             m.SetLocation("Midd");
           }},
      },
      Of);
  RunRoundTrips<CPipeWeight>(14, 68, {{"a weight",
                               [](CPipeWeight& w) {
                                 w.SetWeight(-150.0f);
                                 w.SetLocation("Far");
                               },
                               {{12, "Far\0"s}, {38, "-150\0"s}}}},
                             Of);
  RunRoundTrips<CPipeForce>(
      15, 78,
      {{"six components",
        [](CPipeForce& f) { f.SetComponents({1.0f, -2.0f, 3.5f, 0.0f, 1.0e6f, -1.0e-5f}); },
        {{12, "Near"s}, {23, "1\0"s}, {32, "-2\0"s}, {41, "3.5\0"s}, {50, "0\0"s}, {59, "1000000\0"s},
         {68, "-1e-005\0"s}}}},
      Of);
}

TEST_F(ElementLoadRecordTest, SpectrumNamesOfEightCharactersFillTheirFields) {
  RunRoundTrips<CPipeSpectrum>(
      38, 44,
      {
          {"three names",
           [](CPipeSpectrum& s) {
             s.SetSpectrumName(0, "ABCDEFGH");
             s.SetSpectrumName(1, "SHORT");
             s.SetSpectrumName(2, "EL CENTRO 1940");
           },
           {{12, "Near"s}, {17, "ABCDEFGH"s}, {26, "SHORT\0"s}, {35, "EL CENTR"s}},
           [](CPipeSpectrum& s) {
             s.SetSpectrumName(0, "ABCDEFGH");
             s.SetSpectrumName(1, "SHORT");
             s.SetSpectrumName(2, "EL CENTR");
           }},
          {"no names", [](CPipeSpectrum& s) { s.SetLocation("Far"); }, {{12, "Far\0"s}}},
      },
      Of);
}

// The eight fields of a harmonic continuation record.
std::vector<Bytes> TableFields(int link, const std::array<std::string, 8>& texts) {
  std::vector<Bytes> fields;
  for (int k = 0; k < 8; ++k) fields.push_back({4 + 9 * k, texts[static_cast<size_t>(k)] + '\0', link});
  return fields;
}

const std::array<std::string, 8> kZeros = {"0", "0", "0", "0", "0", "0", "0", "0"};

// The item is record 2; its values record (link at 22, record 3) is taken
// before its amplitudes record (link at 20, record 4).
std::vector<Bytes> Harmonic(std::vector<Bytes> own, const std::array<std::string, 8>& amplitudes,
                            const std::array<std::string, 8>& values) {
  return Plus(Plus(Plus(own, {{20, "\x04\0"s}, {22, "\x03\0"s}}), TableFields(20, amplitudes)),
              TableFields(22, values));
}

void InputUnits(int system) { SelectUnitTables(system, system); }

TEST_F(ElementLoadRecordTest, HarmonicAmplitudesCrossTheRecordInTheInputUnits) {
  auto displacement = [](CPipeHarmonic& h) {
    h.SetDisplacementFlag(1);
    h.SetAmplitudes({2.0f, 0.5f, 0, 0, 0, 0, 0, 0});
    h.SetValues({2.0f, 0.5f, 0, 0, 0, 0, 0, 0});
  };
  auto force = [](CPipeHarmonic& h) {
    h.SetAmplitudes({2.0f, 0, 0, 0, 0, 0, 0, -10.0f});
    h.SetValues({2.0f, 0, 0, 0, 0, 0, 0, -10.0f});
  };
  const std::vector<Bytes> withFlag = {{2, "\x02\0"s}, {12, "Near"s}, {17, "X\0"s}};
  const std::vector<Bytes> withoutFlag = {{12, "Near"s}, {17, "X\0"s}};

  RunRoundTrips<CPipeHarmonic>(
      37, 24,
      {
          {"English input: lengths as they are", displacement,
           Harmonic(withFlag, {"2", "0.5", "0", "0", "0", "0", "0", "0"}, {"2", "0.5", "0", "0", "0", "0", "0", "0"})},
          {"English input: forces as they are", force,
           Harmonic(withoutFlag, {"2", "0", "0", "0", "0", "0", "0", "-10"}, {"2", "0", "0", "0", "0", "0", "0", "-10"})},
      },
      Of, [] { InputUnits(English); });
  RunRoundTrips<CPipeHarmonic>(
      37, 24,
      {
          {"SI input: lengths in millimetres, values untouched", displacement,
           Harmonic(withFlag, {"50.8", "12.7", "0", "0", "0", "0", "0", "0"}, {"2", "0.5", "0", "0", "0", "0", "0", "0"})},
          {"SI input: forces in newtons", force,
           Harmonic(withoutFlag, {"8.896", "0", "0", "0", "0", "0", "0", "-44.48"},
                    {"2", "0", "0", "0", "0", "0", "0", "-10"})},
      },
      Of, [] { InputUnits(SI); });
  // While no input table is in use the factor is 1.
  RunRoundTrips<CPipeHarmonic>(
      37, 24,
      {{"no input table", displacement,
        Harmonic(withFlag, {"2", "0.5", "0", "0", "0", "0", "0", "0"}, {"2", "0.5", "0", "0", "0", "0", "0", "0"})}},
      Of);
}

TEST_F(ElementLoadRecordTest, HarmonicAxisLettersAndFlag) {
  RunRoundTrips<CPipeHarmonic>(
      37, 24,
      {
          {"axis Z", [](CPipeHarmonic& h) { h.SetAxis(2); }, Harmonic({{12, "Near"s}, {17, "Z\0"s}}, kZeros, kZeros)},
          {"axis Y, location cut", [](CPipeHarmonic& h) {
             h.SetAxis(1);
             h.SetLocation("Middle");
           },
           Harmonic({{12, "Midd"s}, {17, "Y\0"s}}, kZeros, kZeros), [](CPipeHarmonic& h) {
             h.SetAxis(1);
             h.SetLocation("Midd");
           }},
          {"an unknown axis is saved as X and reads as 0", [](CPipeHarmonic& h) { h.SetAxis(7); },
           Harmonic({{12, "Near"s}, {17, "X\0"s}}, kZeros, kZeros), [](CPipeHarmonic&) {}},
          {"any non-zero flag sets the bit and reads as 1", [](CPipeHarmonic& h) { h.SetDisplacementFlag(5); },
           Harmonic({{2, "\x02\0"s}, {12, "Near"s}, {17, "X\0"s}}, kZeros, kZeros),
           [](CPipeHarmonic& h) { h.SetDisplacementFlag(1); }},
      },
      Of);
}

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

TEST_F(ElementLoadRecordTest, History) {
  RunRoundTrips<CPipeHistory>(
      36, 68,
      {
          {"defaults: a blank value, direction TX filling its field",
           [](CPipeHistory&) {},
           {{12, "Near"s}, {47, "       \0"s}, {65, "TX"s}}},
          {"a value, a name, a direction",
           [](CPipeHistory& h) {
             h.SetValue(3.25f);
             h.SetHistoryName("PULSE");
             h.SetDirectionCode("RY");
           },
           {{12, "Near"s}, {47, "3.25\0  \0"s}, {56, "PULSE\0"s}, {65, "RY"s}}},
          {"a long name keeps eight characters, a long direction two",
           [](CPipeHistory& h) {
             h.SetHistoryName("EARTHQUAKE01");
             h.SetDirectionCode("TXY");
           },
           {{12, "Near"s}, {47, "       \0"s}, {56, "EARTHQUA"s}, {65, "TX"s}},
           [](CPipeHistory& h) {
             h.SetHistoryName("EARTHQUA");
             h.SetDirectionCode("TX");
           }},
      },
      Of);
}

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
