#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "objects/dump_file.h"
#include "tarvexpipedb/object_inventory.h"

namespace {
namespace fs = std::filesystem;
using namespace TarvexPipeDb;

constexpr TarvexPipeTypes kNoSubType = static_cast<TarvexPipeTypes>(0);

class DumpPipeObjects : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tarvex-dump-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override {
    unsetenv("TARVEX_DUMP");
    unsetenv("TMPDIR");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Rows 2 and 5, a comment, a definition and a material: only the general
  // set is listed.
  static void Fill(CObjectInventory& inventory) {
    inventory.CreateNewObject(PipeRow, 5, kNoSubType);
    inventory.CreateNewObject(PipeRow, 2, kNoSubType)->SetLabel("START");
    inventory.CreateNewObject(PipeComment, 3, kNoSubType);
    inventory.CreateNewObject(PipeDef, 1, kNoSubType);
    inventory.CreateNewObject(PipeMaterial, 1, kNoSubType);
  }

  fs::path folder_;
};

const char* const kListing =
    "--------------------------------------\n"
    "Object 2 is Type 6 and Label START\n"
    "Object 5 is Type 6 and Label .5\n"
    "Object 3 is Type 7 and Label C.3\n";

TEST_F(DumpPipeObjects, AppendsTheGeneralSetToTheNamedFile) {
  fs::path dump = folder_ / "listing.txt";
  setenv("TARVEX_DUMP", dump.c_str(), 1);
  CObjectInventory inventory;
  Fill(inventory);
  inventory.DumpPipeObjects();
  const std::string once = kListing;
  EXPECT_EQ(Read(dump), once);
  inventory.DumpPipeObjects();
  EXPECT_EQ(Read(dump), once + once);
}

TEST_F(DumpPipeObjects, DefaultsToDbOutInTheTemporaryFolder) {
  setenv("TMPDIR", folder_.c_str(), 1);
  EXPECT_EQ(tarvex::DumpFilePath(), folder_ / "db.out");
  CObjectInventory inventory;
  Fill(inventory);
  inventory.DumpPipeObjects();
  EXPECT_EQ(Read(folder_ / "db.out"), kListing);
}

// The dump keeps its fixed name, so another user may plant a link there:
// it is not followed, nor is a FIFO written to; a file made is 0600.
TEST_F(DumpPipeObjects, RefusesALinkOrAFifoAndMakesItsFileForTheUserAlone) {
  const fs::path dump = folder_ / "db.out";
  setenv("TARVEX_DUMP", dump.c_str(), 1);
  CObjectInventory inventory;
  Fill(inventory);

  const fs::path victim = folder_ / "victim";
  std::ofstream(victim) << "kept";
  fs::create_symlink(victim, dump);
  inventory.DumpPipeObjects();
  EXPECT_EQ(Read(victim), "kept");
  fs::remove(dump);

  ASSERT_EQ(mkfifo(dump.c_str(), 0666), 0);
  inventory.DumpPipeObjects();  // returns at once: no reader is waited for
  fs::remove(dump);

  const mode_t umask = ::umask(0);
  inventory.DumpPipeObjects();
  ::umask(umask);
  EXPECT_EQ(fs::status(dump).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(dump), kListing);
}

// A file another user made at the fixed name (the temporary folder is
// shared) does not receive this user's listing.
TEST_F(DumpPipeObjects, LeavesAFileOfAnotherUserAlone) {
  if (geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
  const fs::path dump = folder_ / "db.out";
  setenv("TARVEX_DUMP", dump.c_str(), 1);
  std::ofstream(dump) << "planted";
  ASSERT_EQ(chown(dump.c_str(), 65534, 65534), 0);
  CObjectInventory inventory;
  Fill(inventory);
  inventory.DumpPipeObjects();
  EXPECT_EQ(Read(dump), "planted");
}

TEST_F(DumpPipeObjects, WritesNothingWhereTheFileCannotBeOpened) {
  fs::path dump = folder_ / "missing-folder" / "listing.txt";
  setenv("TARVEX_DUMP", dump.c_str(), 1);
  CObjectInventory inventory;
  Fill(inventory);
  inventory.DumpPipeObjects();
  EXPECT_FALSE(fs::exists(dump));
}

}  // namespace
