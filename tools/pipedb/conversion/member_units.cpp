#include "conversion/member_units.h"

#include "common/model_units.h"

namespace pipedb {
namespace {

namespace ue = unit_entry;

// The support kinds whose members differ in unit.
constexpr int kSpring = 3, kConstant = 4, kUndesigned = 5, kRotational = 8, kInclined = 9, kOneway = 10,
              kLimitstop = 11, kDisplacement = 12, kRigid = 1;

int KindOf(const DocumentJson& members) { return members.value("kind", 0); }

template <int kEntry>
int Always(const DocumentJson&, size_t) {
  return kEntry;
}

// Rows 0-2 of a displacement table are translations, 3-5 rotations.
int DisplacementRow(const DocumentJson&, size_t row) { return row < 3 ? ue::kSection : ue::kAngle; }
// FX, FY, FZ, then MX, MY, MZ.
int ForceComponent(const DocumentJson&, size_t index) { return index < 3 ? ue::kForce : ue::kMoment; }
// The first two section values are the outside diameter and the wall.
int SectionValue(const DocumentJson&, size_t index) { return index < 2 ? ue::kSection : kCarried; }
// A size given by its name is a size in inches in every system.
int NominalSize(const DocumentJson& members, size_t) {
  bool named = members.value("isNamedSize", 0) != 0 && members.value("sizeText", std::string()) != "Other";
  return named ? kNoUnit : ue::kSection;
}

int SupportStiffness(const DocumentJson& members, size_t) {
  return KindOf(members) == kRotational ? ue::kRotationalStiffness : ue::kStiffness;
}
// A spring's and a constant support's load; an inclined support's value is
// stored, in no known unit; the other kinds do not store it.
int SupportValue1(const DocumentJson& members, size_t) {
  int kind = KindOf(members);
  return kind == kSpring || kind == kConstant ? ue::kForce : kind == kInclined ? kCarried : kNoUnit;
}
// The gaps of a one-way support and a limit stop, the displacement of a
// displacement support; not stored for the other kinds.
int SupportGap(const DocumentJson& members, size_t) {
  int kind = KindOf(members);
  return kind == kOneway || kind == kLimitstop || kind == kDisplacement ? ue::kSection : kNoUnit;
}
// What an analysis writes back, stored for these kinds.
int SupportVector(const DocumentJson& members, size_t) {
  int kind = KindOf(members);
  return kind == kRigid || kind == kUndesigned || kind == kInclined || kind == kDisplacement ? kCarried : kNoUnit;
}

constexpr MemberUnit kRules[] = {
    {"PipeRow", "coord1", UnitForm::kCoordinateText, Always<ue::kLength>},
    {"PipeRow", "coord2", UnitForm::kCoordinateText, Always<ue::kLength>},
    {"PipeRow", "coord3", UnitForm::kCoordinateText, Always<ue::kLength>},
    {"PipeRow", "value1", UnitForm::kBinary, Always<ue::kLength>},
    {"PipeRow", "value2", UnitForm::kBinary, Always<ue::kLength>},
    {"PipeRow", "value3", UnitForm::kBinary, Always<ue::kLength>},
    {"PipeDef", "nominalSize", UnitForm::kNumber, NominalSize},
    {"PipeDef", "defValues", UnitForm::kNumber, SectionValue},
    {"PipeDef", "companionValue", UnitForm::kNumber, Always<kCarried>},
    {"PipeDef", "extraValue", UnitForm::kNumber, Always<kCarried>},
    {"PipeMaterial", "density", UnitForm::kNumber, Always<ue::kDensity>},
    {"PipeMaterial", "tableA", UnitForm::kNumber, Always<kCarried>},
    {"PipeMaterial", "tableB", UnitForm::kNumber, Always<kCarried>},
    {"PipeMaterial", "tables", UnitForm::kNumber, Always<kCarried>},
    {"PipeMaterial", "value156", UnitForm::kNumber, Always<kCarried>},
    {"PipeMaterial", "binaryValue", UnitForm::kBinary, Always<kCarried>},
    {"PipeLoad", "temperatures", UnitForm::kLoadTemperature, Always<ue::kTemperature>},
    {"PipeLoad", "pressures", UnitForm::kNumber, Always<ue::kPressure>},
    {"PipeGlobals", "ambientTemperature", UnitForm::kTemperature, Always<ue::kTemperature>},
    {"PipeGlobals", "globalFloatA", UnitForm::kNumber, Always<kCarried>},
    {"PipeGlobals", "globalFloatB", UnitForm::kNumber, Always<kCarried>},
    {"PipeGlobals", "globalFloatC", UnitForm::kNumber, Always<kCarried>},
    {"PipeGlobals", "globalFloatD", UnitForm::kNumber, Always<kCarried>},
    {"PipeGlobals", "globalLengthA", UnitForm::kNumber, Always<kCarried>},
    {"PipeReducer", "value", UnitForm::kNumber, Always<ue::kWeight>},
    {"PipeAnchor", "stiffness1", UnitForm::kStiffness, Always<ue::kStiffness>},
    {"PipeAnchor", "stiffness2", UnitForm::kStiffness, Always<ue::kRotationalStiffness>},
    {"PipeAnchor", "displacements", UnitForm::kNumber, DisplacementRow},
    {"PipeDispl", "displacements", UnitForm::kNumber, DisplacementRow},
    {"PipeSupport", "stiffness", UnitForm::kStiffness, SupportStiffness},
    {"PipeSupport", "supportValue1", UnitForm::kNumber, SupportValue1},
    {"PipeSupport", "supportValue3", UnitForm::kNumber, SupportGap},
    {"PipeSupport", "supportValue4", UnitForm::kNumber, SupportGap},
    {"PipeSupport", "supportValue5", UnitForm::kNumber, SupportGap},
    {"PipeSupport", "supportVector", UnitForm::kNumber, SupportVector},
    {"PipeTee", "values", UnitForm::kNumber, Always<kCarried>},
    {"PipeMass", "mass", UnitForm::kNumber, Always<ue::kWeight>},
    {"PipeWeight", "weight", UnitForm::kNumber, Always<ue::kWeight>},
    {"PipeForce", "components", UnitForm::kNumber, ForceComponent},
    // Held in memory in the English base units; the save writes them in the model's.
    {"PipeHarmonic", "amplitudes", UnitForm::kNumber, Always<kNoUnit>},
    {"PipeHarmonic", "values", UnitForm::kNumber, Always<kCarried>},
    {"PipeHistory", "value", UnitForm::kNumber, Always<kCarried>},
    {"PipeFlange", "value1", UnitForm::kNumber, Always<kCarried>},
    {"PipeFlange", "value2", UnitForm::kNumber, Always<kCarried>},
    {"PipeFlange", "value3", UnitForm::kBinary, Always<kCarried>},
    {"PipeBellows", "value1", UnitForm::kNumber, Always<kCarried>},
    {"PipeBellows", "value2", UnitForm::kNumber, Always<kCarried>},
    {"PipeBellows", "stiffness", UnitForm::kStiffness, Always<kCarried>},
    {"PipeCut", "value", UnitForm::kNumber, Always<ue::kSection>},
    {"PipeValve", "value1", UnitForm::kNumber, Always<kCarried>},
    {"PipeValve", "value2", UnitForm::kNumber, Always<kCarried>},
    {"PipeValve", "value3", UnitForm::kNumber, Always<kCarried>},
    {"PipeBallandSlipJoint", "value", UnitForm::kNumber, Always<kCarried>},
    // The dynamic settings and user tables: values of the analysis (spectra,
    // accelerations, profiles, factors) whose units the format does not tell.
    {"PipeSpectrumUser", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeHistoryUser", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeHarmonicUser", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeSeismic", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeWind", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeResponse", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipeHistoryLoad", "*", UnitForm::kNumber, Always<kCarried>},
    {"PipePitch", "*", UnitForm::kNumber, Always<kCarried>},
};

}  // namespace

std::span<const MemberUnit> MemberUnits() { return kRules; }

const MemberUnit* UnitOfMember(const std::string& type, const std::string& member) {
  const MemberUnit* any = nullptr;
  for (const MemberUnit& rule : kRules) {
    if (type != rule.type) continue;
    if (member == rule.member) return &rule;
    if (std::string(rule.member) == "*") any = &rule;
  }
  return any;
}

}  // namespace pipedb
