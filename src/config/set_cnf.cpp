/*
 * Passes the process-wide switches through the configuration library and takes back what it leaves
 * in them. The switches travel as one block of 16-bit words whose order is fixed by a single
 * table, used in both directions.
 */
#include <array>
#include <utility>

#include "modeldb/report_switches.h"
#include "platform/dynamic_library.h"
#include "sibling_libraries.h"
#include "store/model_state.h"
#include "tarvexpipedb/config.h"

namespace tarvex {
namespace {

using OptionBlock = std::array<int16_t, TARVEX_CNF_OPTION_WORDS>;

// The switches in the order of the configuration library's record.
constexpr std::array<int32_t CnfOptionValues::*, TARVEX_CNF_OPTION_WORDS> kSwitchOrder = {
    &CnfOptionValues::altStress318, &CnfOptionValues::bothEnd,     &CnfOptionValues::mavikPel,
    &CnfOptionValues::pElongation,  &CnfOptionValues::pThrust,     &CnfOptionValues::supportType,
    &CnfOptionValues::expGapInd,    &CnfOptionValues::runCreep,    &CnfOptionValues::includeLogo,
    &CnfOptionValues::platform,
};
// Pins the first and last places of the table to the library's indices, so a shifted list fails to
// compile.
static_assert(kSwitchOrder[TARVEX_CNF_ALTSTRESS] == &CnfOptionValues::altStress318);
static_assert(kSwitchOrder[TARVEX_CNF_PLATFORM] == &CnfOptionValues::platform);

OptionBlock ToBlock(const CnfOptionValues& options) {
  OptionBlock block{};
  // Any nonzero option goes out as 1, which also keeps large values from being cut to 16 bits.
  for (std::size_t k = 0; k < block.size(); ++k) block[k] = static_cast<int16_t>(options.*kSwitchOrder[k] != 0);
  return block;
}

void FromBlock(const OptionBlock& block, CnfOptionValues& options) {
  for (std::size_t k = 0; k < block.size(); ++k) options.*kSwitchOrder[k] = block[k];
}

}  // namespace
}  // namespace tarvex

int16_t SetCnf(const char* path, int32_t mode) {
  using namespace tarvex;
  CnfOptionValues& options = State().config.options;
  // With mode 0 the block starts as zeros, so a switch the library does not set ends up 0.
  OptionBlock block = mode != 0 ? ToBlock(options) : OptionBlock{};

  DynamicLibrary library = OpenSiblingLibrary(kConfigLibraryName, kConfigLibrarySetting);
  auto setDuctoraCnf = library.FindFunction<SetDuctoraCnfFn>("SetDuctoraCnf");
  if (setDuctoraCnf == nullptr) return 0;
  const bool accepted = setDuctoraCnf(path, mode, block.data(), 0) != 0;
  KeepLoaded(kConfigLibraryName, std::move(library));
  // The library worked on the block alone, so a refused call leaves the options unchanged.
  if (!accepted) return 0;

  FromBlock(block, options);
  // Reaches the model database only while one is open.
  WriteSwitch(kAltStress318Key, block[TARVEX_CNF_ALTSTRESS] != 0);
  return 1;
}
