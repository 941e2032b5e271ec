// Importing a PCF of 5,000 components against converting the same model
// from its JSON document, in-process as `pipedb convert IN.pcf OUT.dbs` and
// `pipedb convert IN.json OUT.dbs` do: the file read, made into a model
// (the PCF through its document) and saved. The PCF is a staircase of
// 500 runs of ten components (pipe, a support, a valve between flanges,
// two elbows); its model, saved and dumped, is the JSON side.
// BM_PcfImportGoal reports the median of the iterations' ratios of the
// import to the JSON conversion ("toJson", goal at most 3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_helpers.h"
#include "common/whole_files.h"
#include "document/model_document.h"
#include "pcf/pcf_file.h"
#include "pcf/pcf_import.h"
#include "platform/process_paths.h"
#include "store/model_state.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace {

namespace fs = std::filesystem;
using tarvex::bench::Folder;
using tarvex::bench::Median;
using tarvex::bench::Seconds;

constexpr int kUnits = 500;  // of ten components each

std::string Point(const char* keyword, double x, double y, int bore = 0) {
  std::ostringstream line;
  line.setf(std::ios::fixed);
  line.precision(4);
  line << "    " << keyword << " " << x << " " << y << " 0.0000";
  if (bore) line << " " << bore;
  return line.str() + "\r\n";
}

std::string Straight(const char* keyword, double x1, double y1, double x2, double y2, const char* code,
                     const char* extra = "") {
  return std::string(keyword) + "\r\n" + Point("END-POINT", x1, y1, 150) + Point("END-POINT", x2, y2, 150) +
         "    ITEM-CODE " + code + "\r\n" + extra;
}

std::string Elbow(double x1, double y1, double x2, double y2, double cx, double cy) {
  return "ELBOW\r\n" + Point("END-POINT", x1, y1, 150) + Point("END-POINT", x2, y2, 150) +
         Point("CENTRE-POINT", cx, cy) + "    SKEY ELBW\r\n    ANGLE 90\r\n    ITEM-CODE E\r\n";
}

// The PCF, written once.
const fs::path& PcfFile() {
  static const fs::path path = [] {
    std::string text = "UNITS-BORE MM\r\nUNITS-CO-ORDS MM\r\nUNITS-WEIGHT KGS\r\nPIPELINE-REFERENCE BENCH-1\r\n";
    double x = 0, y = 0;
    for (int u = 0; u < kUnits; ++u) {
      text += Straight("PIPE", x, y, x + 1000, y, "P");
      text += "SUPPORT\r\n" + Point("CO-ORDS", x + 500, y) + "    SKEY REST\r\n";
      text += Straight("FLANGE", x + 1000, y, x + 1076, y, "F", "    SKEY FLWN\r\n    WEIGHT 7\r\n");
      text += Straight("VALVE", x + 1076, y, x + 1305, y, "V", "    SKEY VTFL\r\n    WEIGHT 52\r\n");
      text += Straight("FLANGE", x + 1305, y, x + 1381, y, "F", "    SKEY FLWN\r\n    WEIGHT 7\r\n");
      text += Straight("PIPE", x + 1381, y, x + 3000, y, "P");
      text += Elbow(x + 3000, y, x + 3228.6, y + 228.6, x + 3228.6, y);
      text += Straight("PIPE", x + 3228.6, y + 228.6, x + 3228.6, y + 2000, "P");
      text += Elbow(x + 3228.6, y + 2000, x + 3457.2, y + 2228.6, x + 3228.6, y + 2228.6);
      text += Straight("PIPE", x + 3457.2, y + 2228.6, x + 4000, y + 2228.6, "P");
      x += 4000;
      y += 2228.6;
    }
    text += "MATERIALS\r\n";
    for (const char* code : {"P", "F", "V", "E"})
      text += std::string("ITEM-CODE ") + code + "\r\n    DESCRIPTION ASTM A106-B A105 A234 WPB\r\n";
    fs::path file = Folder() / "line.pcf";
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }();
  return path;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The PCF made into a model and saved, as the tool does it.
bool ImportPcf(const fs::path& out) {
  tarvex::ResetState();
  fs::path library = tarvex::HostProgramPath().parent_path() / "pipe-library.lib";
  pipedb::pcf::PcfLibrary pipes(tarvex::PipeLibrary::Read(tarvex::PipeLibrary::OpenFileSource(library.string())));
  pipedb::pcf::Imported imported =
      pipedb::pcf::ImportPcf(pipedb::pcf::ParsePcf(pipedb::ReadWholeFile(PcfFile(), pipedb::pcf::kMaxFileSize)), {}, pipes);
  CTarvexPipeDb db;
  db.NewFile();
  pipedb::BuildModel(imported.document, *db.GetAllPipeObjects());
  bool saved = db.SaveFile(out.c_str(), false);
  db.Exit();
  return saved;
}

// The JSON document of the PCF's model, written once.
const fs::path& JsonFile() {
  static const fs::path path = [] {
    fs::path model = Folder() / "imported.dbs", json = Folder() / "imported.json";
    if (!ImportPcf(model)) std::abort();
    tarvex::ResetState();
    CTarvexPipeDb db;
    if (!db.OpenFile(model.c_str())) std::abort();
    std::ofstream(json, std::ios::binary) << pipedb::DocumentText(*db.GetAllPipeObjects());
    db.Exit();
    return json;
  }();
  return path;
}

bool ConvertJson(const fs::path& out) {
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.NewFile();
  pipedb::BuildModel(pipedb::ParseDocument(ReadAll(JsonFile())), *db.GetAllPipeObjects());
  bool saved = db.SaveFile(out.c_str(), false);
  db.Exit();
  return saved;
}


void BM_PcfImport(benchmark::State& state) {
  for (auto _ : state)
    if (!ImportPcf(Folder() / "pcf.dbs")) state.SkipWithError("import failed");
  state.counters["components"] = kUnits * 10;
}
BENCHMARK(BM_PcfImport)->Unit(benchmark::kMillisecond);

void BM_JsonConvert(benchmark::State& state) {
  JsonFile();
  for (auto _ : state)
    if (!ConvertJson(Folder() / "json.dbs")) state.SkipWithError("convert failed");
}
BENCHMARK(BM_JsonConvert)->Unit(benchmark::kMillisecond);

// Each iteration times both in turn, so that they share whatever the
// machine does meanwhile; the iteration's time is the import's.
void BM_PcfImportGoal(benchmark::State& state) {
  JsonFile();
  std::vector<double> toJson;
  for (auto _ : state) {
    double pcf = Seconds([] { return ImportPcf(Folder() / "pcf.dbs"); });
    double json = Seconds([] { return ConvertJson(Folder() / "json.dbs"); });
    if (pcf < 0 || json < 0) state.SkipWithError("import or convert failed");
    state.SetIterationTime(pcf);
    toJson.push_back(pcf / json);
  }
  state.counters["toJson"] = Median(toJson);
}
BENCHMARK(BM_PcfImportGoal)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
