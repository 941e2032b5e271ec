// Reading and writing a model file of 2,000 blocks (the store's limit)
// against plain reading and writing of the same bytes in the same run.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "../tests/store/model_file_fixture.h"
#include "store/model_file.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;

constexpr int kBlocks = kMaxBlocks;
constexpr int kRows = 5000;

struct Bench {
  TempFolder folder;
  std::string base = (folder / "big").string();
  std::string file = base + ".dbs";
  std::vector<uint8_t> bytes;

  Bench() {
    ResetState();
    InstallModel(SmallModel(kBlocks, kRows));
    WriteModelFile(file, true, false);
    bytes = ReadAll(file);
  }
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

void BM_WriteModelFile(benchmark::State& state) {
  Bench& b = TheBench();
  for (auto _ : state) benchmark::DoNotOptimize(WriteModelFile(b.file, true, false));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.bytes.size()));
}

// The same bytes into a file truncated in place, without and with the
// flush to disk that a safe save needs.
void PlainWrite(benchmark::State& state, bool sync) {
  Bench& b = TheBench();
  std::string plain = (b.folder / "plain.bin").string();
  for (auto _ : state) {
    std::FILE* f = std::fopen(plain.c_str(), "wb");
    std::fwrite(b.bytes.data(), 1, b.bytes.size(), f);
    std::fflush(f);
    if (sync) fsync(fileno(f));
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.bytes.size()));
}
void BM_PlainWrite(benchmark::State& state) { PlainWrite(state, false); }
void BM_PlainWriteAndSync(benchmark::State& state) { PlainWrite(state, true); }

void BM_ReadModelFile(benchmark::State& state) {
  Bench& b = TheBench();
  WriteModelFile(b.file, true, false);
  for (auto _ : state) benchmark::DoNotOptimize(ReadModelFile(b.base));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
  Bench& b = TheBench();
  std::vector<uint8_t> into(b.bytes.size());
  for (auto _ : state) {
    std::FILE* f = std::fopen(b.file.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(into.data(), 1, into.size(), f));
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(b.bytes.size()));
}

BENCHMARK(BM_WriteModelFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteAndSync)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadModelFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
