// Saves that race in real processes. Two writers each open the model, edit
// a row of their own and save, in a loop, without a prompt handler (a save
// that finds another program's save on disk is asked about, and No is the
// answer); a reader opens the model in a loop beside them. No two saves
// that answer true may start from the same save (the second would lose the
// first's edit), the model ends with the last edit of each writer, and every
// open finds the model file and its keyed data of one save, without a
// question. TARVEX_SAVE_RACES sets the rounds of each writer
// (scripts/race-saves.sh runs a long form).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "facade/facade_fixture.h"
#include "objects/no_type.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

int Rounds() {
  const char* value = std::getenv("TARVEX_SAVE_RACES");
  return value && *value ? std::atoi(value) : 25;
}

// Writer w edits row w + 1 (its label "A<k>" or "B<k>" in the model file)
// and temperature w of load L1 (1000 + k in the keyed database), in one
// save. The temperatures are never 0: the worksheet keeps none after the
// first that is.
constexpr char kWriterLetter[] = {'A', 'B'};
constexpr float kTemperatureBase = 1000.0f;

int RowMark(CTarvexPipeDb& db, int writer) {
  auto* row = Held<CPipeRow>(db, writer + 1, TarvexPipeDb::PipeRow);
  return row ? std::atoi(row->GetLabel() + 1) : -1;
}

int KeyedMark(CTarvexPipeDb& db, int writer) {
  auto* load = Held<CPipeLoad>(db, 1, TarvexPipeDb::PipeLoad);
  return load ? static_cast<int>(load->GetTemperature(writer) - kTemperatureBase) : -1;
}

bool CountQuestion(const char*, const char*, void* asked) {
  ++*static_cast<int*>(asked);
  return false;
}

// What one save of a writer did: the save it started from, and the save
// it made (-1 when it answered false, with errno).
struct SaveRecord {
  int writer = 0;
  int round = 0;
  int opened = 0;
  int saved = -1;
  int error = 0;
};

class SaveRace : public FacadeTest {
 protected:
  fs::path Model() const { return folder_ / "race.dbs"; }

  void SaveFirst() {
    CTarvexPipeDb db;
    db.NewFile();
    CObjectInventory& objects = *db.GetAllPipeObjects();
    static_cast<CPipeLoad*>(objects.CreateNewObject(TarvexPipeDb::PipeLoad, 1, kNoType))->SetLabel("L1");
    for (int32_t id = 1; id <= 2; ++id) {
      auto* row = static_cast<CPipeRow*>(objects.CreateNewObject(TarvexPipeDb::PipeRow, id, kNoType));
      row->SetLoadId(1);
      row->SetLabel(id == 1 ? "A0" : "B0");
      if (id == 1) row->SetKind("From");
    }
    auto* load = Held<CPipeLoad>(db, 1, TarvexPipeDb::PipeLoad);
    load->SetTemperature(0, kTemperatureBase);
    load->SetTemperature(1, kTemperatureBase);
    ASSERT_TRUE(db.SaveFile(Model().c_str(), false));
    first_ = db.GetOpenedSaveNumber();
    db.Exit();
  }

  // A writer's loop in a child; its records go to `out`, a line each.
  [[noreturn]] void Write(int writer, int out) {
    TarvexSetPromptHandler(nullptr, nullptr);
    std::string log;
    // A pause between the open and the save, of its own length each round,
    // so that the writers' saves overlap.
    std::mt19937 random(static_cast<unsigned>(writer) + 1);
    std::uniform_int_distribution<int> pause(0, 3000);
    for (int round = 1; round <= Rounds(); ++round) {
      ResetState();
      CTarvexPipeDb db;
      if (!db.OpenFile(Model().c_str())) _exit(2);
      Held<CPipeRow>(db, writer + 1, TarvexPipeDb::PipeRow)
          ->SetLabel((std::string(1, kWriterLetter[writer]) + std::to_string(round)).c_str());
      Held<CPipeLoad>(db, 1, TarvexPipeDb::PipeLoad)->SetTemperature(writer, kTemperatureBase + static_cast<float>(round));
      const int opened = db.GetOpenedSaveNumber();
      usleep(static_cast<useconds_t>(pause(random)));
      errno = 0;
      const bool saved = db.SaveFile(Model().c_str(), false);
      log += std::to_string(writer) + " " + std::to_string(round) + " " + std::to_string(opened) + " " +
             std::to_string(saved ? db.GetOpenedSaveNumber() : -1) + " " + std::to_string(saved ? 0 : errno) + "\n";
      db.Exit();
    }
    if (write(out, log.data(), log.size()) != static_cast<ssize_t>(log.size())) _exit(3);
    _exit(0);
  }

  fs::path StopFile() const { return folder_ / "stop"; }

  // The reader's loop in a child until the stop file appears: what went
  // wrong, on `out`.
  [[noreturn]] void Read(int out) {
    int asked = 0;
    TarvexSetPromptHandler(&CountQuestion, &asked);
    std::string failures;
    int opens = 0;
    for (; !fs::exists(StopFile()); ++opens) {
      ResetState();
      CTarvexPipeDb db;
      if (!db.OpenFile(Model().c_str())) failures += std::string("an open failed: ") + db.GetOpenProblem() + "\n";
      else
        for (int writer : {0, 1})
          if (RowMark(db, writer) != KeyedMark(db, writer))
            failures += "a mix: row mark " + std::to_string(RowMark(db, writer)) + ", keyed mark " +
                        std::to_string(KeyedMark(db, writer)) + "\n";
      db.Exit();
    }
    if (asked > 0) failures += std::to_string(asked) + " questions asked\n";
    failures += "opens " + std::to_string(opens) + "\n";
    if (write(out, failures.data(), failures.size()) < 0) _exit(3);
    _exit(0);
  }

  static std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
  }

  int first_ = -1;
};

TEST_F(SaveRace, TwoWritersNeverBothSaveFromOneSaveAndReadersSeeOneSaveWhole) {
  SaveFirst();
  int readerOut[2];
  ASSERT_EQ(pipe(readerOut), 0);
  const pid_t reader = fork();
  if (reader == 0) {
    close(readerOut[0]);
    Read(readerOut[1]);
  }
  close(readerOut[1]);
  int writerOut[2][2];
  pid_t writers[2];
  for (int w : {0, 1}) {
    ASSERT_EQ(pipe(writerOut[w]), 0);
    writers[w] = fork();
    if (writers[w] == 0) {
      close(writerOut[w][0]);
      Write(w, writerOut[w][1]);
    }
    close(writerOut[w][1]);
  }
  std::string logs;
  for (int w : {0, 1}) {
    logs += ReadAll(writerOut[w][0]);
    int status = 0;
    waitpid(writers[w], &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer " << w << " status " << status;
  }
  testing::WriteFile(StopFile(), "");
  const std::string readerReport = ReadAll(readerOut[0]);
  int status = 0;
  waitpid(reader, &status, 0);

  // Every save that answered false was a stale one, declined; every save
  // that answered true started from the save before it: from the first save
  // the saves made form one chain.
  std::map<int, SaveRecord> savedFrom;  // by the save it started from
  int lastRound[2] = {0, 0}, stale = 0;
  std::istringstream lines(logs);
  for (SaveRecord r; lines >> r.writer >> r.round >> r.opened >> r.saved >> r.error;) {
    if (r.saved < 0) {
      EXPECT_EQ(r.error, ECANCELED) << "writer " << r.writer << " round " << r.round;
      ++stale;
      continue;
    }
    EXPECT_TRUE(savedFrom.emplace(r.opened, r).second)
        << "two saves answered true from save " << r.opened << ": one edit is gone";
    lastRound[r.writer] = std::max(lastRound[r.writer], r.round);
  }
  int chain = 0;
  for (int at = first_; savedFrom.count(at); at = savedFrom[at].saved) ++chain;
  EXPECT_EQ(chain, static_cast<int>(savedFrom.size())) << "the saves do not follow one another";

  ResetState();
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(Model().c_str()));
  EXPECT_EQ(prompt_.asked, 0);
  for (int w : {0, 1}) {
    EXPECT_EQ(RowMark(db, w), lastRound[w]) << "writer " << w << "'s last saved edit";
    EXPECT_EQ(KeyedMark(db, w), lastRound[w]) << "writer " << w << "'s last saved edit";
  }
  db.Exit();
  const std::string readerFailures = readerReport.substr(0, readerReport.rfind("opens "));
  EXPECT_EQ(readerFailures, "");
  std::cout << 2 * Rounds() << " saves raced: " << savedFrom.size() << " saved, " << stale
            << " found another's save and were declined; reader " << readerReport.substr(readerReport.rfind("opens "))
            << std::flush;
}

}  // namespace
}  // namespace tarvex::test
