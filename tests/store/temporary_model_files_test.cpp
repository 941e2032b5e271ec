// The temporary files of saves beside a model file: those of processes no
// longer running are left-overs, which the next save removes; those of a
// process still running (a save going on) are not touched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "store/model_file.h"
#include "store/model_state.h"
#include "store/temporary_model_files.h"
#include "support/temp_folder.h"

namespace tarvex {
namespace {

namespace fs = std::filesystem;

TEST(TemporaryModelFiles, TheNextSaveRemovesWhatKilledSavesLeft) {
  testing::TempFolder folder;
  const fs::path model = folder / "model.dbs";
  // pid 1 is running; no process has a pid above the system's limit.
  const fs::path killed = model.string() + ".tmp99999999-3";
  const fs::path running = model.string() + ".tmp1-1";
  const fs::path others[] = {folder / "other.dbs.tmp99999999-1", model.string() + ".tmpx-1", model.string() + ".tmp99999999-"};
  for (const fs::path& file : {killed, running}) testing::WriteFile(file, "partial");
  for (const fs::path& file : others) testing::WriteFile(file, "not ours");
  EXPECT_EQ(LeftoverTemporaryFiles(model), std::vector<fs::path>{killed});

  ResetState();
  ASSERT_TRUE(WriteModelFile(model.string(), true, false));
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(running)) << "a save going on keeps its file";
  for (const fs::path& file : others) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(LeftoverTemporaryFiles(model).empty());
  ResetState();
}

}  // namespace
}  // namespace tarvex
