// Feeds bytes as a pipe library, in memory, to the reader and the queries:
// every entry record read as stored, each type's count and listing, and
// then the queries that the input's last bytes choose (see Query). Buffers
// are exactly as large as the answer may be (or as the length passed in
// says), so a copy past a field shows.
//
// The chosen queries: the last kQueryBytes * kMaxQueries bytes (fewer in a
// shorter input), kQueryBytes a query. They are still part of the library
// too: in a stored library they are the last record's bytes, and a seed may
// append them past its records, where no entry points.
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
constexpr size_t kQueryBytes = 4;
constexpr size_t kMaxQueries = 16;

const char* const kSubKeys[] = {"schedule", "dn", "od", "wt", "class", "w", "l", "i", "h", "p", "type", "desc",
                                "bspeed", "x"};
const char* const kSubNames[] = {"Density", "poisson", "ORTHOTROPIC", "Temperature", "Stress", "Proof", "Creep",
                                 "40", "STD", "A", "", nullptr};
const int32_t kSizes[] = {-1, 0, 1, 2, 4, 9, 10, static_cast<int32_t>(kAnswerSize)};

template <typename T, size_t N>
const T& Pick(const T (&table)[N], unsigned byte) {
  return table[byte % N];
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

// One query from four bytes:
//   entry  the entry whose name is asked (0: none, so a listing), modulo the entries + 1;
//   type   its top bit set: any type 0 .. 11, else a type that reads the entry's kind;
//   op     bits 0-1 the query (count, string value, string sub-value, private
//          sub-value), the rest the sub-key, sub-name or record kind;
//   arg    bits 0-4 the index, column or code (-1 .. 30), bits 5-7 the buffer size.
struct Query {
  uint8_t entry, type, op, arg;
};

void Ask(const PipeLibrary& library, const tarvex::SubValueReader& direct, const Query& query) {
  const std::vector<tarvex::LibraryEntry>& entries = library.Entries();
  const size_t entry = query.entry % (std::min<size_t>(entries.size(), 255) + 1);
  const char* name = entry == 0 ? nullptr : entries[entry - 1].name.c_str();
  int32_t type = query.type % 12;
  if (!(query.type & 0x80) && entry != 0) {
    std::vector<int32_t> reading = TypesReading(entries[entry - 1].kind);
    if (!reading.empty()) type = reading[query.type % reading.size()];
  }
  const unsigned choice = query.op >> 2;
  const int32_t index = (query.arg & 0x1f) - 1;
  const int32_t size = kSizes[query.arg >> 5];
  switch (query.op & 3) {
    case 0:
      tarvex::LibraryTypeCount(library, type, name, direct);
      break;
    case 1: {
      auto buffer = std::make_unique<char[]>(kAnswerSize);
      std::strcpy(buffer.get(), Pick(kSubKeys, choice));
      int32_t length = static_cast<int32_t>(kAnswerSize);
      tarvex::LibraryStringValue(library, type, name, index, buffer.get(), &length, direct);
      break;
    }
    case 2: {
      auto buffer = std::make_unique<char[]>(size > 0 ? size : 1);
      buffer[0] = '\0';
      int32_t length = size;
      tarvex::LibraryStringSubValue(library, type, name, Pick(kSubNames, choice), index, buffer.get(), &length);
      // The length is the copied text's, or what was passed when nothing was copied.
      if (length > std::max(size, 0) && length != size) __builtin_trap();
      break;
    }
    default: {
      // The private query, on any record kind (those no type reads too).
      auto buffer = std::make_unique<char[]>(kAnswerSize);
      std::strcpy(buffer.get(), "x");
      tarvex::LibrarySubValue(library, static_cast<int16_t>(choice % 13), static_cast<int16_t>(index + 1), name,
                              buffer.get(), nullptr, 0);
      break;
    }
  }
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
  }
  const size_t queries = std::min(size / kQueryBytes, kMaxQueries);
  for (const uint8_t* at = data + size - queries * kQueryBytes; at < data + size; at += kQueryBytes)
    Ask(*library, direct, Query{at[0], at[1], at[2], at[3]});
  return 0;
}
