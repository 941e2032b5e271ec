#include "objects/object_factory.h"

#include "objects/numbered_label.h"
#include "tarvexpipedb/no_value.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex {
namespace {
using namespace TarvexPipeDb;

template <class T>
T* Make(int32_t id) {
  T* made = new T;
  made->SetId(id);
  return made;
}

CPipeObject* MakeRow(int32_t id) {
  CPipeRow* row = Make<CPipeRow>(id);
  row->SetDefaultLabel();
  return row;
}

CPipeObject* MakeComment(int32_t id) {
  CPipeComment* comment = Make<CPipeComment>(id);
  SetNumberedLabel(*comment, "C.", id);
  return comment;
}

template <class T>
CPipeObject* MakeCopyOf(const CPipeObject* latest) {
  T* made = new T;
  if (const T* source = dynamic_cast<const T*>(latest)) *made = *source;
  return made;
}

// A reducer's weight belongs to its own place in the run: a new one starts
// without a value, so that the save computes it, whatever the latest
// reducer weighed.
CPipeObject* MakeReducer(const CPipeObject* latest) {
  auto* reducer = static_cast<CPipeReducer*>(MakeCopyOf<CPipeReducer>(latest));
  reducer->SetValue(TarvexPipeDb::kNoValue);
  return reducer;
}

}  // namespace

CPipeObject* MakeNewObject(TarvexPipeTypes type, int32_t id) {
  switch (type) {
    case PipeRow: return MakeRow(id);
    case PipeComment: return MakeComment(id);
    case PipeDef: return Make<CPipeDef>(id);
    case PipeMaterial: return Make<CPipeMaterial>(id);
    case PipeLoad: return Make<CPipeLoad>(id);
    case PipeCenter: return Make<CPipeCenter>(id);
    case PipeLoadCombo: return Make<CPipeLoadCombo>(kLoadComboId);
    case PipeSpectrumUser: return Make<CPipeSpectrumUser>(id);
    case PipeHistoryUser: return Make<CPipeHistoryUser>(id);
    case PipeHarmonicUser: return Make<CPipeHarmonicUser>(id);
    case PipeSeismic: return Make<CPipeSeismic>(id);
    case PipeWind: return Make<CPipeWind>(id);
    case PipeResponse: return Make<CPipeResponse>(id);
    case PipeHistoryLoad: return Make<CPipeHistoryLoad>(id);
    case PipePitch: return Make<CPipePitch>(id);
    default: return nullptr;
  }
}

CPipeObject* MakeNewExtraData(TarvexPipeTypes subtype, const CPipeObject* latest) {
  switch (subtype) {
    case PipeReducer: return MakeReducer(latest);
    case PipeAnchor: return MakeCopyOf<CPipeAnchor>(latest);
    case PipeDispl: return MakeCopyOf<CPipeDispl>(latest);
    case PipeSupport: return MakeCopyOf<CPipeSupport>(latest);
    case PipeTee: return MakeCopyOf<CPipeTee>(latest);
    case PipeMass: return MakeCopyOf<CPipeMass>(latest);
    case PipeWeight: return MakeCopyOf<CPipeWeight>(latest);
    case PipeForce: return MakeCopyOf<CPipeForce>(latest);
    case PipeSpectrum: return MakeCopyOf<CPipeSpectrum>(latest);
    case PipeHarmonic: return MakeCopyOf<CPipeHarmonic>(latest);
    case PipeHistory: return MakeCopyOf<CPipeHistory>(latest);
    case PipeFlange: return MakeCopyOf<CPipeFlange>(latest);
    case PipeBellows: return MakeCopyOf<CPipeBellows>(latest);
    case PipeCut: return MakeCopyOf<CPipeCut>(latest);
    case PipeValve: return MakeCopyOf<CPipeValve>(latest);
    case PipeSIF: return MakeCopyOf<CPipeSIF>(latest);
    case PipeBallandSlipJoint: return MakeCopyOf<CPipeBallandSlipJoint>(latest);
    default: return nullptr;
  }
}

}  // namespace tarvex
