#pragma once
// The configuration file as the host sees it: the CPipeCNF object.
#include <memory>

#include "store/model_state.h"
#include "tarvexpipedb/pipe_cnf.h"

namespace tarvex {

// Reads the configuration file `fileName` (see ReadCnfFile) and makes the
// CPipeCNF object (id 999989) from it: the kept lines, the file name, the
// switches of the options and the combination settings of the model in hand,
// whose direction setting the configuration always decides.
std::unique_ptr<CPipeCNF> MakeCnfObject(const char* fileName, ModelState& state);

}  // namespace tarvex
