// A save that writes 10,000 keys through the model-database functions, and
// the reads that follow. The counters show what reaches SQLite: one commit
// per close, and no statement at all while the keys are read.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/support/temp_folder.h"
#include "modeldb/database_file.h"
#include "modeldb/orbisto.h"

namespace {
using namespace tarvex;

constexpr int kEntries = 1000;  // worksheet entries of ten keys each: 10,000 keys

struct WorksheetKeys {
  std::string name;
  std::vector<std::string> temperatures;
  std::vector<std::string> pressures;
};

const std::vector<WorksheetKeys>& Keys() {
  static const std::vector<WorksheetKeys> keys = [] {
    std::vector<WorksheetKeys> all(kEntries);
    for (int n = 1; n <= kEntries; ++n) {
      const std::string prefix = "Tubrix.Worksheet.Ptl(" + std::to_string(n);
      WorksheetKeys& entry = all[n - 1];
      entry.name = prefix + ").Name";
      for (int i = 0; i < 7; ++i) entry.temperatures.push_back(prefix + ").Load(" + std::to_string(i) + ").Temperature");
      for (int i = 0; i < 2; ++i) entry.pressures.push_back(prefix + ").Load(" + std::to_string(i) + ").Pressure");
    }
    return all;
  }();
  return keys;
}

void WriteAll(int16_t handle, double base) {
  for (int n = 0; n < kEntries; ++n) {
    const WorksheetKeys& entry = Keys()[n];
    std::string label = "L" + std::to_string(n) + "/" + std::to_string(static_cast<int>(base) % 1000);
    ORBISTO_ModelString(handle, kModelWrite, entry.name.c_str(), label.data(), static_cast<int32_t>(label.size()));
    for (double value = base; const std::string& key : entry.temperatures) {
      value += 1.5;
      ORBISTO_ModelDouble(handle, kModelWrite, key.c_str(), &value);
    }
    for (double value = base; const std::string& key : entry.pressures) {
      value += 0.25;
      ORBISTO_ModelDouble(handle, kModelWrite, key.c_str(), &value);
    }
  }
}

double ReadAll(int16_t handle) {
  double sum = 0;
  for (const WorksheetKeys& entry : Keys()) {
    char label[16];
    ORBISTO_ModelString(handle, kModelRead, entry.name.c_str(), label, sizeof label);
    for (const auto* keys : {&entry.temperatures, &entry.pressures}) {
      for (const std::string& key : *keys) {
        double value = 0;
        ORBISTO_ModelDouble(handle, kModelRead, key.c_str(), &value);
        sum += value;
      }
    }
  }
  return sum;
}

// What SQLite saw while the benchmark ran, per iteration.
struct ActivityMeter {
  DatabaseFileActivity start = ModelDatabaseFileActivity();
  void Report(benchmark::State& state) const {
    const DatabaseFileActivity& now = ModelDatabaseFileActivity();
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["commits"] = benchmark::Counter(static_cast<double>(now.commits - start.commits), perIteration);
    state.counters["statements"] =
        benchmark::Counter(static_cast<double>(now.statements - start.statements), perIteration);
    state.SetItemsProcessed(state.iterations() * kEntries * 10);
  }
};

void BM_WriteTenThousandKeysInOneOpenAndClose(benchmark::State& state) {
  tarvex::testing::TempFolder folder;
  const std::string directory = folder.Directory();
  double base = 0;
  ActivityMeter meter;
  for (auto _ : state) {
    const int16_t handle = ORBISTO_Open(directory.c_str(), "PIPE");
    WriteAll(handle, base += 1);  // new values each time, so every close commits
    ORBISTO_Pack(handle);
    if (ORBISTO_Close(handle) != kModelOk) state.SkipWithError("close failed");
  }
  meter.Report(state);
}
BENCHMARK(BM_WriteTenThousandKeysInOneOpenAndClose)->Unit(benchmark::kMillisecond);

void BM_OpenLoadsTenThousandKeys(benchmark::State& state) {
  tarvex::testing::TempFolder folder;
  const std::string directory = folder.Directory();
  const int16_t writer = ORBISTO_Open(directory.c_str(), "PIPE");
  WriteAll(writer, 1);
  ORBISTO_Close(writer);
  ActivityMeter meter;
  for (auto _ : state) {
    const int16_t handle = ORBISTO_Open(directory.c_str(), "PIPE");
    if (handle < 0) state.SkipWithError("open failed");
    ORBISTO_Close(handle);
  }
  meter.Report(state);
}
BENCHMARK(BM_OpenLoadsTenThousandKeys)->Unit(benchmark::kMillisecond);

void BM_ReadTenThousandKeys(benchmark::State& state) {
  tarvex::testing::TempFolder folder;
  const std::string directory = folder.Directory();
  const int16_t writer = ORBISTO_Open(directory.c_str(), "PIPE");
  WriteAll(writer, 1);
  ORBISTO_Close(writer);
  const int16_t handle = ORBISTO_Open(directory.c_str(), "PIPE");
  ActivityMeter meter;
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(handle));
  meter.Report(state);
  ORBISTO_Close(handle);
}
BENCHMARK(BM_ReadTenThousandKeys)->Unit(benchmark::kMillisecond);

}  // namespace
