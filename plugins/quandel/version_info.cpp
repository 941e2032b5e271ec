// Stand-in for the product's version library: tells the program version.
#include <cstdio>

#include "sibling_libraries.h"

extern "C" __attribute__((visibility("default"))) int32_t GetPipeVersionInfoEx(const char* programName,
                                                                                char* versionText, char* otherText) {
  if (versionText == nullptr) return 0;
  // The file-format version text, so a new model carries the header default.
  std::snprintf(versionText, TARVEX_VERSION_TEXT_SIZE, "%s", "10.00");
  if (otherText != nullptr)
    std::snprintf(otherText, TARVEX_VERSION_TEXT_SIZE, "%s", programName != nullptr ? programName : "");
  return 1;
}
