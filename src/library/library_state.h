#pragma once
// The pipe library as the process holds it: the file name the facade was
// given last, and the library while a query has it open.
#include <memory>
#include <string>

namespace tarvex {

class PipeLibrary;

struct PipeLibraryState {
  // The name given to SetLibFilename; the save's library reads use it.
  std::string fileName;
  // Open only within a query; null between calls.
  std::shared_ptr<const PipeLibrary> open;
};

}  // namespace tarvex
