// Opening and saving generated models of 1,000 and 9,999 rows through the
// facade, against plain reading and writing of the same file's bytes, and
// against turning the model into its JSON document and back. Each
// run of rows shares a definition and a material; every tenth row is a bend
// whose geometry the save computes (tests/support/bend_run_model.h).
// BM_OpenAndSaveGoals reports, from one run, the open and save of the large
// model against a plain read, write and fsync of its bytes ("toPlainIo",
// goal at most 5), against the durable floor of a two-file save: the same
// bytes written to a temporary file, fsynced, renamed and the folder
// fsynced, and a fresh SQLite file with one entry committed
// ("toDurableFloor", goal at most 5), and its cost per row against the small
// model's ("perRowScaling", goal at most 1.3), each the median of the
// iterations' ratios.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench_helpers.h"
#include "document/model_document.h"
#include "geometry/point_records.h"
#include "records/row_record.h"
#include "store/model_state.h"
#include "store/row_index.h"
#include "support/bend_run_model.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {
namespace fs = std::filesystem;
using tarvex::bench::Folder;
using tarvex::bench::Median;
using tarvex::bench::Seconds;

// The bends whose geometry the last save computed.
int ComputedBends() {
  int computed = 0;
  for (int p = 1; p <= tarvex::RowCount(); ++p)
    if (uint8_t* record = tarvex::RecordAtRow(p))
      computed += tarvex::RecordView(record).Type() == tarvex::row_record::kBendType &&
                  tarvex::HasRowFlag(tarvex::RecordView(record), tarvex::row_flags::kBendComputed);
  return computed;
}

// The model of `rows` rows, written once per size.
fs::path ModelFile(int rows) {
  fs::path path = Folder() / ("rows" + std::to_string(rows) + ".dbs");
  if (fs::exists(path)) return path;
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  tarvex::bench_model::AddBendRunModel(*db.GetAllPipeObjects(), rows);
  if (!db.SaveFile(path.c_str(), false)) std::abort();
  // Every bend but the last row's, which has no next point.
  if (ComputedBends() != rows / tarvex::bench_model::kBendEvery - (rows % tarvex::bench_model::kBendEvery == 0))
    std::abort();
  db.Exit();
  return path;
}

// Opens the model of `rows` rows and saves it beside it, through the facade.
bool OpenAndSave(int rows) {
  const fs::path model = ModelFile(rows);
  const fs::path copy = Folder() / ("saved" + std::to_string(rows) + ".dbs");
  tarvex::ResetState();
  CTarvexPipeDb db;
  bool done = db.OpenFile(model.c_str()) && db.SaveFile(copy.c_str(), false);
  db.Exit();
  return done;
}

// The floor: the model file's bytes read and written to a new file that is
// flushed to the disk, as a save does; nothing translated.
bool ReadWriteAndSync(int rows, bool sync) {
  const fs::path model = ModelFile(rows);
  const fs::path copy = Folder() / ("bytes" + std::to_string(rows) + ".dbs");
  std::ifstream in(model, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int fd = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (sync) written = written && fsync(fd) == 0;
  return close(fd) == 0 && written;
}

// The bytes of the model of `rows` rows, read once.
const std::string& ModelBytes(int rows) {
  static std::map<int, std::string> bytes;
  std::string& held = bytes[rows];
  if (held.empty()) {
    std::ifstream in(ModelFile(rows), std::ios::binary);
    held.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return held;
}

// The least a durable save of two files can do, with nothing translated: the
// model file's bytes into a new file, flushed, renamed over the file and the
// folder flushed; and a fresh SQLite database with one entry, committed.
// What `fresh` removes first (the database of the last round) is not timed.
bool DurableFloor(int rows, double& seconds) {
  const fs::path target = Folder() / ("floor" + std::to_string(rows) + ".dbs");
  const fs::path temporary = Folder() / ("floor" + std::to_string(rows) + ".dbs.tmp");
  const fs::path database = Folder() / ("floor" + std::to_string(rows) + ".tdb");
  const std::string& bytes = ModelBytes(rows);
  fs::remove(database);
  fs::remove(temporary);
  const auto start = std::chrono::steady_clock::now();
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool done = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(fd) == 0;
  done = close(fd) == 0 && done && std::rename(temporary.c_str(), target.c_str()) == 0;
  const int folder = open(Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  done = done && folder >= 0 && fsync(folder) == 0;
  if (folder >= 0) close(folder);
  sqlite3* db = nullptr;
  done = done && sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
         sqlite3_exec(db, "CREATE TABLE model_data (key TEXT PRIMARY KEY, value);"
                          "INSERT INTO model_data VALUES ('TarvexPipeDb.SaveNumber', 1)",
                      nullptr, nullptr, nullptr) == SQLITE_OK;
  done = sqlite3_close(db) == SQLITE_OK && done;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return done;
}

void BM_OpenAndSave(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state)
    if (!OpenAndSave(rows)) state.SkipWithError("open or save failed");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenAndSave)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

// The model turned into its JSON document (written to a file) and the
// document back into a new model that is saved: what `pipedb convert
// MODEL OUT.json` and `pipedb convert OUT.json MODEL2.dbs` do in-process.
void BM_ToJsonAndBack(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const fs::path model = ModelFile(rows);
  const fs::path document = Folder() / ("document" + std::to_string(rows) + ".json");
  const fs::path copy = Folder() / ("fromjson" + std::to_string(rows) + ".dbs");
  size_t documentBytes = 0;
  for (auto _ : state) {
    tarvex::ResetState();
    CTarvexPipeDb db;
    if (!db.OpenFile(model.c_str())) state.SkipWithError("open failed");
    {
      std::ofstream out(document, std::ios::binary | std::ios::trunc);
      out << pipedb::DocumentText(*db.GetAllPipeObjects());
    }
    db.NewFile();
    std::ifstream in(document, std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string text = std::move(read).str();
    documentBytes = text.size();
    pipedb::BuildModel(pipedb::ParseDocument(text), *db.GetAllPipeObjects());
    if (!db.SaveFile(copy.c_str(), false)) state.SkipWithError("save failed");
    db.Exit();
  }
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["rows"] = rows;
  state.counters["documentBytes"] = static_cast<double>(documentBytes);
}
BENCHMARK(BM_ToJsonAndBack)->Arg(1000)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_ReadAndWriteBytes(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const bool sync = state.range(1) != 0;
  for (auto _ : state)
    if (!ReadWriteAndSync(rows, sync)) state.SkipWithError("plain read or write failed");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["bytes"] = static_cast<double>(fs::file_size(ModelFile(rows)));
}
BENCHMARK(BM_ReadAndWriteBytes)->ArgsProduct({{1000, 9999}, {0, 1}})->ArgNames({"rows", "fsync"})->Unit(benchmark::kMillisecond);


// Each iteration times the three in turn, so that they share whatever the
// machine does meanwhile; the iteration's time is the large open and save.
// The goals are the medians of the iterations' own ratios, so that a burst
// of other work or one slow flush in one iteration does not decide them;
// the ratios of the summed times are shown beside them ("...OfSums").
void BM_OpenAndSaveGoals(benchmark::State& state) {
  constexpr int kLarge = 9999, kSmall = 1000;
  double large = 0, small = 0, plain = 0, durable = 0;
  std::vector<double> toPlainIo, toDurableFloor, perRowScaling;
  for (auto _ : state) {
    double l = Seconds([] { return OpenAndSave(kLarge); });
    double p = Seconds([] { return ReadWriteAndSync(kLarge, true); });
    double f = 0;
    if (!DurableFloor(kLarge, f)) f = -1;
    double s = Seconds([] { return OpenAndSave(kSmall); });
    if (l < 0 || p < 0 || f < 0 || s < 0) state.SkipWithError("open, save, plain write or durable floor failed");
    state.SetIterationTime(l);
    large += l;
    plain += p;
    durable += f;
    small += s;
    toPlainIo.push_back(l / p);
    toDurableFloor.push_back(l / f);
    perRowScaling.push_back((l / kLarge) / (s / kSmall));
  }
  state.counters["toPlainIo"] = Median(toPlainIo);
  state.counters["toDurableFloor"] = Median(toDurableFloor);
  state.counters["perRowScaling"] = Median(perRowScaling);
  state.counters["toPlainIoOfSums"] = large / plain;
  state.counters["toDurableFloorOfSums"] = large / durable;
  state.counters["perRowScalingOfSums"] = (large / kLarge) / (small / kSmall);
}
BENCHMARK(BM_OpenAndSaveGoals)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
