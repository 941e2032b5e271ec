#pragma once
// Files of the source tree that tests read: the example models and the data
// kept beside the tests. The build gives every test program the tree's root
// as TARVEX_SOURCE_FOLDER.
#include <filesystem>
#include <string>

namespace tarvex::testing {

inline std::filesystem::path SourceFile(const std::string& relative) {
  return std::filesystem::path(TARVEX_SOURCE_FOLDER) / relative;
}

inline std::filesystem::path ExamplesFolder() { return SourceFile("examples"); }

inline std::filesystem::path ExampleFile(const std::string& name) { return ExamplesFolder() / name; }

}  // namespace tarvex::testing
