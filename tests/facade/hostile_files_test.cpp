// What the library does with files that are not what they should be, at
// every name it reads or writes: a FIFO, a device, a folder, a file of
// zeros (a sparse one of 4 GiB among them), a symbolic link planted at a
// temporary name, a model of mode 0600 or of another group, a model that a
// model file cannot hold. Nothing waits, nothing is read past what a model
// file can hold, no link is followed, and every file is left as it was
// unless a save that answered true replaced it.
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "../support/another_user.h"
#include "../support/case_names.h"
#include "../support/child_process.h"
#include "facade/facade_fixture.h"
#include "objects/no_type.h"
#include "store/temporary_model_files.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

constexpr off_t kFourGiB = off_t{4} << 30;

// A model of two rows and a load case with a temperature, saved through the
// library: a model file and its keyed database.
void SaveSmallModel(const fs::path& path) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  CObjectInventory& objects = *db.GetAllPipeObjects();
  auto* load = static_cast<CPipeLoad*>(objects.CreateNewObject(TarvexPipeDb::PipeLoad, 1, kNoType));
  load->SetLabel("L1");
  load->SetTemperature(0, 350.0f);
  for (int32_t id = 1; id <= 2; ++id) {
    auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, kNoType));
    row->SetLoadId(1);
    if (id == 1) row->SetKind("From");
  }
  ASSERT_TRUE(db.SaveFile(path.c_str(), false)) << db.GetSaveProblem();
  db.Exit();
}

struct OpenCase {
  const char* what;
  std::function<void(const fs::path& model)> make;  // given the model file's path
  bool asked;                                       // the question of an incomplete file or its keyed data
  const char* problem;                              // in GetOpenProblem or the question; empty: none
};

void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.what; }

fs::path Beside(const fs::path& model, const char* extension) {
  fs::path file = model;
  return file.replace_extension(extension);
}

const OpenCase kOpenCases[] = {
    {"a FIFO as the model file", [](const fs::path& m) { mkfifo(m.c_str(), 0644); }, false,
     "is a FIFO, not a regular file"},
    {"a device as the model file", [](const fs::path& m) { fs::create_symlink("/dev/zero", m); }, false,
     "is a device, not a regular file"},
    {"a folder as the model file", [](const fs::path& m) { fs::create_directory(m); }, false,
     "is a folder, not a regular file"},
    {"an empty file", [](const fs::path& m) { testing::WriteFile(m, ""); }, false, "is not a model file"},
    {"a file of zeros", [](const fs::path& m) { testing::WriteFile(m, std::string(5354, '\0')); }, false,
     "is not a model file"},
    {"a sparse file of 4 GiB of zeros",
     [](const fs::path& m) {
       testing::WriteFile(m, "");
       truncate(m.c_str(), kFourGiB);
     },
     false, "is not a model file"},
    {"a model followed by zeros up to 4 GiB",
     [](const fs::path& m) {
       SaveSmallModel(m);
       truncate(m.c_str(), kFourGiB);
     },
     true, "Some of the data in the DBS file was not readable."},
    {"a FIFO as the keyed database",
     [](const fs::path& m) {
       SaveSmallModel(m);
       fs::remove(Beside(m, ".tdb"));
       mkfifo(Beside(m, ".tdb").c_str(), 0644);
     },
     true, "model.tdb is not a regular file"},
    {"a link as the keyed database",
     [](const fs::path& m) {
       SaveSmallModel(m);
       fs::rename(Beside(m, ".tdb"), Beside(m, ".elsewhere"));
       fs::create_symlink(Beside(m, ".elsewhere"), Beside(m, ".tdb"));
     },
     true, "model.tdb is a symbolic link"},
    {"a FIFO as the keyed database's journal",
     [](const fs::path& m) {
       SaveSmallModel(m);
       mkfifo((m.parent_path() / "model.tdb-journal").c_str(), 0644);
     },
     true, "model.tdb-journal is not a regular file"},
    {"a FIFO as the lock file",
     [](const fs::path& m) {
       SaveSmallModel(m);
       fs::remove(Beside(m, ".lock"));
       mkfifo(Beside(m, ".lock").c_str(), 0644);
     },
     false, "model.lock is not a regular file"},
};

// The bytes of every regular file of the folder, by name.
std::map<std::string, std::string> RegularFiles(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && !entry.is_symlink() && fs::file_size(entry.path()) < (1u << 24))
      files[entry.path().filename()] = testing::ReadFile(entry.path());
  return files;
}

class HostileFileAtOpen : public FacadeTest, public ::testing::WithParamInterface<OpenCase> {};

// The open answers false at once (without a question where none fits),
// says why, and leaves the model in hand and every file as they were.
TEST_P(HostileFileAtOpen, IsRefusedOrAskedAboutWithoutWaitingAndChangesNothing) {
  const OpenCase& c = GetParam();
  const fs::path model = folder_ / "model.dbs";
  c.make(model);
  const auto files = RegularFiles(folder_.Path());
  ResetState();
  const auto start = std::chrono::steady_clock::now();
  CTarvexPipeDb db;
  EXPECT_FALSE(db.OpenFile(model.c_str()));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "the open waited or read it whole";
  EXPECT_EQ(prompt_.asked, c.asked ? 1 : 0);
  const std::string said = c.asked ? prompt_.message : db.GetOpenProblem();
  EXPECT_NE(said.find(c.problem), std::string::npos) << said;
  EXPECT_EQ(db.GetAllPipeObjects(), nullptr);
  EXPECT_EQ(RegularFiles(folder_.Path()), files) << "a file changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFileAtOpen, ::testing::ValuesIn(kOpenCases), testing::ReadableCaseName());

class HostileFileAtSave : public FacadeTest {
 protected:
  fs::path Model() const { return folder_ / "model.dbs"; }
  // Opens the saved model, ready to be saved again.
  void Open(CTarvexPipeDb& db) {
    ResetState();
    ASSERT_TRUE(db.OpenFile(Model().c_str())) << db.GetOpenProblem();
  }
  fs::path Victim() const { return folder_ / "victim"; }
};

// Links planted at the save's temporary names are passed over, not
// followed; with one at every name the save fails and writes nothing.
TEST_F(HostileFileAtSave, ALinkAtATemporaryNameIsNeverFollowed) {
  SaveSmallModel(Model());
  testing::WriteFile(Victim(), "the victim");
  for (const unsigned planted : {3u, 100u}) {
    SCOPED_TRACE(std::to_string(planted) + " links");
    for (unsigned n = 1; n <= planted; ++n) {
      fs::remove(TemporaryFileName(Model(), n));
      fs::create_symlink(Victim(), TemporaryFileName(Model(), n));
    }
    CTarvexPipeDb db;
    Open(db);
    // The open stamps the file it read: what a failed save must leave is the file after it.
    const std::string before = testing::ReadFile(Model());
    const bool saved = db.SaveFile(Model().c_str(), false);
    EXPECT_EQ(saved, planted < 100) << db.GetSaveProblem();
    if (!saved) {
      EXPECT_NE(std::string(db.GetSaveProblem()).find("cannot create a temporary file"), std::string::npos);
      EXPECT_EQ(testing::ReadFile(Model()), before);
    }
    EXPECT_EQ(testing::ReadFile(Victim()), "the victim");
  }
}

// A link planted at the keyed database's name, its journal's or the lock
// file's is not written through: the save fails and says why.
TEST_F(HostileFileAtSave, ALinkAtTheKeyedDatabaseItsJournalOrTheLockFailsTheSave) {
  for (const char* name : {"model.tdb", "model.tdb-journal", "model.lock"}) {
    SCOPED_TRACE(name);
    SaveSmallModel(Model());
    testing::WriteFile(Victim(), "the victim");
    fs::remove(folder_ / name);
    fs::create_symlink(Victim(), folder_ / name);
    const std::string before = testing::ReadFile(Model());
    CTarvexPipeDb db;
    ResetState();
    db.NewFile();
    EXPECT_FALSE(db.SaveFile(Model().c_str(), false));
    EXPECT_NE(std::string(db.GetSaveProblem()).find(name), std::string::npos) << db.GetSaveProblem();
    EXPECT_EQ(testing::ReadFile(Model()), before);
    EXPECT_EQ(testing::ReadFile(Victim()), "the victim");
    fs::remove(folder_ / name);
  }
}

// Every file a save makes takes the model file's mode: a model of 0600
// keeps its keyed data and its lock to its owner.
TEST_F(HostileFileAtSave, EveryFileASaveMakesTakesTheModelFilesMode) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    SCOPED_TRACE(std::to_string(mode));
    SaveSmallModel(Model());
    for (const char* name : {"model.tdb", "model.lock"}) fs::remove(folder_ / name);
    chmod(Model().c_str(), mode);
    CTarvexPipeDb db;
    Open(db);
    ASSERT_TRUE(db.SaveFile(Model().c_str(), false)) << db.GetSaveProblem();
    for (const char* name : {"model.dbs", "model.tdb", "model.lock"}) {
      struct stat status;
      ASSERT_EQ(stat((folder_ / name).c_str(), &status), 0) << name;
      EXPECT_EQ(status.st_mode & 07777, mode) << name;
    }
  }
}

// A member of the model's group who saves it keeps the group (and the
// mode), so that its owner can still read it; so do the keyed database
// and the lock. Run as root, the save is made by user 65534 put in the
// group.
TEST_F(HostileFileAtSave, AMemberOfTheGroupWhoSavesKeepsTheGroup) {
  if (geteuid() != 0 || !testing::AnotherUserCanReach(folder_.Path()))
    GTEST_SKIP() << "needs root to make another user a member of the model's group";
  constexpr gid_t kGroup = 4242;
  SaveSmallModel(Model());
  for (const char* name : {"model.dbs", "model.tdb", "model.lock"}) {
    ASSERT_EQ(chown((folder_ / name).c_str(), 0, kGroup), 0);
    chmod((folder_ / name).c_str(), 0660);
  }
  ASSERT_EQ(chown(folder_.Path().c_str(), 0, kGroup), 0);
  chmod(folder_.Path().c_str(), 0770);
  const std::string failures = testing::InChildProcess([&] {
    testing::ChildChecks checks;
    const gid_t groups[] = {kGroup};
    if (setgroups(1, groups) != 0 || setgid(testing::kUnprivilegedUser) != 0 ||
        setuid(testing::kUnprivilegedUser) != 0)
      return std::string("cannot become a member of the group");
    ResetState();
    CTarvexPipeDb db;
    checks.Check(db.OpenFile(Model().c_str()), std::string("the open: ") + db.GetOpenProblem());
    checks.Check(db.SaveFile(Model().c_str(), false), std::string("the save: ") + db.GetSaveProblem());
    return checks.Failures();
  });
  chmod(folder_.Path().c_str(), 0755);
  EXPECT_EQ(failures, "");
  for (const char* name : {"model.dbs", "model.tdb", "model.lock"}) {
    struct stat status;
    ASSERT_EQ(stat((folder_ / name).c_str(), &status), 0) << name;
    EXPECT_EQ(status.st_gid, kGroup) << name;
    EXPECT_EQ(status.st_mode & 07777, 0660u) << name;
  }
}

// A model that a model file cannot hold is not saved, not cut: false,
// EFBIG, the count in the reason, and no file written.
TEST_F(HostileFileAtSave, AModelBeyondTheStoreIsNotSavedAtAll) {
  struct Case {
    const char* what;
    int rows;
    int supportsPerRow;
    int extraRowAt;  // 0: none
    const char* reason;
  } cases[] = {
      {"a row at position 10000", 3, 0, 10000, "the model has a row at position 10000"},
      {"9,999 rows with three supports each", 9999, 3, 0, "the model needs at least"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetState();
    CTarvexPipeDb db;
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    // Each row writes the element data it names into records of its own.
    for (int k = 1; k <= c.supportsPerRow; ++k)
      objects.CreateNewObject(TarvexPipeDb::PipeExtraData, 0, TarvexPipeDb::PipeSupport);
    for (int32_t id = 1; id <= c.rows; ++id) {
      auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, kNoType));
      if (id == 1) row->SetKind("From");
      for (int k = 1; k <= c.supportsPerRow; ++k) row->SetExtraDataId(k, k);
    }
    if (c.extraRowAt) objects.CreateNewObject(TarvexPipeDb::PipeRow, c.extraRowAt, kNoType);
    const fs::path model = folder_ / "beyond.dbs";
    errno = 0;
    EXPECT_FALSE(db.SaveFile(model.c_str(), false));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_NE(std::string(db.GetSaveProblem()).find(c.reason), std::string::npos) << db.GetSaveProblem();
    EXPECT_TRUE(fs::is_empty(folder_.Path())) << "a file was written";
    db.Exit();
  }
}

}  // namespace
}  // namespace tarvex::test
