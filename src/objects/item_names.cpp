#include "objects/item_names.h"

#include "tarvexpipedb/pipe_restraints.h"

namespace tarvex {

using TarvexPipeDb::TarvexPipeTypes;

const char* ItemDisplayName(TarvexPipeTypes subType) {
  switch (subType) {
    case TarvexPipeDb::PipeReducer: return "Reducer";
    case TarvexPipeDb::PipeAnchor: return "Anchor";
    case TarvexPipeDb::PipeDispl: return "Displacement";
    case TarvexPipeDb::PipeSupport: return "Support";
    case TarvexPipeDb::PipeTee: return "Tee";
    case TarvexPipeDb::PipeMass: return "Mass";
    case TarvexPipeDb::PipeWeight: return "Weight";
    case TarvexPipeDb::PipeForce: return "Force";
    case TarvexPipeDb::PipeSpectrum: return "Spectrum";
    case TarvexPipeDb::PipeHarmonic: return "Frequency";
    case TarvexPipeDb::PipeHistory: return "History";
    case TarvexPipeDb::PipeFlange: return "Flange";
    case TarvexPipeDb::PipeBellows: return "Bellows";
    case TarvexPipeDb::PipeCut: return "Cut";
    case TarvexPipeDb::PipeValve: return "Valve";
    case TarvexPipeDb::PipeSIF: return "S.I.F.";
    case TarvexPipeDb::PipeBallandSlipJoint: return "Ball Joint";
    default: return nullptr;
  }
}

const char* SupportKindDisplayName(int32_t kind) {
  switch (kind) {
    case CPipeSupport::Rigid: return "Support-Rigid";
    case CPipeSupport::Snubber: return "Support-Snubber";
    case CPipeSupport::Spring: return "Support-Spring";
    case CPipeSupport::Constant: return "Support-Constant";
    case CPipeSupport::Undesigned: return "Support-Undesigned";
    case CPipeSupport::Guide: return "Support-Guide";
    case CPipeSupport::Linestop: return "Support-Linestop";
    case CPipeSupport::Rotational: return "Support-Rotational";
    case CPipeSupport::Inclined: return "Support-Inclined";
    case CPipeSupport::Oneway: return "Support-Oneway";
    case CPipeSupport::Limitstop: return "Support-Limitstop";
    case CPipeSupport::Displacement: return "Support-Displacement";
    default: return nullptr;
  }
}

const char* DisplayNameOfItem(const CPipeExtraData& item) {
  if (const auto* support = dynamic_cast<const CPipeSupport*>(&item)) return SupportKindDisplayName(support->GetKind());
  return ItemDisplayName(item.GetSubType());
}

}  // namespace tarvex
