#pragma once
// Each input of a target that changes the process state starts from a fresh
// process and leaves one behind: declared first in the input's function,
// this resets the state once everything else of the input is gone, so that
// whatever the input made is freed within it (libFuzzer's leak check counts
// allocations per input) and the next input starts from nothing of this one.
#include "store/model_state.h"

namespace fuzzing {

struct FreshStateAfterInput {
  FreshStateAfterInput() = default;
  FreshStateAfterInput(const FreshStateAfterInput&) = delete;
  FreshStateAfterInput& operator=(const FreshStateAfterInput&) = delete;
  ~FreshStateAfterInput() { tarvex::ResetState(); }
};

}  // namespace fuzzing
