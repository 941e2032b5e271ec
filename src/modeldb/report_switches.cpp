#include "modeldb/report_switches.h"

#include <cstdint>

#include "modeldb/orbisto.h"
#include "store/model_state.h"

namespace tarvex {
namespace {

// The flag texts are written with this bound, whatever their length.
constexpr int32_t kSwitchTextLength = 9;

}  // namespace

bool IsSwitchSet(const char* key) {
  int32_t value = 0;
  return ORBISTO_ModelInteger(State().modelDatabase, kModelRead, key, &value) >= 0 && value == 1;
}

void WriteSwitch(const char* key, bool set) {
  char text[] = {set ? '1' : '0', '\0'};
  ORBISTO_ModelString(State().modelDatabase, kModelWrite, key, text, kSwitchTextLength);
}

}  // namespace tarvex
