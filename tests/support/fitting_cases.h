#pragma once
// Round-trip tables of the fittings: each object written, the bytes its
// records hold, and what it reads back as. The record tests and the model
// round trips run the same tables.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "text/no_value.h"

namespace tarvex::test {

using namespace std::string_literals;

inline const std::string kRigidText = "Rigid\0"s;

inline std::vector<RoundTripCase<CPipeReducer>> ReducerCases() {
  return {
      {"a value", [](CPipeReducer& r) { r.SetValue(2.5f); }, {{32, "2.5\0"s}}},
      // A blank weight asks the save to compute it, so it must stay blank
      // through an open.
      {"no value is written blank and reads back as no value",
       [](CPipeReducer& r) { r.SetValue(NoValue()); },
       {{32, kBlank8}}},
  };
}

inline std::vector<RoundTripCase<CPipeCut>> CutCases() {
  return {{"a value", [](CPipeCut& c) { c.SetValue(-0.75f); }, {{56, "-0.75\0"s}}}};
}

inline std::vector<RoundTripCase<CPipeTee>> TeeCases() {
  return {
      {"code -1: the factors; the values stay at their defaults",
       [](CPipeTee& t) {
         t.SetTeeCode(-1);
         t.SetFactors({1.5f, 2.0f});
         t.SetValues({7.0f, 8.0f});
       },
       {{20, "\xff\xff"s}, {30, "1.5\0"s}, {39, "2\0"s}},
       [](CPipeTee& t) {
         t.SetTeeCode(-1);
         t.SetFactors({1.5f, 2.0f});
       }},
      {"code 3: the values; the factors stay at their defaults",
       [](CPipeTee& t) {
         t.SetTeeCode(3);
         t.SetValues({0.25f, 4.0f});
         t.SetFactors({2.0f, 2.0f});
       },
       {{20, "\x03\0"s}, {30, "0.25\0"s}, {39, "4\0"s}},
       [](CPipeTee& t) {
         t.SetTeeCode(3);
         t.SetValues({0.25f, 4.0f});
       }},
      {"a code beyond 16 bits keeps its low 16",
       [](CPipeTee& t) {
         t.SetTeeCode(0x10002);
         t.SetValues({1.0f, 0.5f});
       },
       {{20, "\x02\0"s}, {30, "1\0"s}, {39, "0.5\0"s}},
       [](CPipeTee& t) {
         t.SetTeeCode(2);
         t.SetValues({1.0f, 0.5f});
       }},
  };
}

inline std::vector<RoundTripCase<CPipeFlange>> FlangeCases() {
  const float third = 1.0f / 3.0f;
  return {
      {"defaults: blank values, and the empty standard reads as Non-Standard",
       [](CPipeFlange&) {},
       {{12, "Near"s}, {18, "\x01\0"s}, {32, kBlank7}, {50, kBlank7}},
       [](CPipeFlange& f) { f.SetStandard("Non-Standard"); }},
      {"Non-Standard is stored as Other",
       [](CPipeFlange& f) {
         f.SetStandard("Non-Standard");
         f.SetFlangeCode(-2);
         f.SetLocation("Far");
         f.SetValue1(0.1f);
         f.SetValue2(12.0f);
         f.SetValue3(0.1f);
       },
       {{12, "Far\0"s}, {18, "\xfe\xff"s}, {26, "Other\0"s}, {32, OverPresetBlank("0.1")}, {50, OverPresetBlank("12")},
        {60, "\xcd\xcc\xcc\x3d"s}}},
      {"non-standard in any case is stored as Other",
       [](CPipeFlange& f) { f.SetStandard("NON-standard"); },
       {{12, "Near"s}, {18, "\x01\0"s}, {26, "Other\0"s}, {32, kBlank7}, {50, kBlank7}},
       [](CPipeFlange& f) { f.SetStandard("Non-Standard"); }},
      {"a standard of nine characters and a long location are cut",
       [](CPipeFlange& f) {
         f.SetStandard("ANSI-B165");
         f.SetLocation("Middle");
       },
       {{12, "Midd"s}, {18, "\x01\0"s}, {26, "ANSI-\0"s}, {32, kBlank7}, {50, kBlank7}},
       [](CPipeFlange& f) {
         f.SetStandard("ANSI-");
         f.SetLocation("Midd");
       }},
      {"value3 is binary and keeps every bit, value1 goes through the text",
       [=](CPipeFlange& f) {
         f.SetStandard("ASME");
         f.SetValue1(third);
         f.SetValue2(NoValue());
         f.SetValue3(third);
       },
       {{12, "Near"s}, {18, "\x01\0"s}, {26, "ASME\0"s}, {32, OverPresetBlank(".3333333")}, {50, kBlank7},
        {60, "\xab\xaa\xaa\x3e"s}},
       [=](CPipeFlange& f) {
         f.SetStandard("ASME");
         f.SetValue1(0.3333333f);
         f.SetValue3(third);
       }},
  };
}

// The six stiffness fields of the bellows continuation record, named by the
// link at byte 22.
inline std::vector<Bytes> StiffnessFields(const std::array<std::string, 6>& texts) {
  std::vector<Bytes> fields;
  for (int i = 0; i < 6; ++i) fields.push_back({4 + 9 * i, texts[static_cast<size_t>(i)], 22});
  return fields;
}

inline std::vector<Bytes> RigidStiffnessFields() {
  return StiffnessFields({kRigidText, kRigidText, kRigidText, kRigidText, kRigidText, kRigidText});
}

inline std::vector<RoundTripCase<CPipeBellows>> BellowsCases() {
  return {
      {"defaults: blank values, rigid stiffnesses",
       [](CPipeBellows&) {},
       Plus({{32, kBlank7}, {50, kBlank7}}, RigidStiffnessFields())},
      {"value1 as %8f cut to 8 characters; stiffnesses in the order 0 1 3 5 2 4, 1.0 as Free",
       [](CPipeBellows& b) {
         b.SetValue1(1.5f);
         b.SetValue2(2.5f);
         b.SetStiffness({1, 2, 3, 4, 5, 6});
       },
       Plus({{32, "1.500000"s}, {50, OverPresetBlank("2.5")}},
            StiffnessFields({"Free\0"s, "2\0"s, "4\0"s, "6\0"s, "3\0"s, "5\0"s}))},
      {"123.456 is cut to 123.4560",
       [](CPipeBellows& b) {
         b.SetValue1(123.456f);
         b.SetStiffness({1.0e10f, 1.0e10f, 0.5f, 1.0e10f, 1.0e10f, 1.0e10f});
       },
       Plus({{32, "123.4560"s}, {50, kBlank7}},
            StiffnessFields({kRigidText, kRigidText, kRigidText, kRigidText, "0.5\0"s, kRigidText}))},
      {"a negative value keeps its sign",
       [](CPipeBellows& b) { b.SetValue1(-2.5f); },
       Plus({{32, "-2.50000"s}, {50, kBlank7}}, RigidStiffnessFields())},
      {"a whole part longer than 8 characters takes the number text, not a cut number",
       [](CPipeBellows& b) { b.SetValue1(123456789.0f); },
       Plus({{32, "1.235e+8"s}, {50, kBlank7}}, RigidStiffnessFields()),
       [](CPipeBellows& b) { b.SetValue1(1.235e8f); }},
  };
}

inline std::vector<RoundTripCase<CPipeBallandSlipJoint>> BallJointCases() {
  return {
      {"defaults: a blank value", [](CPipeBallandSlipJoint&) {}, {{12, "Near"s}, {32, kBlank7}}},
      {"a value as %8f, a location",
       [](CPipeBallandSlipJoint& j) {
         j.SetValue(2.25f);
         j.SetLocation("Mid");
       },
       {{12, "Mid\0"s}, {32, "2.250000"s}}},
  };
}

inline std::vector<RoundTripCase<CPipeValve>> ValveCases() {
  return {
      {"defaults: three blank values, an empty standard stays empty",
       [](CPipeValve&) {},
       {{32, kBlank7}, {41, kBlank7}, {50, kBlank7}}},
      {"Non-Standard is stored as Other; value3 sits between value1 and value2",
       [](CPipeValve& v) {
         v.SetStandard("Non-Standard");
         v.SetValue1(1.0f);
         v.SetValue2(2.0f);
         v.SetValue3(3.0f);
       },
       {{26, "Other\0"s}, {32, OverPresetBlank("1")}, {41, OverPresetBlank("3")}, {50, OverPresetBlank("2")}}},
      {"a standard of five characters fills its field",
       [](CPipeValve& v) {
         v.SetStandard("API60");
         v.SetValue2(0.5f);
       },
       {{26, "API60"s}, {32, kBlank7}, {41, kBlank7}, {50, OverPresetBlank("0.5")}}},
  };
}

inline std::vector<RoundTripCase<CPipeSIF>> SIFCases() {
  return {
      {"defaults: the third factor blank",
       [](CPipeSIF&) {},
       {{20, "1\0"s}, {29, "1\0"s}, {38, kBlank8}, {47, "1\0"s}, {56, "1\0"s}}},
      {"a blank first factor reads as 0",
       [](CPipeSIF& s) { s.SetFactors({NoValue(), 1.5f, 2.0f, 2.5f, 3.0f}); },
       {{20, kBlank8}, {29, "1.5\0"s}, {38, "2\0"s}, {47, "2.5\0"s}, {56, "3\0"s}},
       [](CPipeSIF& s) { s.SetFactors({0.0f, 1.5f, 2.0f, 2.5f, 3.0f}); }},
  };
}

}  // namespace tarvex::test
