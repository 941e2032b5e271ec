/*
 * Supplies the rows that RunRoundTrips works through for the load objects. For a row it applies
 * build to a default object, saves it, checks the record bytes, loads it again and compares the
 * members with a default object passed through readsBack, or through build when the row has no
 * readsBack. A row therefore needs a readsBack wherever saving cuts or normalises a member. The
 * harmonic rows share helpers because their sixteen numbers lie in two linked continuation
 * records.
 */
#pragma once
// Round-trip tables of the masses, weights, forces and excitations: each
// object written, the bytes its records hold, and what it reads back as.
// The record tests and the model round trips run the same tables.
#include <array>
#include <string>
#include <vector>

#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_element_loads.h"

namespace tarvex::test {

using namespace std::string_literals;

// A location of four characters fills its field and is listed without a NUL; a shorter one, such
// as "Far" below, is listed with it.
inline std::vector<RoundTripCase<CPipeMass>> MassCases() {
  return {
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
  };
}

inline std::vector<RoundTripCase<CPipeWeight>> WeightCases() {
  return {{"a weight",
           [](CPipeWeight& w) {
             w.SetWeight(-150.0f);
             w.SetLocation("Far");
           },
           {{12, "Far\0"s}, {38, "-150\0"s}}}};
}

// Component i lies at 23 + 9 * i, so the sixth starts at 68. The last two fix the number format:
// 1.0e6 is written out in full, and -1.0e-5 takes a three-digit exponent.
inline std::vector<RoundTripCase<CPipeForce>> ForceCases() {
  return {{"six components",
           [](CPipeForce& f) { f.SetComponents({1.0f, -2.0f, 3.5f, 0.0f, 1.0e6f, -1.0e-5f}); },
           {{12, "Near"s}, {23, "1\0"s}, {32, "-2\0"s}, {41, "3.5\0"s}, {50, "0\0"s}, {59, "1000000\0"s},
            {68, "-1e-005\0"s}}}};
}

// Name i lies at 17 + 9 * i. An unset name leaves NULs, not spaces: the second row lists no bytes
// there, and unlisted bytes must be 0.
inline std::vector<RoundTripCase<CPipeSpectrum>> SpectrumCases() {
  return {
      {"three names; one of eight characters fills its field",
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
  };
}

// --- Harmonics ---

// The eight fields of a harmonic continuation record: the amplitudes are
// linked at 20, the values at 22.
inline std::vector<Bytes> HarmonicTable(int link, const std::array<std::string, 8>& texts) {
  std::vector<Bytes> fields;
  // Field k starts at 4 + 9 * k, so the eighth is at 67. The NUL is added here, so callers pass
  // bare texts.
  for (int k = 0; k < 8; ++k) fields.push_back({4 + 9 * k, texts[static_cast<size_t>(k)] + '\0', link});
  return fields;
}

// Entries in own have link 0 and describe the item's record. Links 20 and 22 must name two
// different records, even when both sets of texts are equal.
inline std::vector<Bytes> HarmonicRecords(std::vector<Bytes> own, const std::array<std::string, 8>& amplitudes,
                                          const std::array<std::string, 8>& values) {
  return Plus(Plus(own, HarmonicTable(20, amplitudes)), HarmonicTable(22, values));
}

inline const std::array<std::string, 8> kHarmonicZeros = {"0", "0", "0", "0", "0", "0", "0", "0"};

// Amplitudes and values get the same numbers, so a unit conversion applied to the wrong set shows
// up in the bytes.
inline void DisplacementHarmonic(CPipeHarmonic& h) {
  h.SetDisplacementFlag(1);
  h.SetAmplitudes({2.0f, 0.5f, 0, 0, 0, 0, 0, 0});
  h.SetValues({2.0f, 0.5f, 0, 0, 0, 0, 0, 0});
}

inline void ForceHarmonic(CPipeHarmonic& h) {
  h.SetAmplitudes({2.0f, 0, 0, 0, 0, 0, 0, -10.0f});
  h.SetValues({2.0f, 0, 0, 0, 0, 0, 0, -10.0f});
}

inline const std::vector<Bytes> kDisplacementHarmonicBytes = {{2, "\x02\0"s}, {12, "Near"s}, {17, "X\0"s}};
inline const std::vector<Bytes> kForceHarmonicBytes = {{12, "Near"s}, {17, "X\0"s}};

// Amplitudes in English input units, or while no input table is in use:
// the factor is 1.
inline std::vector<RoundTripCase<CPipeHarmonic>> HarmonicEnglishCases() {
  return {
      {"English input: lengths as they are", DisplacementHarmonic,
       HarmonicRecords(kDisplacementHarmonicBytes, {"2", "0.5", "0", "0", "0", "0", "0", "0"},
                       {"2", "0.5", "0", "0", "0", "0", "0", "0"})},
      {"English input: forces as they are", ForceHarmonic,
       HarmonicRecords(kForceHarmonicBytes, {"2", "0", "0", "0", "0", "0", "0", "-10"},
                       {"2", "0", "0", "0", "0", "0", "0", "-10"})},
  };
}

// Amplitudes in SI input units: millimetres and newtons.
inline std::vector<RoundTripCase<CPipeHarmonic>> HarmonicSICases() {
  // A length of 2 is saved as 2 * 25.4 = 50.8, a force of 2 as 2 * 4.448 = 8.896. Neither row has
  // a readsBack, so loading must undo the factor bit for bit. The table does not select the units;
  // the trip's setup has to do so before the save.
  return {
      {"SI input: lengths in millimetres, values untouched", DisplacementHarmonic,
       HarmonicRecords(kDisplacementHarmonicBytes, {"50.8", "12.7", "0", "0", "0", "0", "0", "0"},
                       {"2", "0.5", "0", "0", "0", "0", "0", "0"})},
      {"SI input: forces in newtons", ForceHarmonic,
       HarmonicRecords(kForceHarmonicBytes, {"8.896", "0", "0", "0", "0", "0", "0", "-44.48"},
                       {"2", "0", "0", "0", "0", "0", "0", "-10"})},
  };
}

// These rows set no amplitudes or values, yet all sixteen fields are listed, because an unset
// number is written as the text 0.
inline std::vector<RoundTripCase<CPipeHarmonic>> HarmonicAxisCases() {
  return {
      {"axis Z", [](CPipeHarmonic& h) { h.SetAxis(2); },
       HarmonicRecords({{12, "Near"s}, {17, "Z\0"s}}, kHarmonicZeros, kHarmonicZeros)},
      {"axis Y, location cut",
       [](CPipeHarmonic& h) {
         h.SetAxis(1);
         h.SetLocation("Middle");
       },
       HarmonicRecords({{12, "Midd"s}, {17, "Y\0"s}}, kHarmonicZeros, kHarmonicZeros),
       [](CPipeHarmonic& h) {
         h.SetAxis(1);
         h.SetLocation("Midd");
       }},
      {"an unknown axis is saved as X and reads as 0", [](CPipeHarmonic& h) { h.SetAxis(7); },
       HarmonicRecords({{12, "Near"s}, {17, "X\0"s}}, kHarmonicZeros, kHarmonicZeros), [](CPipeHarmonic&) {}},
      {"any non-zero flag sets the bit and reads as 1", [](CPipeHarmonic& h) { h.SetDisplacementFlag(5); },
       HarmonicRecords({{2, "\x02\0"s}, {12, "Near"s}, {17, "X\0"s}}, kHarmonicZeros, kHarmonicZeros),
       [](CPipeHarmonic& h) { h.SetDisplacementFlag(1); }},
  };
}

// The value is written over a preset blank: "3.25" and its NUL cover five of the eight bytes, and
// two spaces and the last NUL remain. A default value is saved as the blank and must load as the
// default again.
inline std::vector<RoundTripCase<CPipeHistory>> HistoryCases() {
  return {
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
  };
}

}  // namespace tarvex::test
