#pragma once
// One model in the library, driven through its public API as any host
// drives it: the configuration file named only when the user gave one, the
// unreadable-data question answered from --open-anyway, and every path made
// absolute before the library sees it.
#include <filesystem>
#include <string>

#include "tarvexpipedb/tarvexpipedb.h"

namespace pipedb {

// How a model is opened through the library.
struct OpenOptions {
  std::string cnf;          // configuration file; none is read when empty
  bool openAnyway = false;  // take a file that cannot be read completely
};

class ModelSession {
 public:
  explicit ModelSession(const OpenOptions& options);
  ~ModelSession();
  ModelSession(const ModelSession&) = delete;
  ModelSession& operator=(const ModelSession&) = delete;

  // Opens the model file (an absolute path); CommandFailure, naming the file
  // as `shownAs` (the model itself when empty), when it cannot be read
  // completely and --open-anyway was not given.
  void Open(const std::filesystem::path& model, const std::filesystem::path& shownAs = {});
  void New();
  // Saves the model at `model` (an absolute path ending in ".dbs" in any
  // case); CommandFailure with the system's reason when it cannot be written.
  void Save(const std::filesystem::path& model);
  const CObjectInventory& Inventory();
  CObjectInventory& Objects();

 private:
  static bool AnswerOpenAnyway(const char* caption, const char* message, void* context);

  CTarvexPipeDb db_;
  bool openAnyway_;
  std::string question_;  // the last question the library asked
  std::filesystem::path startFolder_;
};

}  // namespace pipedb
