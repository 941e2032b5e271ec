#pragma once
// One model in the library, driven through its public API as any host
// drives it: the configuration file named only when the user gave one, the
// unreadable-data question answered from --open-anyway, and every path made
// absolute before the library sees it.
#include <filesystem>

#include "options.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb {

class LibrarySession {
 public:
  explicit LibrarySession(const OpenOptions& options);
  ~LibrarySession();
  LibrarySession(const LibrarySession&) = delete;
  LibrarySession& operator=(const LibrarySession&) = delete;

  // Opens the model file (an absolute path); CommandFailure when it cannot
  // be read completely and --open-anyway was not given.
  void Open(const std::filesystem::path& model);
  void New();
  // Saves the model at `model` (an absolute path ending in ".dbs").
  void Save(const std::filesystem::path& model);
  const CObjectInventory& Inventory();
  CObjectInventory& Objects();

 private:
  static bool AnswerOpenAnyway(const char* caption, const char* message, void* context);

  CTarvexPipeDb db_;
  bool openAnyway_;
  std::filesystem::path startFolder_;
};

}  // namespace pipedb
