/*
 * Flattens settings objects into ordered lists of named numbers and compares two such lists. An
 * overload of MembersOf for each type reads the object through its getters, and the AddMember
 * overloads break arrays and text down to single floats or integers. ExpectSameMembers then pairs
 * the entries of the two lists by position, so both must come from the same MembersOf overload. A
 * member that its MembersOf does not list is not compared.
 */
#pragma once
// The members of the user tables and the dynamic load settings as lists of
// (name, value), so that a test compares an object written with the one read
// back member by member: bit for bit, or within a field's precision.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex::test {

// One flattened number, kept in two forms: the bits decide exact comparisons, the double serves
// tolerances and failure messages. Widening a float or an int32_t to double loses nothing.
struct MemberValue {
  std::string name;
  double value;
  uint64_t bits;  // a float's bits, an integer's value
  // Only floats may use a tolerance; integers are compared by their bits even when one is given.
  bool isFloat;
};
using MemberList = std::vector<MemberValue>;

// Bits tell apart what == does not: 0.0f gives 0 and -0.0f gives 0x80000000. They also let a NaN
// equal itself, which == would refuse.
inline void AddMember(MemberList& list, const std::string& name, float value) {
  list.push_back({name, value, std::bit_cast<uint32_t>(value), true});
}
inline void AddMember(MemberList& list, const std::string& name, int32_t value) {
  list.push_back({name, static_cast<double>(value), static_cast<uint64_t>(static_cast<int64_t>(value)), false});
}
// Lists the characters as integers and closes with a 0, so that neighbouring texts cannot run
// together. "AB" then "C" gives 65 66 0 67 0, while "A" then "BC" gives 65 0 66 67 0: equal in
// length, but different at the second entry. An empty text still adds one entry.
inline void AddMember(MemberList& list, const std::string& name, const std::string& text) {
  for (size_t i = 0; i <= text.size(); ++i)
    AddMember(list, name + "[" + std::to_string(i) + "]", static_cast<int32_t>(i < text.size() ? text[i] : 0));
}
template <class T, size_t N>
void AddMember(MemberList& list, const std::string& name, const std::array<T, N>& values) {
  for (size_t i = 0; i < N; ++i) AddMember(list, name + "[" + std::to_string(i) + "]", values[i]);
}
// For tables reached through an indexed getter: calls get with 0 to count - 1. What get returns
// picks the AddMember overload, and so whether a tolerance can apply.
template <class Get>
void AddMembers(MemberList& list, const std::string& name, int count, Get get) {
  for (int i = 0; i < count; ++i) AddMember(list, name + "[" + std::to_string(i) + "]", get(i));
}

// Both columns are listed over the full kMaxRows, so entries past the rows in use are compared
// too.
inline MemberList MembersOf(const CPipeSpectrumUser& s) {
  MemberList list;
  AddMember(list, "spectrumKind", s.GetSpectrumKind());
  AddMembers(list, "firstColumn", CPipeSpectrumUser::kMaxRows, [&](int i) { return s.GetFirstColumn(i); });
  AddMembers(list, "secondColumn", CPipeSpectrumUser::kMaxRows, [&](int i) { return s.GetSecondColumn(i); });
  return list;
}
inline MemberList MembersOf(const CPipeHistoryUser& h) {
  MemberList list;
  AddMembers(list, "times", CPipeHistoryUser::kMaxPoints, [&](int i) { return h.GetTime(i); });
  AddMembers(list, "values", CPipeHistoryUser::kMaxPoints, [&](int i) { return h.GetValue(i); });
  return list;
}
inline MemberList MembersOf(const CPipeHarmonicUser& h) {
  MemberList list;
  AddMember(list, "harmonicReal1", h.GetHarmonicReal1());
  AddMember(list, "harmonicInteger", h.GetHarmonicInteger());
  AddMember(list, "harmonicReal2", h.GetHarmonicReal2());
  AddMember(list, "realTable1", h.GetRealTable1());
  AddMember(list, "realTable2", h.GetRealTable2());
  AddMember(list, "integerTable1", h.GetIntegerTable1());
  AddMember(list, "integerTable2", h.GetIntegerTable2());
  return list;
}
inline MemberList MembersOf(const CPipeSeismic& s) {
  MemberList list;
  AddMember(list, "seismicA", s.GetSeismicA());
  AddMember(list, "seismicB", s.GetSeismicB());
  AddMember(list, "seismicC", s.GetSeismicC());
  return list;
}
inline MemberList MembersOf(const CPipeWind& w) {
  MemberList list;
  AddMember(list, "windOption", w.GetWindOption());
  AddMember(list, "windA", w.GetWindA());
  AddMember(list, "windB", w.GetWindB());
  AddMember(list, "windC", w.GetWindC());
  AddMember(list, "profileFirst", w.GetProfileFirst());
  AddMember(list, "profileSecond", w.GetProfileSecond());
  return list;
}
inline MemberList MembersOf(const CPipeResponse& r) {
  MemberList list;
  AddMember(list, "responseA", r.GetResponseA());
  AddMember(list, "responseB", r.GetResponseB());
  AddMember(list, "responseC", r.GetResponseC());
  AddMember(list, "spectrumRefs", r.GetSpectrumRefs());
  AddMember(list, "responseValue", r.GetResponseValue());
  AddMember(list, "combinationOption1", r.GetCombinationOption1());
  AddMember(list, "combinationOption2", r.GetCombinationOption2());
  AddMember(list, "combinationOption3", r.GetCombinationOption3());
  return list;
}
inline MemberList MembersOf(const CPipeHistoryLoad& h) {
  MemberList list;
  AddMember(list, "historyInt1", h.GetHistoryInt1());
  AddMember(list, "historyInt2", h.GetHistoryInt2());
  AddMember(list, "historyInt3", h.GetHistoryInt3());
  AddMember(list, "historyReal1", h.GetHistoryReal1());
  AddMember(list, "historyReal2", h.GetHistoryReal2());
  AddMember(list, "historyFactors", h.GetHistoryFactors());
  // Names are flattened per character, so a failure points at an entry such as historyNames[0][2].
  for (int n = 0; n < CPipeHistoryLoad::kHistoryNameCount; ++n)
    AddMember(list, "historyNames[" + std::to_string(n) + "]", std::string(h.GetHistoryName(n)));
  return list;
}
inline MemberList MembersOf(const CPipePitch& p) {
  MemberList list;
  AddMember(list, "pitchValues", p.GetPitchValues());
  AddMember(list, "pitchFirst", p.GetPitchFirst());
  AddMember(list, "pitchSecond", p.GetPitchSecond());
  // Listed as integers, the flags must match exactly whatever tolerance the caller passes.
  AddMember(list, "pitchFlag1", static_cast<int32_t>(p.IsPitchFlag1()));
  AddMember(list, "pitchFlag2", static_cast<int32_t>(p.IsPitchFlag2()));
  return list;
}

// Every member equal: bit for bit when `relative` is 0, else floats within
// that relative difference (no value still only as no value).
inline void ExpectSameMembers(const MemberList& written, const MemberList& read, double relative = 0.0) {
  // Keeps read[i] within range below. A fatal failure leaves only this function; the calling test
  // goes on.
  ASSERT_EQ(written.size(), read.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const MemberValue& w = written[i];
    const MemberValue& r = read[i];
    // A NaN on either side forces the bit comparison, since EXPECT_NEAR fails for any NaN, even
    // for two equal ones. Otherwise the allowed difference scales with the written value but not
    // below 1: with relative 0.001, a written 2000 allows 2 and a written 0.5 allows 0.001.
    if (relative == 0.0 || !w.isFloat || std::isnan(w.value) || std::isnan(r.value))
      EXPECT_EQ(r.bits, w.bits) << w.name << ": written " << w.value << ", read " << r.value;
    else
      EXPECT_NEAR(r.value, w.value, relative * std::max(1.0, std::fabs(w.value))) << w.name;
  }
}

}  // namespace tarvex::test
