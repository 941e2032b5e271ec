// Saves killed with SIGKILL at moments spread over the whole save. After
// every kill the model opens completely, without a question, with the old
// save or the new one, its keyed data of that same save; `pipedb check`
// finds nothing but what a killed save may leave (its temporary file, the
// journal of its keyed database's transaction, which the next open rolls
// back). TARVEX_SAVE_KILLS and TARVEX_SAVE_KILL_ROWS set how many
// kills and how large a model (scripts/kill-saves.sh: 1,000 of 9,999 rows).
#include <signal.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include "facade/facade_fixture.h"
#include "objects/no_type.h"
#include "support/sound_model.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

int Setting(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

// The save's generation is row 1's label "G<n>" in the model file and load
// L1's first temperature 1000 + n in the keyed database (never 0: the
// worksheet keeps nothing from the first temperature of 0 on).
constexpr int kGenerationBase = 1000;

void MarkGeneration(CTarvexPipeDb& db, int generation) {
  CObjectInventory& objects = *db.GetAllPipeObjects();
  static_cast<CPipeRow*>(objects.GetObjectById(1, TarvexPipeDb::PipeRow))->SetLabel(("G" + std::to_string(generation)).c_str());
  static_cast<CPipeLoad*>(objects.GetObjectById(1, TarvexPipeDb::PipeLoad))
      ->SetTemperature(0, static_cast<float>(kGenerationBase + generation));
}

int ModelGeneration(CTarvexPipeDb& db) {
  auto* row = Held<CPipeRow>(db, 1, TarvexPipeDb::PipeRow);
  return row ? std::atoi(row->GetLabel() + 1) : -1;
}

// The keyed data the open took: load L1's first temperature.
int KeyedGeneration(CTarvexPipeDb& db) {
  auto* load = Held<CPipeLoad>(db, 1, TarvexPipeDb::PipeLoad);
  return load ? static_cast<int>(load->GetTemperature(0)) - kGenerationBase : -1;
}

struct Questions {
  std::vector<std::string> asked;
};

bool AnswerYes(const char*, const char* message, void* context) {
  static_cast<Questions*>(context)->asked.push_back(message);
  return true;
}

class SaveKill : public FacadeTest {
 protected:
  fs::path Model() const { return folder_ / "model.dbs"; }

  void SaveFirstGeneration(int rows) {
    CTarvexPipeDb db;
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    static_cast<CPipeLoad*>(objects.CreateNewObject(TarvexPipeDb::PipeLoad, 1, kNoType))->SetLabel("L1");
    for (int32_t id = 1; id <= rows; ++id) {
      auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, kNoType));
      row->SetLoadId(1);
      if (id == 1) row->SetKind("From");
    }
    MarkGeneration(db, 0);
    ASSERT_TRUE(db.SaveFile(Model().c_str(), false));
    db.Exit();
  }

  // Opens the model, marks the next generation and saves it; true in the
  // child once it is about to save (after `ready` is written).
  [[noreturn]] void SaveNextGeneration(int ready) {
    ResetState();
    Questions questions;
    TarvexSetPromptHandler(&AnswerYes, &questions);
    CTarvexPipeDb db;
    if (!db.OpenFile(Model().c_str())) _exit(2);
    MarkGeneration(db, ModelGeneration(db) + 1);
    const char byte = 's';
    if (write(ready, &byte, 1) != 1) _exit(3);
    db.SaveFile(Model().c_str(), false);
    _exit(0);
  }

  // How long an unkilled save of the next generation takes.
  std::chrono::microseconds TimeOneSave() {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) SaveNextGeneration(ready[1]);
    close(ready[1]);
    char byte;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }

  void KillASave(std::chrono::microseconds after) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) SaveNextGeneration(ready[1]);
    close(ready[1]);
    char byte;
    const bool saving = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (saving) std::this_thread::sleep_for(after);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(saving) << "the save before the kill did not start (status " << status << ")";
  }
};

TEST_F(SaveKill, LeavesTheOldOrTheNewSaveWithItsOwnKeyedDataAndAsksNothing) {
  const int kills = Setting("TARVEX_SAVE_KILLS", 20);
  SaveFirstGeneration(Setting("TARVEX_SAVE_KILL_ROWS", 1000));
  const auto saveTime = TimeOneSave();
  std::mt19937 random(20261224);
  std::uniform_int_distribution<long> moment(0, saveTime.count() * 11 / 10);

  int generation = 1;  // the one TimeOneSave saved
  int oldKept = 0, newKept = 0, otherSave = 0, leftovers = 0;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    KillASave(std::chrono::microseconds(moment(random)));

    const pipedb::test::RunResult check = pipedb::test::RunPipedb({"check", Model().string()});
    std::istringstream lines(check.out);
    for (std::string line; std::getline(lines, line);) {
      const bool allowed = line.find(": ok") != std::string::npos ||
                           line.find("left the temporary file") != std::string::npos ||
                           line.find("of an interrupted commit (the next open rolls it back)") != std::string::npos;
      EXPECT_TRUE(allowed) << line;
      leftovers += line.find("left the temporary file") != std::string::npos;
    }

    ResetState();
    Questions questions;
    TarvexSetPromptHandler(&AnswerYes, &questions);
    CTarvexPipeDb db;
    ASSERT_TRUE(db.OpenFile(Model().c_str()));
    const int model = ModelGeneration(db);
    const int keyed = KeyedGeneration(db);
    db.Exit();
    ASSERT_TRUE(model == generation || model == generation + 1) << "model " << model << ", before " << generation;
    EXPECT_TRUE(questions.asked.empty()) << questions.asked[0];
    EXPECT_EQ(keyed, model) << "the keyed data the open took is of another save than the model file";
    otherSave += keyed != model;
    (model == generation ? oldKept : newKept)++;
    generation = model;
  }
  std::cout << kills << " kills: " << oldKept << " left the old model, " << newKept << " the new one, " << otherSave
            << " a pair of different saves, " << leftovers << " a temporary file (removed by the next save)\n";
}

}  // namespace
}  // namespace tarvex::test
