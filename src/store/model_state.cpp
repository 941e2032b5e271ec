#include "store/model_state.h"

#include "store/header_defaults.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

// The header blocks of a new model, made once: a reset copies them.
const HeaderBlocks& NewModelHeaderBlocks() {
  static const HeaderBlocks blocks = [] {
    HeaderBlocks made;
    FillHeaderDefaults(made);
    return made;
  }();
  return blocks;
}

}  // namespace

ModelState& MakeState() {
  auto* state = new ModelState;  // never deleted: it lives as long as the process
  state->defaults = NewModelHeaderBlocks();
  state->header = state->defaults;
  return *state;
}

void ResetState() {
  ModelState& s = State();
  static_cast<ModelStateDetails&>(s) = ModelStateDetails{};
  for (auto& block : s.blocks)
    if (block) block.reset();
  s.defaults = NewModelHeaderBlocks();
  s.header = s.defaults;
  RestoreUnitTables();
}

}  // namespace tarvex
