// The configuration file is written by people and other programs: every
// byte sequence must read without fault, whatever options it holds.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "config/cnf_file.h"
#include "store/model_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tarvex::ResetState();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  tarvex::ReadCnfStream(in, tarvex::State());
  return 0;
}
