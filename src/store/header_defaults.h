#pragma once
#include "store/model_state.h"

namespace tarvex {

// Fills the four header blocks with the content of a new model.
void FillHeaderDefaults(HeaderBlocks& blocks);

}  // namespace tarvex

namespace tarvex {
// The AuxiliaryBlock of a new model before the configuration options edit
// it; every save resets the block to the edited copy in the defaults of
// new models (ModelState::defaults), keeping word 0 and float 414.
void FillAuxiliaryDefaults(uint8_t* block);
}  // namespace tarvex
