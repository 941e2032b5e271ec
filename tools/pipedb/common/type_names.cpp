#include "common/type_names.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

constexpr TypeName kObjectTypes[] = {
    {PipeGlobals, "PipeGlobals"},
    {PipeProject, "PipeProject"},
    {PipeUnits, "PipeUnits"},
    {PipeCNF, "PipeCNF"},
    {PipeViewSettings, "PipeViewSettings"},
    {PipeRow, "PipeRow"},
    {PipeComment, "PipeComment"},
    {PipeDef, "PipeDef"},
    {PipeMaterial, "PipeMaterial"},
    {PipeLoad, "PipeLoad"},
    {PipeCenter, "PipeCenter"},
    {PipeExtraData, "PipeExtraData"},
    {PipeLoadCombo, "PipeLoadCombo"},
    {PipeSpectrumUser, "PipeSpectrumUser"},
    {PipeHistoryUser, "PipeHistoryUser"},
    {PipeHarmonicUser, "PipeHarmonicUser"},
    {PipeSeismic, "PipeSeismic"},
    {PipeWind, "PipeWind"},
    {PipeResponse, "PipeResponse"},
    {PipeHistoryLoad, "PipeHistoryLoad"},
    {PipePitch, "PipePitch"},
};

constexpr TypeName kElementSubtypes[] = {
    {PipeReducer, "PipeReducer"},
    {PipeAnchor, "PipeAnchor"},
    {PipeDispl, "PipeDispl"},
    {PipeSupport, "PipeSupport"},
    {PipeTee, "PipeTee"},
    {PipeMass, "PipeMass"},
    {PipeWeight, "PipeWeight"},
    {PipeForce, "PipeForce"},
    {PipeSpectrum, "PipeSpectrum"},
    {PipeHarmonic, "PipeHarmonic"},
    {PipeHistory, "PipeHistory"},
    {PipeFlange, "PipeFlange"},
    {PipeBellows, "PipeBellows"},
    {PipeCut, "PipeCut"},
    {PipeValve, "PipeValve"},
    {PipeSIF, "PipeSIF"},
    {PipeBallandSlipJoint, "PipeBallandSlipJoint"},
};

}  // namespace

std::span<const TypeName> ObjectTypeNames() { return kObjectTypes; }
std::span<const TypeName> ElementSubtypeNames() { return kElementSubtypes; }

const char* NameOfType(TarvexPipeTypes type) {
  for (std::span<const TypeName> names : {ObjectTypeNames(), ElementSubtypeNames()})
    for (const TypeName& t : names)
      if (t.type == type) return t.name;
  return "unknown";
}

}  // namespace pipedb
