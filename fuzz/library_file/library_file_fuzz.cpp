// Feeds bytes as a pipe library, in memory, to the reader and every query:
// each type's count and listing, and for the entries listed every sub-key,
// column and table index. Buffers are exactly as large as the answer may be
// (or as the length passed in says), so a copy past a field shows.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "library/library_layout.h"
#include "library/library_queries.h"
#include "library/pipe_library.h"

namespace {

using tarvex::PipeLibrary;

// The widest field any query copies, with its NUL.
constexpr size_t kAnswerSize = tarvex::described_record::kDescriptionWidth + 1;
constexpr int kEntriesWalked = 48;
constexpr int kEntriesAsked = 8;

const char* const kSubKeys[] = {"schedule", "dn", "od", "wt", "class", "w", "l", "i", "h", "p", "type", "desc",
                                "bspeed", "x"};
const char* const kSubNames[] = {"Density", "poisson", "ORTHOTROPIC", "Temperature", "Stress", "Proof", "Creep",
                                 "40", "STD", "A", "", nullptr};
const int32_t kSizes[] = {-1, 1, 10};

void AskEntry(const PipeLibrary& library, int32_t type, const char* name) {
  tarvex::SubValueReader direct = tarvex::DirectSubValues(library);
  tarvex::LibraryTypeCount(library, type, name, direct);
  for (const char* key : kSubKeys) {
    for (int32_t index : {-1, 0, 8, 9, 20}) {
      auto buffer = std::make_unique<char[]>(kAnswerSize);
      std::strcpy(buffer.get(), key);
      int32_t length = static_cast<int32_t>(kAnswerSize);
      tarvex::LibraryStringValue(library, type, name, index, buffer.get(), &length, direct);
    }
  }
  for (const char* subName : kSubNames) {
    for (int32_t column : {0, 1, 2, 3, 4, 20}) {
      for (int32_t size : kSizes) {
        auto buffer = std::make_unique<char[]>(size > 0 ? size : 1);
        buffer[0] = '\0';
        int32_t length = size;
        tarvex::LibraryStringSubValue(library, type, name, subName, column, buffer.get(), &length);
        // The length is the copied text's, or what was passed when nothing was copied.
        if (length > std::max(size, 0) && length != size) __builtin_trap();
      }
    }
  }
}

// The types whose queries read an entry of `kind`.
std::vector<int32_t> TypesReading(int16_t kind) {
  std::vector<int32_t> types;
  for (int32_t type = 1; type <= 10; ++type) {
    int16_t read = tarvex::RecordKindOfType(type);
    if (read == kind || (read == tarvex::kPipeSizeRecord && kind == tarvex::kMetricPipeSizeRecord) ||
        (read == tarvex::kStressTableRecord && kind == tarvex::kCreepStressTableRecord))
      types.push_back(type);
  }
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<const PipeLibrary> library =
      PipeLibrary::Read(PipeLibrary::MemorySource(std::span<const uint8_t>(data, size)));
  if (!library) return 0;
  const std::vector<tarvex::LibraryEntry>& entries = library->Entries();
  tarvex::LibraryRecord record;
  for (int e = 1; e <= static_cast<int>(entries.size()) && e <= kEntriesWalked; ++e) library->ReadEntryRecord(e, record);

  tarvex::SubValueReader direct = tarvex::DirectSubValues(*library);
  for (int32_t type = 0; type <= 11; ++type) {
    int32_t count = tarvex::LibraryTypeCount(*library, type, nullptr, direct);
    for (int32_t index : {0, count - 1, count}) {
      char name[tarvex::library_entry::kNameWidth + 1] = {};
      int32_t length = 0;
      tarvex::LibraryStringValue(*library, type, nullptr, index, name, &length, direct);
      if (index >= 0 && index < count && static_cast<size_t>(length) != std::strlen(name)) __builtin_trap();
    }
    AskEntry(*library, type, nullptr);
  }
  for (int e = 0; e < static_cast<int>(entries.size()) && e < kEntriesAsked; ++e)
    for (int32_t type : TypesReading(entries[e].kind)) AskEntry(*library, type, entries[e].name.c_str());
  // The private query on kinds no type reads.
  if (!entries.empty()) {
    for (int16_t kind : {0, 7, 10, 11, 12}) {
      auto buffer = std::make_unique<char[]>(kAnswerSize);
      std::strcpy(buffer.get(), "x");
      tarvex::LibrarySubValue(*library, kind, 10, entries.front().name.c_str(), buffer.get(), nullptr, 0);
    }
  }
  return 0;
}
