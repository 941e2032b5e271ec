#include "objects/object_copy.h"

#include <typeinfo>

#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_cnf.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_load_combo.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_units.h"
#include "tarvexpipedb/pipe_user_tables.h"
#include "tarvexpipedb/pipe_view_settings.h"

namespace tarvex {

template <class Class>
ObjectCopy CopyAs(CPipeObject& object) {
  return ObjectCopy(object, std::make_unique<Class>(static_cast<const Class&>(object)),
                    [](CPipeObject& original, const CPipeObject& copy) {
                      static_cast<Class&>(original) = static_cast<const Class&>(copy);
                    });
}

namespace {

template <class... Classes>
struct ClassList {};

// Every class of the model.
using ModelClasses =
    ClassList<CPipeGlobals, CPipeProject, CPipeUnits, CPipeCNF, CPipeViewSettings, CPipeRow, CPipeComment, CPipeDef,
              CPipeMaterial, CPipeLoad, CPipeCenter, CPipeReducer, CPipeAnchor, CPipeDispl, CPipeSupport, CPipeTee,
              CPipeMass, CPipeWeight, CPipeForce, CPipeSpectrum, CPipeHarmonic, CPipeHistory, CPipeFlange,
              CPipeBellows, CPipeCut, CPipeValve, CPipeSIF, CPipeBallandSlipJoint, CPipeLoadCombo, CPipeSpectrumUser,
              CPipeHistoryUser, CPipeHarmonicUser, CPipeSeismic, CPipeWind, CPipeResponse, CPipeHistoryLoad,
              CPipePitch>;

// The copy by the object's own class, which must be the class itself and
// not one derived from it.
template <class... Classes>
std::optional<ObjectCopy> CopyByClass(CPipeObject& object, ClassList<Classes...>) {
  std::optional<ObjectCopy> copy;
  // The first class that matches makes the copy; the fold stops there.
  static_cast<void>(((typeid(object) == typeid(Classes) && (copy.emplace(CopyAs<Classes>(object)), true)) || ...));
  return copy;
}

}  // namespace

std::optional<ObjectCopy> ObjectCopy::Of(CPipeObject& object) { return CopyByClass(object, ModelClasses{}); }

}  // namespace tarvex
