#include "platform/notices.h"

#include <cstdio>
#include <set>

namespace tarvex {

void TellOnce(const std::string& text) {
  static std::set<std::string> told;
  if (told.insert(text).second) std::fprintf(stderr, "tarvexpipedb: %s\n", text.c_str());
}

}  // namespace tarvex
