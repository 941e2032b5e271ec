/*
 * Creates the process's one ModelState on first use and resets it to the header defaults.
 */
#include "store/model_state.h"

#include "store/header_defaults.h"
#include "units/unit_tables.h"

namespace tarvex {

ModelState& State() {
  static ModelState* state = [] {
    auto* s = new ModelState;
    FillHeaderDefaults(s->defaults);
    s->header = s->defaults;
    return s;
  }();
  return *state;
}

void ResetState() {
  ModelState& s = State();
  // Assigns in place, so references from State() stay valid.
  s = ModelState{};
  FillHeaderDefaults(s.defaults);
  s.header = s.defaults;
  RestoreUnitTables();
}

}  // namespace tarvex
