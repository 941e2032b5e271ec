// The members of the element data: restraints, fittings, and the loads and
// excitations on a row. Their subtype, full label and the base members
// are shown with every object; these are the subclasses' own.
#include "dump_members.h"
#include "dump_values.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

DumpJson DisplacementValues(const DisplacementTable& table) {
  DumpJson rows = DumpJson::array();
  for (const auto& row : table) rows.push_back(FloatValues(row));
  return rows;
}

constexpr Member<CPipeDispl> kDisplMembers[] = {
    {"displacements", [](const CPipeDispl& d) { return DisplacementValues(d.GetDisplacements()); }},
    {"location", [](const CPipeDispl& d) { return TextValue(d.GetLocation(), CPipeDispl::kLocationSize); }},
};

constexpr Member<CPipeAnchor> kAnchorMembers[] = {
    {"anchorFlag", [](const CPipeAnchor& a) { return DumpJson(a.GetAnchorFlag()); }},
    {"stiffness1", [](const CPipeAnchor& a) { return FloatValues(a.GetStiffness1()); }},
    {"stiffness2", [](const CPipeAnchor& a) { return FloatValues(a.GetStiffness2()); }},
    {"displacements", [](const CPipeAnchor& a) { return DisplacementValues(a.GetDisplacements()); }},
    {"location", [](const CPipeAnchor& a) { return TextValue(a.GetLocation(), CPipeAnchor::kLocationSize); }},
};

using Support = CPipeSupport;
constexpr Member<Support> kSupportMembers[] = {
    {"stiffness", [](const Support& s) { return FloatValue(s.GetStiffness()); }},
    {"supportValue1", [](const Support& s) { return FloatValue(s.GetSupportValue1()); }},
    {"supportValue2", [](const Support& s) { return FloatValue(s.GetSupportValue2()); }},
    {"supportValue3", [](const Support& s) { return FloatValue(s.GetSupportValue3()); }},
    {"onewayCode", [](const Support& s) { return DumpJson(s.GetOnewayCode()); }},
    {"limitstopCode", [](const Support& s) { return DumpJson(s.GetLimitstopCode()); }},
    {"supportValue4", [](const Support& s) { return FloatValue(s.GetSupportValue4()); }},
    {"supportValue5", [](const Support& s) { return FloatValue(s.GetSupportValue5()); }},
    {"supportVector", [](const Support& s) { return FloatValues(s.GetSupportVector()); }},
    {"direction", [](const Support& s) { return FloatValues(s.GetDirection()); }},
    {"location", [](const Support& s) { return TextValue(s.GetLocation(), Support::kLocationSize); }},
    {"kind", [](const Support& s) { return DumpJson(s.GetKind()); }},
};

constexpr Member<CPipeReducer> kReducerMembers[] = {
    {"value", [](const CPipeReducer& r) { return FloatValue(r.GetValue()); }},
};

constexpr Member<CPipeCut> kCutMembers[] = {
    {"value", [](const CPipeCut& c) { return FloatValue(c.GetValue()); }},
};

constexpr Member<CPipeTee> kTeeMembers[] = {
    {"teeCode", [](const CPipeTee& t) { return DumpJson(t.GetTeeCode()); }},
    {"factors", [](const CPipeTee& t) { return FloatValues(t.GetFactors()); }},
    {"values", [](const CPipeTee& t) { return FloatValues(t.GetValues()); }},
};

using Flange = CPipeFlange;
constexpr Member<Flange> kFlangeMembers[] = {
    {"flangeCode", [](const Flange& f) { return DumpJson(f.GetFlangeCode()); }},
    {"value1", [](const Flange& f) { return FloatValue(f.GetValue1()); }},
    {"value2", [](const Flange& f) { return FloatValue(f.GetValue2()); }},
    {"value3", [](const Flange& f) { return FloatValue(f.GetValue3()); }},
    {"location", [](const Flange& f) { return TextValue(f.GetLocation(), Flange::kLocationSize); }},
    {"standard", [](const Flange& f) { return TextValue(f.GetStandard(), Flange::kStandardSize); }},
};

constexpr Member<CPipeBellows> kBellowsMembers[] = {
    {"value1", [](const CPipeBellows& b) { return FloatValue(b.GetValue1()); }},
    {"value2", [](const CPipeBellows& b) { return FloatValue(b.GetValue2()); }},
    {"stiffness", [](const CPipeBellows& b) { return FloatValues(b.GetStiffness()); }},
};

using Joint = CPipeBallandSlipJoint;
constexpr Member<Joint> kJointMembers[] = {
    {"value", [](const Joint& j) { return FloatValue(j.GetValue()); }},
    {"location", [](const Joint& j) { return TextValue(j.GetLocation(), Joint::kLocationSize); }},
};

constexpr Member<CPipeValve> kValveMembers[] = {
    {"value1", [](const CPipeValve& v) { return FloatValue(v.GetValue1()); }},
    {"value2", [](const CPipeValve& v) { return FloatValue(v.GetValue2()); }},
    {"value3", [](const CPipeValve& v) { return FloatValue(v.GetValue3()); }},
    {"standard", [](const CPipeValve& v) { return TextValue(v.GetStandard(), CPipeValve::kStandardSize); }},
};

constexpr Member<CPipeSIF> kSifMembers[] = {
    {"factors", [](const CPipeSIF& s) { return FloatValues(s.GetFactors()); }},
};

constexpr Member<CPipeMass> kMassMembers[] = {
    {"mass", [](const CPipeMass& m) { return FloatValue(m.GetMass()); }},
    {"location", [](const CPipeMass& m) { return TextValue(m.GetLocation(), CPipeMass::kLocationSize); }},
};

constexpr Member<CPipeWeight> kWeightMembers[] = {
    {"weight", [](const CPipeWeight& w) { return FloatValue(w.GetWeight()); }},
    {"location", [](const CPipeWeight& w) { return TextValue(w.GetLocation(), CPipeWeight::kLocationSize); }},
};

constexpr Member<CPipeForce> kForceMembers[] = {
    {"components", [](const CPipeForce& f) { return FloatValues(f.GetComponents()); }},
    {"location", [](const CPipeForce& f) { return TextValue(f.GetLocation(), CPipeForce::kLocationSize); }},
};

using Spectrum = CPipeSpectrum;
constexpr Member<Spectrum> kSpectrumMembers[] = {
    {"location", [](const Spectrum& s) { return TextValue(s.GetLocation(), Spectrum::kLocationSize); }},
    {"spectrumNames",
     [](const Spectrum& s) {
       return ValuesBy(
           Spectrum::kSpectrumNameCount, [&](int i) { return s.GetSpectrumName(i); },
           [](const char* name) { return TextValue(name, Spectrum::kSpectrumNameSize); });
     }},
};

using Harmonic = CPipeHarmonic;
constexpr Member<Harmonic> kHarmonicMembers[] = {
    {"location", [](const Harmonic& h) { return TextValue(h.GetLocation(), Harmonic::kLocationSize); }},
    {"displacementFlag", [](const Harmonic& h) { return DumpJson(h.GetDisplacementFlag()); }},
    {"axis", [](const Harmonic& h) { return DumpJson(h.GetAxis()); }},
    {"amplitudes", [](const Harmonic& h) { return FloatValues(h.GetAmplitudes()); }},
    {"values", [](const Harmonic& h) { return FloatValues(h.GetValues()); }},
};

using History = CPipeHistory;
constexpr Member<History> kHistoryMembers[] = {
    {"value", [](const History& h) { return FloatValue(h.GetValue()); }},
    {"location", [](const History& h) { return TextValue(h.GetLocation(), History::kLocationSize); }},
    {"historyName", [](const History& h) { return TextValue(h.GetHistoryName(), History::kHistoryNameSize); }},
    {"directionCode", [](const History& h) { return TextValue(h.GetDirectionCode(), History::kDirectionCodeSize); }},
};

constexpr DumpedClass kClasses[] = {
    Dumped<CPipeReducer, kReducerMembers>(PipeReducer),
    Dumped<CPipeAnchor, kAnchorMembers>(PipeAnchor),
    Dumped<CPipeDispl, kDisplMembers>(PipeDispl),
    Dumped<Support, kSupportMembers>(PipeSupport),
    Dumped<CPipeTee, kTeeMembers>(PipeTee),
    Dumped<CPipeMass, kMassMembers>(PipeMass),
    Dumped<CPipeWeight, kWeightMembers>(PipeWeight),
    Dumped<CPipeForce, kForceMembers>(PipeForce),
    Dumped<Spectrum, kSpectrumMembers>(PipeSpectrum),
    Dumped<Harmonic, kHarmonicMembers>(PipeHarmonic),
    Dumped<History, kHistoryMembers>(PipeHistory),
    Dumped<Flange, kFlangeMembers>(PipeFlange),
    Dumped<CPipeBellows, kBellowsMembers>(PipeBellows),
    Dumped<CPipeCut, kCutMembers>(PipeCut),
    Dumped<CPipeValve, kValveMembers>(PipeValve),
    Dumped<CPipeSIF, kSifMembers>(PipeSIF),
    Dumped<Joint, kJointMembers>(PipeBallandSlipJoint),
};

}  // namespace

std::span<const DumpedClass> ElementDataClasses() { return kClasses; }

}  // namespace pipedb
