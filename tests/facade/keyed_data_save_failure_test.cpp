// Saves that fail for real: a file-size limit mid-write, a folder the saving
// user cannot write, a full file system, a keyed database that another
// program has locked or that is no database. Each save answers false and
// says why, leaves the model file and the keyed database byte for byte as
// they were and no file beside them; once the fault is gone a save
// succeeds, and the model reopens with the edit in both files.
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <functional>
#include <map>

#include "../support/child_process.h"
#include "facade/facade_fixture.h"
#include "objects/no_type.h"
#include "support/sound_model.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

constexpr uid_t kNobody = 65534;

std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = testing::ReadFile(entry.path());
  return files;
}

// A process that holds the keyed database's write lock until it is killed.
class DatabaseLocker {
 public:
  explicit DatabaseLocker(const fs::path& database) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      sqlite3* db = nullptr;
      char ok = sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK
                    ? 'y'
                    : 'n';
      if (write(ready[1], &ok, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char ok = 'n';
    locked_ = read(ready[0], &ok, 1) == 1 && ok == 'y';
    close(ready[0]);
  }
  ~DatabaseLocker() { Release(); }
  bool Locked() const { return locked_; }
  void Release() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool locked_ = false;
};

struct Fault {
  const char* name;
  const char* reason;  // a part of the reason the save gives
  std::function<bool(const fs::path& folder)> make;  // false: the fault could not be made
  std::function<void(const fs::path& folder)> lift;
};

class KeyedDataSaveFailure : public FacadeTest {
 protected:
  // In a child process: a model with a load case saved, an edit of both
  // files' data, a save under the fault, and a save once it is lifted.
  std::string FailAndRetry(const fs::path& folder, Fault& fault) {
    const fs::path model = folder / "model.dbs";
    return testing::InChildProcess([&] {
      testing::ChildChecks checks;
      CTarvexPipeDb db;
      db.NewFile();
      CObjectInventory& objects = *db.GetAllPipeObjects();
      auto* load = static_cast<CPipeLoad*>(objects.CreateNewObject(TarvexPipeDb::PipeLoad, 1, kNoType));
      load->SetLabel("L1");
      load->SetTemperature(0, 100.0f);
      auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, 1, kNoType));
      row->SetLabel("A");
      row->SetKind("From");
      row->SetLoadId(1);
      // Rows enough that the model file is larger than the keyed database.
      for (int32_t id = 2; id <= 300; ++id)
        static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, kNoType))->SetLoadId(1);
      checks.Check(db.SaveFile(model.c_str(), false), "the first save");
      checks.Check(fs::exists(folder / "model.tdb"), "the first save's keyed database");

      load->SetTemperature(0, 250.0f);  // kept in the keyed database
      row->SetLabel("B");               // kept in the model file
      signal(SIGXFSZ, SIG_IGN);
      if (!fault.make(folder)) return std::string("the fault could not be made");
      const auto before = FilesIn(folder);
      checks.Check(!db.SaveFile(model.c_str(), false), "the save under the fault answers false");
      const std::string reason = State().lastSaveProblem;
      checks.Check(reason.find(fault.reason) != std::string::npos, "the reason given: " + reason);
      checks.Check(FilesIn(folder) == before, "both files as they were, nothing beside them");
      fault.lift(folder);

      checks.Check(db.SaveFile(model.c_str(), false), "the save once the fault is gone");
      ResetState();
      CTarvexPipeDb reopened;
      checks.Check(reopened.OpenFile(model.c_str()), "the reopen");
      auto* loadBack = Held<CPipeLoad>(reopened, 1, TarvexPipeDb::PipeLoad);
      auto* rowBack = Held<CPipeRow>(reopened, 1, TarvexPipeDb::PipeRow);
      checks.Check(loadBack && loadBack->GetTemperature(0) == 250.0f, "the edit in the keyed database");
      checks.Check(rowBack && std::string(rowBack->GetLabel()) == "B", "the edit in the model file");
      reopened.Exit();
      return checks.Failures();
    });
  }
};

TEST_F(KeyedDataSaveFailure, LeavesBothFilesAsTheyWereAndARetrySucceeds) {
  std::unique_ptr<DatabaseLocker> locker;
  std::string keptDatabase;
  Fault faults[] = {
      {"a file-size limit mid-write", "File too large",
       [](const fs::path& folder) {
         // Above the keyed database's size, below the model file's.
         const auto model = fs::file_size(folder / "model.dbs");
         const auto database = fs::file_size(folder / "model.tdb");
         testing::SetFileSizeLimit(model - 100);
         return model > database + 4096 + 100;
       },
       [](const fs::path&) { testing::SetFileSizeLimit(RLIM_INFINITY); }},
      {"a folder the saving user cannot write", "Permission denied",
       [](const fs::path&) { return seteuid(kNobody) == 0; }, [](const fs::path&) { (void)seteuid(0); }},
      {"a keyed database that another program has locked", "locked",
       [&](const fs::path& folder) {
         locker = std::make_unique<DatabaseLocker>(folder / "model.tdb");
         return locker->Locked();
       },
       [&](const fs::path&) { locker->Release(); }},
      {"a keyed database that is no database", "not a database",
       [&](const fs::path& folder) {
         keptDatabase = testing::ReadFile(folder / "model.tdb");
         testing::WriteFile(folder / "model.tdb", "junk");
         return true;
       },
       [&](const fs::path& folder) { testing::WriteFile(folder / "model.tdb", keptDatabase); }},
  };
  for (Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    testing::TempFolder folder;
    // Readable by the user the folder fault turns into.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(FailAndRetry(folder.Path(), fault), "");
  }
}

// A small file system of its own, filled up once the model is saved.
TEST_F(KeyedDataSaveFailure, OnAFullFileSystem) {
  testing::TempFolder folder;
  if (mount("tmpfs", folder.Path().c_str(), "tmpfs", 0, "size=256k") != 0)
    GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
  Fault full{"a full file system", "No space left on device",
             [](const fs::path& at) {
               std::FILE* filler = std::fopen((at / "filler").c_str(), "wb");
               if (!filler) return false;
               const std::string block(4096, 'x');
               while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
               }
               std::fclose(filler);
               return true;
             },
             [](const fs::path& at) { fs::remove(at / "filler"); }};
  EXPECT_EQ(FailAndRetry(folder.Path(), full), "");
  umount(folder.Path().c_str());
}

}  // namespace
}  // namespace tarvex::test
