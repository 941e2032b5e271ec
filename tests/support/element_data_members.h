#pragma once
// Every member of each element-data class as (name, value) texts, for the
// round trips to compare: type and subtype first (the label is compared on
// its own, the full label is composed on request and never stored), then
// the class's, floats bit for bit.
#include <string>

#include "support/kind_round_trip.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace tarvex::test {

inline Members BaseOf(const CPipeExtraData& item) {
  return {{"type", std::to_string(item.GetType())}, {"subType", std::to_string(item.GetSubType())}};
}

inline Members With(Members members, const Members& more) {
  members.insert(members.end(), more.begin(), more.end());
  return members;
}

template <class Table>
void AddTable(Members& members, const std::string& name, const Table& table) {
  for (size_t r = 0; r < table.size(); ++r) AddFloats(members, name + "[" + std::to_string(r) + "]", table[r]);
}

// --- Supports, anchors and displacements ---

inline Members Of(const CPipeDispl& d) {
  Members m = With(BaseOf(d), {{"location", d.GetLocation()}});
  AddTable(m, "displacements", d.GetDisplacements());
  return m;
}

inline Members Of(const CPipeAnchor& a) {
  Members m = With(BaseOf(a), {{"anchorFlag", std::to_string(a.GetAnchorFlag())}, {"location", a.GetLocation()}});
  AddFloats(m, "stiffness1", a.GetStiffness1());
  AddFloats(m, "stiffness2", a.GetStiffness2());
  AddTable(m, "displacements", a.GetDisplacements());
  return m;
}

inline Members Of(const CPipeSupport& s) {
  Members m = With(BaseOf(s), {{"kind", std::to_string(s.GetKind())},
                               {"location", s.GetLocation()},
                               {"stiffness", FloatBits(s.GetStiffness())},
                               {"supportValue1", FloatBits(s.GetSupportValue1())},
                               {"supportValue2", FloatBits(s.GetSupportValue2())},
                               {"supportValue3", FloatBits(s.GetSupportValue3())},
                               {"onewayCode", std::to_string(s.GetOnewayCode())},
                               {"limitstopCode", std::to_string(s.GetLimitstopCode())},
                               {"supportValue4", FloatBits(s.GetSupportValue4())},
                               {"supportValue5", FloatBits(s.GetSupportValue5())}});
  AddFloats(m, "supportVector", s.GetSupportVector());
  AddFloats(m, "direction", s.GetDirection());
  return m;
}

// --- Fittings ---

inline Members Of(const CPipeReducer& r) { return With(BaseOf(r), {{"value", FloatBits(r.GetValue())}}); }
inline Members Of(const CPipeCut& c) { return With(BaseOf(c), {{"value", FloatBits(c.GetValue())}}); }

inline Members Of(const CPipeTee& t) {
  Members m = With(BaseOf(t), {{"teeCode", std::to_string(t.GetTeeCode())}});
  AddFloats(m, "factors", t.GetFactors());
  AddFloats(m, "values", t.GetValues());
  return m;
}

inline Members Of(const CPipeFlange& f) {
  return With(BaseOf(f), {{"flangeCode", std::to_string(f.GetFlangeCode())},
                          {"value1", FloatBits(f.GetValue1())},
                          {"value2", FloatBits(f.GetValue2())},
                          {"value3", FloatBits(f.GetValue3())},
                          {"location", f.GetLocation()},
                          {"standard", f.GetStandard()}});
}

inline Members Of(const CPipeBellows& b) {
  Members m = With(BaseOf(b), {{"value1", FloatBits(b.GetValue1())}, {"value2", FloatBits(b.GetValue2())}});
  AddFloats(m, "stiffness", b.GetStiffness());
  return m;
}

inline Members Of(const CPipeBallandSlipJoint& j) {
  return With(BaseOf(j), {{"value", FloatBits(j.GetValue())}, {"location", j.GetLocation()}});
}

inline Members Of(const CPipeValve& v) {
  return With(BaseOf(v), {{"value1", FloatBits(v.GetValue1())},
                          {"value2", FloatBits(v.GetValue2())},
                          {"value3", FloatBits(v.GetValue3())},
                          {"standard", v.GetStandard()}});
}

inline Members Of(const CPipeSIF& s) {
  Members m = BaseOf(s);
  AddFloats(m, "factors", s.GetFactors());
  return m;
}

// --- Masses, forces and excitations ---

inline Members Of(const CPipeMass& m) {
  return With(BaseOf(m), {{"mass", FloatBits(m.GetMass())}, {"location", m.GetLocation()}});
}
inline Members Of(const CPipeWeight& w) {
  return With(BaseOf(w), {{"weight", FloatBits(w.GetWeight())}, {"location", w.GetLocation()}});
}

inline Members Of(const CPipeForce& f) {
  Members m = With(BaseOf(f), {{"location", f.GetLocation()}});
  AddFloats(m, "components", f.GetComponents());
  return m;
}

inline Members Of(const CPipeSpectrum& s) {
  return With(BaseOf(s), {{"location", s.GetLocation()},
                          {"spectrumNames[0]", s.GetSpectrumName(0)},
                          {"spectrumNames[1]", s.GetSpectrumName(1)},
                          {"spectrumNames[2]", s.GetSpectrumName(2)}});
}

inline Members Of(const CPipeHarmonic& h) {
  Members m = With(BaseOf(h), {{"location", h.GetLocation()},
                               {"displacementFlag", std::to_string(h.GetDisplacementFlag())},
                               {"axis", std::to_string(h.GetAxis())}});
  AddFloats(m, "amplitudes", h.GetAmplitudes());
  AddFloats(m, "values", h.GetValues());
  return m;
}

inline Members Of(const CPipeHistory& h) {
  return With(BaseOf(h), {{"value", FloatBits(h.GetValue())},
                          {"location", h.GetLocation()},
                          {"historyName", h.GetHistoryName()},
                          {"directionCode", h.GetDirectionCode()}});
}

}  // namespace tarvex::test
