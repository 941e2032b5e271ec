#include "store/model_state.h"

#include "store/header_defaults.h"
#include "units/unit_tables.h"

namespace tarvex {

ModelState& MakeState() {
  auto* state = new ModelState;  // never deleted: it lives as long as the process
  FillHeaderDefaults(state->defaults);
  state->header = state->defaults;
  return *state;
}

void ResetState() {
  ModelState& s = State();
  s = ModelState{};
  FillHeaderDefaults(s.defaults);
  s.header = s.defaults;
  RestoreUnitTables();
}

}  // namespace tarvex
