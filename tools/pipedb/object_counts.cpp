#include "object_counts.h"

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_types.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

struct TypeName {
  TarvexPipeTypes type;
  const char* name;
};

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

nlohmann::json CountObjects(const CObjectInventory& inventory) {
  nlohmann::json objects = nlohmann::json::object();
  for (const TypeName& t : kObjectTypes) objects[t.name] = inventory.GetCountByType(t.type);
  nlohmann::json elements = nlohmann::json::object();
  for (const TypeName& t : kElementSubtypes) elements[t.name] = inventory.GetCountBySubType(t.type);
  return {{"objects", objects}, {"elementData", elements}};
}

}  // namespace pipedb
