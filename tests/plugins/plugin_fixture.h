#pragma once
// The real stand-in plugins as the library loads them, from the build folder.
#include <gtest/gtest.h>

#include <string>

#include "platform/dynamic_library.h"
#include "sibling_libraries.h"
#include "support/temp_folder.h"

namespace tarvex::testing {

template <typename Fn>
Fn LoadPluginFunction(DynamicLibrary& library, const std::string& file, const char* function) {
  library = DynamicLibrary((BuildBin() / file).string());
  return library.FindFunction<Fn>(function);
}

}  // namespace tarvex::testing
