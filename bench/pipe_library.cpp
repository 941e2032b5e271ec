// The pipe-library queries as a host's editor asks them: every query opens
// the file, reads the header and the whole entry table and one record, and
// closes it again. Measured on the shipped library (41 entries) and on a
// generated one of 2,000 pipe sizes, where the lookup's linear walk over the
// entries shows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "../tests/support/library_bytes.h"
#include "../tests/support/temp_folder.h"
#include "platform/process_paths.h"
#include "store/model_state.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
using namespace TarvexPipeDb;

std::string ShippedLibrary() { return (tarvex::HostProgramPath().parent_path() / "pipe-library.lib").string(); }

// A library of `count` pipe sizes named "1" .. "count", each with one schedule.
std::string GeneratedLibrary(const tarvex::testing::TempFolder& folder, int count) {
  tarvex::testing::LibraryBytes library;
  for (int i = 1; i <= count; ++i)
    library.Add(tarvex::kMetricPipeSizeRecord, std::to_string(i))
        .Text(tarvex::pipe_size_record::kScheduleNames, "40")
        .Value(tarvex::pipe_size_record::kScheduleValues, 0, "0.237");
  std::string path = (folder / "generated.lib").string();
  tarvex::testing::WriteFile(path, library.Text());
  return path;
}

// The value of schedule 40 of the size named `name`, as an editor fills a field.
void ScheduleValue(benchmark::State& state, const std::string& library, const char* name) {
  tarvex::ResetState();
  tarvex::testing::TempFolder folder;  // the current folder, where the menu file would be deleted
  tarvex::testing::ScopedCurrentFolder current(folder.Path());
  CTarvexPipeDb db;
  db.SetLibFilename(library.c_str());
  char buffer[16];
  for (auto _ : state) {
    // An empty menu file each time, so that the close deletes it and writes nothing.
    tarvex::testing::WriteFile(folder / "plibmenu.mnu", "");
    int32_t length = sizeof buffer;
    db.LibGetStringSubValue(PipeLibSizes, name, "40", 2, buffer, &length);
    benchmark::DoNotOptimize(buffer);
  }
  if (std::strcmp(buffer, "0.237") != 0) state.SkipWithError("no schedule 40 value");
  state.SetItemsProcessed(state.iterations());
}

void BM_ShippedLibraryQuery(benchmark::State& state) { ScheduleValue(state, ShippedLibrary(), "4"); }
BENCHMARK(BM_ShippedLibraryQuery);

void BM_GeneratedLibraryLastEntry(benchmark::State& state) {
  tarvex::testing::TempFolder folder;
  int count = static_cast<int>(state.range(0));
  ScheduleValue(state, GeneratedLibrary(folder, count), std::to_string(count).c_str());
}
BENCHMARK(BM_GeneratedLibraryLastEntry)->Arg(100)->Arg(2000);

}  // namespace
