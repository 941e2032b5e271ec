#include "platform/program_version.h"

#include "platform/dynamic_library.h"
#include "sibling_libraries.h"

namespace tarvex {

std::string AskProgramVersion() {
  DynamicLibrary library = OpenSiblingLibrary(kVersionLibraryName, kVersionLibrarySetting);
  auto ask = library.FindFunction<GetPipeVersionInfoExFn>("GetPipeVersionInfoEx");
  if (ask == nullptr) return {};
  char versionText[TARVEX_VERSION_TEXT_SIZE] = {};
  char otherText[TARVEX_VERSION_TEXT_SIZE] = {};
  if (ask(kVersionProgramName, versionText, otherText) == 0) return {};
  versionText[TARVEX_VERSION_TEXT_SIZE - 1] = '\0';  // whatever the library wrote
  return versionText;
}

}  // namespace tarvex
