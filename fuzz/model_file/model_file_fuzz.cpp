// Feeds bytes through the model-file reader as a model file, answering the
// prompt Yes and No in turn, then walks every record the store claims and
// saves what was taken. Nothing may read or write outside the blocks.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "store/byte_order.h"
#include "store/model_file.h"
#include "store/model_state.h"
#include "store/record_store.h"
#include "store/store_counters.h"
#include "tarvexpipedb/prompt.h"

namespace {

bool answer = false;

bool AlternateAnswers(const char*, const char*, void*) {
  answer = !answer;
  return answer;
}

// In memory where the system has it: every run writes two files and a save
// flushes them to disk.
std::filesystem::path ScratchRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

struct Folder {
  std::string path;
  Folder() {
    std::string pattern = (ScratchRoot() / "tarvex-fuzz-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : ".";
  }
  ~Folder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  static const std::string base = folder.path + "/model";
  TarvexSetPromptHandler(&AlternateAnswers, nullptr);

  std::FILE* file = std::fopen((base + ".dbs").c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  if (tarvex::ReadModelFile(base)) {
    unsigned sum = 0;
    for (int r = 1; r <= tarvex::RecordCount(); ++r) sum += tarvex::GetRecord(r)[0];
    int rows = tarvex::ReadWord(tarvex::State().header.rowIndexHeader.data());
    for (int p = 1; p <= rows; ++p) sum += tarvex::IsPointRowAt(p);
    tarvex::RebuildFreeList();
    tarvex::WriteModelFile(folder.path + "/saved.dbs", true, false);
    if (sum == 0xFFFFFFFFu) std::abort();  // keeps the walk from being optimised away
  }
  return 0;
}
