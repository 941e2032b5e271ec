// Saved models with a byte changed: at positions spread over the whole file
// (every byte of the header blocks' first part, then a dense sample of the
// rest), each to one of a few values, the tool opens, checks, dumps and
// converts them without a crash, a hang or a sanitizer report, and a convert
// that succeeds writes a model that check finds sound. TARVEX_CORRUPTIONS
// sets how many changed files (a campaign takes every byte).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "library_model.h"
#include "support/every_kind_model.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

int Corruptions() {
  const char* value = std::getenv("TARVEX_CORRUPTIONS");
  return value && *value ? std::atoi(value) : 120;
}

// What a run must never show: a crash, a hang, a sanitizer's report.
std::string Misbehaviour(const RunResult& run) {
  if (run.status < 0 || run.status > 2) return "status " + std::to_string(run.status);
  for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
    if (run.err.find(report) != std::string::npos) return run.err;
  return {};
}

class Corruption : public LibraryModelTest {
 protected:
  // Content of every kind (support/every_kind_model.h) and a load
  // combination table a user edited.
  fs::path SaveModel() {
    tarvex::testing::AddContentOfEveryKind(Objects());
    Save();
    EXPECT_TRUE(tarvex::testing::EditLoadCombinationTable(db));
    return Save();
  }
};

TEST_F(Corruption, ChangedBytesNeverCrashAndAConvertedModelIsSound) {
  const fs::path model = SaveModel();
  // The undamaged model holds every kind the damaged copies are to cover.
  nlohmann::json info = JsonOf({"info", "--json", model.string()});
  for (const char* type : {"PipeRow", "PipeDef", "PipeMaterial", "PipeLoad", "PipeCenter", "PipeComment",
                           "PipeSpectrumUser", "PipeHistoryUser", "PipeHarmonicUser", "PipeSeismic", "PipeWind",
                           "PipeResponse", "PipeHistoryLoad", "PipePitch", "PipeViewSettings"})
    EXPECT_GT(info["objects"].value(type, 0), 0) << type;
  EXPECT_EQ(info["loadCombinations"]["defaults"], false);
  const std::string original = ReadFile(model);
  const std::string database = ReadFile(fs::path(model).replace_extension(".tdb"));
  const int corruptions = std::min<int>(Corruptions(), static_cast<int>(original.size()) * 3);
  const uint8_t values[] = {0x00, 0xFF, 0x7F, 0x01};
  // The header blocks' first bytes (version, lengths, counters) one by one,
  // the rest at an even stride.
  constexpr size_t kDenseBytes = 32;
  const size_t stride = std::max<size_t>(1, (original.size() - kDenseBytes) / static_cast<size_t>(corruptions));
  int converted = 0;
  for (int k = 0; k < corruptions; ++k) {
    const size_t at = k < static_cast<int>(kDenseBytes) ? static_cast<size_t>(k)
                                                         : (kDenseBytes + static_cast<size_t>(k) * stride) % original.size();
    const uint8_t value = values[static_cast<size_t>(k) % std::size(values)] ^
                          (static_cast<uint8_t>(original[at]) == values[static_cast<size_t>(k) % std::size(values)]);
    std::string bytes = original;
    bytes[at] = static_cast<char>(value);
    TempFolder folder;
    const fs::path damaged = folder / "model.dbs";
    WriteFile(damaged, bytes);
    WriteFile(folder / "model.tdb", database);
    SCOPED_TRACE("byte " + std::to_string(at) + " set to " + std::to_string(value));

    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"check", damaged.string()},
             {"info", "--json", "--open-anyway", damaged.string()},
             {"dump", "--json", "--open-anyway", damaged.string()},
         }) {
      const RunResult run = RunPipedb(args);
      EXPECT_EQ(Misbehaviour(run), "") << args[0];
    }
    const fs::path out = folder / "out.dbs";
    const RunResult convert = RunPipedb({"convert", "--open-anyway", damaged.string(), out.string()});
    EXPECT_EQ(Misbehaviour(convert), "") << "convert";
    if (convert.status == 0) {
      ++converted;
      EXPECT_TRUE(tarvex::testing::IsSoundModel(out)) << "the model that convert wrote";
    }
  }
  EXPECT_GT(converted, 0) << "no convert succeeded: the test would show nothing of the save";
}

}  // namespace
}  // namespace pipedb::test
