// The members of the element data: restraints, fittings, and the loads and
// excitations on a row. Their subtype, full label and the base members
// are shown with every object; these are the subclasses' own.
#include "document/member_kinds.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_restraints.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

using Displ = CPipeDispl;
constexpr Member<Displ> kDisplMembers[] = {
    Value<&Displ::GetDisplacements, &Displ::SetDisplacements>("displacements"),
    Text<&Displ::GetLocation, &Displ::SetLocation, Displ::kLocationSize>("location"),
};

using Anchor = CPipeAnchor;
constexpr Member<Anchor> kAnchorMembers[] = {
    Value<&Anchor::GetAnchorFlag, &Anchor::SetAnchorFlag>("anchorFlag"),
    Value<&Anchor::GetStiffness1, &Anchor::SetStiffness1>("stiffness1"),
    Value<&Anchor::GetStiffness2, &Anchor::SetStiffness2>("stiffness2"),
    Value<&Anchor::GetDisplacements, &Anchor::SetDisplacements>("displacements"),
    Text<&Anchor::GetLocation, &Anchor::SetLocation, Anchor::kLocationSize>("location"),
};

using Support = CPipeSupport;
constexpr Member<Support> kSupportMembers[] = {
    Value<&Support::GetStiffness, &Support::SetStiffness>("stiffness"),
    Value<&Support::GetSupportValue1, &Support::SetSupportValue1>("supportValue1"),
    Value<&Support::GetSupportValue2, &Support::SetSupportValue2>("supportValue2"),
    Value<&Support::GetSupportValue3, &Support::SetSupportValue3>("supportValue3"),
    Value<&Support::GetOnewayCode, &Support::SetOnewayCode>("onewayCode"),
    Value<&Support::GetLimitstopCode, &Support::SetLimitstopCode>("limitstopCode"),
    Value<&Support::GetSupportValue4, &Support::SetSupportValue4>("supportValue4"),
    Value<&Support::GetSupportValue5, &Support::SetSupportValue5>("supportValue5"),
    Value<&Support::GetSupportVector, &Support::SetSupportVector>("supportVector"),
    Value<&Support::GetDirection, &Support::SetDirection>("direction"),
    Text<&Support::GetLocation, &Support::SetLocation, Support::kLocationSize>("location"),
    Value<&Support::GetKind, &Support::SetKind>("kind"),
};

using Reducer = CPipeReducer;
constexpr Member<Reducer> kReducerMembers[] = {
    Value<&Reducer::GetValue, &Reducer::SetValue>("value"),
};

using Cut = CPipeCut;
constexpr Member<Cut> kCutMembers[] = {
    Value<&Cut::GetValue, &Cut::SetValue>("value"),
};

using Tee = CPipeTee;
constexpr Member<Tee> kTeeMembers[] = {
    Value<&Tee::GetTeeCode, &Tee::SetTeeCode>("teeCode"),
    Value<&Tee::GetFactors, &Tee::SetFactors>("factors"),
    Value<&Tee::GetValues, &Tee::SetValues>("values"),
};

using Flange = CPipeFlange;
constexpr Member<Flange> kFlangeMembers[] = {
    Value<&Flange::GetFlangeCode, &Flange::SetFlangeCode>("flangeCode"),
    Value<&Flange::GetValue1, &Flange::SetValue1>("value1"),
    Value<&Flange::GetValue2, &Flange::SetValue2>("value2"),
    Value<&Flange::GetValue3, &Flange::SetValue3>("value3"),
    Text<&Flange::GetLocation, &Flange::SetLocation, Flange::kLocationSize>("location"),
    Text<&Flange::GetStandard, &Flange::SetStandard, Flange::kStandardSize>("standard"),
};

using Bellows = CPipeBellows;
constexpr Member<Bellows> kBellowsMembers[] = {
    Value<&Bellows::GetValue1, &Bellows::SetValue1>("value1"),
    Value<&Bellows::GetValue2, &Bellows::SetValue2>("value2"),
    Value<&Bellows::GetStiffness, &Bellows::SetStiffness>("stiffness"),
};

using Joint = CPipeBallandSlipJoint;
constexpr Member<Joint> kJointMembers[] = {
    Value<&Joint::GetValue, &Joint::SetValue>("value"),
    Text<&Joint::GetLocation, &Joint::SetLocation, Joint::kLocationSize>("location"),
};

using Valve = CPipeValve;
constexpr Member<Valve> kValveMembers[] = {
    Value<&Valve::GetValue1, &Valve::SetValue1>("value1"),
    Value<&Valve::GetValue2, &Valve::SetValue2>("value2"),
    Value<&Valve::GetValue3, &Valve::SetValue3>("value3"),
    Text<&Valve::GetStandard, &Valve::SetStandard, Valve::kStandardSize>("standard"),
};

using Sif = CPipeSIF;
constexpr Member<Sif> kSifMembers[] = {
    Value<&Sif::GetFactors, &Sif::SetFactors>("factors"),
};

using Mass = CPipeMass;
constexpr Member<Mass> kMassMembers[] = {
    Value<&Mass::GetMass, &Mass::SetMass>("mass"),
    Text<&Mass::GetLocation, &Mass::SetLocation, Mass::kLocationSize>("location"),
};

using Weight = CPipeWeight;
constexpr Member<Weight> kWeightMembers[] = {
    Value<&Weight::GetWeight, &Weight::SetWeight>("weight"),
    Text<&Weight::GetLocation, &Weight::SetLocation, Weight::kLocationSize>("location"),
};

using Force = CPipeForce;
constexpr Member<Force> kForceMembers[] = {
    Value<&Force::GetComponents, &Force::SetComponents>("components"),
    Text<&Force::GetLocation, &Force::SetLocation, Force::kLocationSize>("location"),
};

using Spectrum = CPipeSpectrum;
constexpr Member<Spectrum> kSpectrumMembers[] = {
    Text<&Spectrum::GetLocation, &Spectrum::SetLocation, Spectrum::kLocationSize>("location"),
    IndexedText<&Spectrum::GetSpectrumName, &Spectrum::SetSpectrumName, Spectrum::kSpectrumNameCount,
                Spectrum::kSpectrumNameSize>("spectrumNames"),
};

using Harmonic = CPipeHarmonic;
constexpr Member<Harmonic> kHarmonicMembers[] = {
    Text<&Harmonic::GetLocation, &Harmonic::SetLocation, Harmonic::kLocationSize>("location"),
    Value<&Harmonic::GetDisplacementFlag, &Harmonic::SetDisplacementFlag>("displacementFlag"),
    Value<&Harmonic::GetAxis, &Harmonic::SetAxis>("axis"),
    Value<&Harmonic::GetAmplitudes, &Harmonic::SetAmplitudes>("amplitudes"),
    Value<&Harmonic::GetValues, &Harmonic::SetValues>("values"),
};

using History = CPipeHistory;
constexpr Member<History> kHistoryMembers[] = {
    Value<&History::GetValue, &History::SetValue>("value"),
    Text<&History::GetLocation, &History::SetLocation, History::kLocationSize>("location"),
    Text<&History::GetHistoryName, &History::SetHistoryName, History::kHistoryNameSize>("historyName"),
    Text<&History::GetDirectionCode, &History::SetDirectionCode, History::kDirectionCodeSize>("directionCode"),
};

constexpr ClassMembers kClasses[] = {
    WithMembers<Reducer, kReducerMembers>(PipeReducer),
    WithMembers<Anchor, kAnchorMembers>(PipeAnchor),
    WithMembers<Displ, kDisplMembers>(PipeDispl),
    WithMembers<Support, kSupportMembers>(PipeSupport),
    WithMembers<Tee, kTeeMembers>(PipeTee),
    WithMembers<Mass, kMassMembers>(PipeMass),
    WithMembers<Weight, kWeightMembers>(PipeWeight),
    WithMembers<Force, kForceMembers>(PipeForce),
    WithMembers<Spectrum, kSpectrumMembers>(PipeSpectrum),
    WithMembers<Harmonic, kHarmonicMembers>(PipeHarmonic),
    WithMembers<History, kHistoryMembers>(PipeHistory),
    WithMembers<Flange, kFlangeMembers>(PipeFlange),
    WithMembers<Bellows, kBellowsMembers>(PipeBellows),
    WithMembers<Cut, kCutMembers>(PipeCut),
    WithMembers<Valve, kValveMembers>(PipeValve),
    WithMembers<Sif, kSifMembers>(PipeSIF),
    WithMembers<Joint, kJointMembers>(PipeBallandSlipJoint),
};

}  // namespace

std::span<const ClassMembers> ElementDataClasses() { return kClasses; }

}  // namespace pipedb
