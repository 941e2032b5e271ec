// pipedb check: a model saved by the library is sound, each kind of damage
// made in a copy of it is found, nothing is changed on disk, and many
// models are checked in parallel with the exit status of the worst.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "library_model.h"
#include "records/centre_record.h"
#include "records/definition_record.h"
#include "records/element_data_record.h"
#include "records/row_record.h"
#include "store/byte_order.h"
#include "store/model_file_layout.h"
#include "store/record_store.h"
#include "store/row_index.h"
#include "store/store_counters.h"
#include "store/support_record.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
namespace mh = tarvex::model_header;
namespace rr = tarvex::row_record;
using ::testing::HasSubstr;
using ::testing::Not;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// The records of the saved model that the damages aim at, found in the
// process's store right after the save (which holds what was written).
struct SavedRecords {
  int rows = 0;
  int from = 0;         // row 1: definition, material, load case, a support
  int bend = 0;         // row 2: a bend
  int support = 0;
  int supportContinuation = 0;
  int near = 0;
  int centre = 0;
  int definition = 0;
  int firstFree = 0;
  int lastFree = 0;
};

SavedRecords FindSavedRecords() {
  SavedRecords r;
  r.rows = tarvex::RowCount();
  r.from = tarvex::RowIndexEntry(1);
  r.bend = tarvex::RowIndexEntry(2);
  tarvex::RecordView from(tarvex::GetRecord(r.from)), bend(tarvex::GetRecord(r.bend));
  r.support = from.Word(rr::kElementSlots[0]);
  r.supportContinuation = tarvex::RecordView(tarvex::GetRecord(r.support)).Word(tarvex::support_record::kContinuation);
  r.near = bend.Word(rr::kBendNear);
  r.centre = bend.Word(rr::kBendCentre);
  r.definition = from.Word(rr::kDefinition);
  r.firstFree = tarvex::FreeListHead();
  for (int i = r.firstFree; i != 0; i = tarvex::RecordView(tarvex::GetRecord(i)).Word(tarvex::record_common::kNextFree))
    r.lastFree = i;
  return r;
}

// A copy of the saved model and its keyed database, to be damaged.
class DamagedCopy {
 public:
  DamagedCopy(const fs::path& model, const SavedRecords& records, const fs::path& folder)
      : records_(records), model_(folder / "model.dbs"), bytes_(ReadFile(model)) {
    fs::copy_file(fs::path(model).replace_extension(".tdb"), Database());
  }
  const SavedRecords& Records() const { return records_; }
  const fs::path& Model() const { return model_; }
  fs::path Database() const { return fs::path(model_).replace_extension(".tdb"); }

  void HeaderWord(int offset, int value) { Word(tarvex::version1_layout::kModelHeader + offset, value); }
  void RecordWord(int index, int offset, int value) { Word(RecordAt(index) + offset, value); }
  void RecordByte(int index, int offset, uint8_t value) { bytes_[RecordAt(index) + offset] = static_cast<char>(value); }
  void Word(size_t at, int value) {
    tarvex::WriteWord(reinterpret_cast<uint8_t*>(bytes_.data() + at), static_cast<int16_t>(value));
  }
  void Append(const std::string& bytes) { bytes_ += bytes; }
  // Runs SQL on the keyed database.
  void Sql(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  void Write() const { WriteFile(model_, bytes_); }

 private:
  size_t RecordAt(int index) const {
    return static_cast<size_t>(tarvex::version1_layout::RecordBlocks(records_.rows)) +
           static_cast<size_t>(index - 1) * tarvex::kRecordSize;
  }

  SavedRecords records_;
  fs::path model_;
  std::string bytes_;
};

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = ReadFile(entry.path());
  return files;
}

class PipedbCheck : public LibraryModelTest {
 protected:
  // Row 1 From with a definition, a material, a load case and a support;
  // row 2 a bend; position 3 a comment; row 4 with the second load case.
  fs::path SaveModel() {
    auto* definition = Create<CPipeDef>(TarvexPipeDb::PipeDef, 1);
    definition->SetLabel("D1");
    Create<CPipeMaterial>(TarvexPipeDb::PipeMaterial, 1)->SetLabel("M1");
    Create<CPipeLoad>(TarvexPipeDb::PipeLoad, 1)->SetLabel("L1");
    Create<CPipeLoad>(TarvexPipeDb::PipeLoad, 2)->SetLabel("L2");
    auto* support = Create<CPipeSupport>(TarvexPipeDb::PipeExtraData, 1, TarvexPipeDb::PipeSupport);
    support->SetKind(CPipeSupport::Rigid);
    support->SetLabel("S1");
    auto* from = Create<CPipeRow>(TarvexPipeDb::PipeRow, 1);
    from->SetKind("From");
    from->SetLabel("A");
    from->SetDefId(1);
    from->SetMaterialId(1);
    from->SetLoadId(1);
    from->SetExtraDataId1(1);
    Create<CPipeCenter>(TarvexPipeDb::PipeCenter, 2)->SetLabel("Long");
    auto* bend = Create<CPipeRow>(TarvexPipeDb::PipeRow, 2);
    bend->SetLabel("B");
    bend->SetCenterId(2);
    Create<CPipeComment>(TarvexPipeDb::PipeComment, 3)->SetCommentText("a comment");
    auto* last = Create<CPipeRow>(TarvexPipeDb::PipeRow, 4);
    last->SetLabel("C");
    last->SetLoadId(2);
    fs::path model = Save();  // asserts that check finds it sound
    records = FindSavedRecords();
    return model;
  }

  SavedRecords records;
};

struct Damage {
  const char* name;
  std::function<void(DamagedCopy&)> make;
  const char* found;  // a part of the line that reports it
};

const Damage kDamages[] = {
    {"record count not 16 per block",
     [](DamagedCopy& d) { d.HeaderWord(mh::kRecordCount, tarvex::RecordCount() + 1); }, "is not 16 times the block count"},
    {"a block length other than its size",
     [](DamagedCopy& d) { d.Word(tarvex::version1_layout::AuxiliaryBlockLength(d.Records().rows), 400); },
     "the AuxiliaryBlock block's length is 400, not 478"},
    {"bytes after the last block", [](DamagedCopy& d) { d.Append("xyz"); }, "3 bytes after its last record block"},
    {"a file that ends inside its blocks",
     [](DamagedCopy& d) { d.HeaderWord(mh::kBlockCount, tarvex::BlockCount() + 1); }, "of its"},
    {"the free list runs into a record in use",
     [](DamagedCopy& d) { d.HeaderWord(mh::kFreeListHead, d.Records().from); }, "is on the free list but in use"},
    {"the free list runs in a cycle",
     [](DamagedCopy& d) { d.RecordWord(d.Records().lastFree, tarvex::record_common::kNextFree, d.Records().firstFree); },
     "the free list runs in a cycle"},
    {"a free record off the free list", [](DamagedCopy& d) { d.HeaderWord(mh::kFreeListHead, 0); },
     "is free but not on the free list"},
    {"a type list's count", [](DamagedCopy& d) { d.HeaderWord(mh::kListType43, 2); },
     "the type list of type 43 counts 2 records but holds 1"},
    {"a type list in a cycle",
     [](DamagedCopy& d) {
       d.RecordWord(d.Records().definition, tarvex::record_common::kListNext, d.Records().definition);
     },
     "the type list of type 43 runs in a cycle"},
    {"a type list through a record of another type",
     [](DamagedCopy& d) { d.HeaderWord(mh::kListType44 + mh::kListHeadAfterCount, d.Records().from); },
     "is of type 1 but stands in the type list of type 44"},
    {"a broken back link in a type list",
     [](DamagedCopy& d) { d.RecordWord(d.Records().definition, tarvex::record_common::kListPrev, 7); },
     "links back to record 7"},
    {"a link out of range", [](DamagedCopy& d) { d.RecordWord(d.Records().from, rr::kDefinition, 30000); },
     "the definition link names record 30000, outside the store"},
    {"a link to a record of the wrong type",
     [](DamagedCopy& d) { d.RecordWord(d.Records().from, rr::kMaterial, d.Records().bend); },
     "the material link names record"},
    {"a record owned twice",
     [](DamagedCopy& d) { d.RecordWord(d.Records().bend, rr::kElementSlots[1], d.Records().support); },
     "is owned twice"},
    {"a row index entry out of range",
     [](DamagedCopy& d) { d.Word(tarvex::version1_layout::kRowIndexTable + 2 * 4, 31000); },
     "row index entry 4 names record 31000, outside the store"},
    {"a record named by two row index entries",
     [](DamagedCopy& d) { d.Word(tarvex::version1_layout::kRowIndexTable + 2 * 4, d.Records().from); },
     "is named by row index entries 1 and 4"},
    {"a row index entry naming no row",
     [](DamagedCopy& d) { d.Word(tarvex::version1_layout::kRowIndexTable + 2 * 4, d.Records().definition); },
     "neither a row nor a comment"},
    {"a row's id other than its position", [](DamagedCopy& d) { d.RecordWord(d.Records().from, rr::kId, 9); },
     "holds row id 9 but stands at row index entry 1"},
    {"a bend point with the wrong position code",
     [](DamagedCopy& d) { d.RecordWord(d.Records().near, tarvex::bend_record::kPositionWord, 3 << 3); },
     "holds position code 3"},
    {"a bend centre of another row",
     [](DamagedCopy& d) { d.RecordWord(d.Records().centre, tarvex::centre_record::kOwner, d.Records().from); },
     "as its bend row"},
    {"a bend without its centre", [](DamagedCopy& d) { d.RecordWord(d.Records().bend, rr::kBendCentre, 0); },
     "is a bend without the bend's centre record"},
    {"element data of another row",
     [](DamagedCopy& d) { d.RecordWord(d.Records().support, tarvex::element_data_record::kOwner, d.Records().bend); },
     "as its row, but row record"},
    {"a record in use that nothing reaches",
     [](DamagedCopy& d) { d.RecordWord(d.Records().support, tarvex::support_record::kContinuation, 0); },
     "but nothing reaches it"},
    {"element data that no row lists", [](DamagedCopy& d) { d.RecordWord(d.Records().from, rr::kElementSlots[0], 0); },
     "is element data that no row lists"},
    {"a keyed database that is no database", [](DamagedCopy& d) { WriteFile(d.Database(), "junk"); },
     "the keyed database model.tdb is no SQLite database"},
    {"a damaged keyed database page",
     [](DamagedCopy& d) {
       std::string bytes = ReadFile(d.Database());
       for (size_t at = 4096 + 8; at < bytes.size(); at += 97) bytes[at] = '\xff';
       WriteFile(d.Database(), bytes);
     },
     "the keyed database model.tdb"},
    {"a load case without its worksheet entry",
     [](DamagedCopy& d) { d.Sql("UPDATE model_data SET value = 'XX' WHERE key = 'Tubrix.Worksheet.Ptl(2).Name'"); },
     "load case \"L2\" has no worksheet entry"},
    {"a worksheet entry behind a gap",
     [](DamagedCopy& d) { d.Sql("INSERT INTO model_data VALUES ('Tubrix.Worksheet.Ptl(7).Name', 'L7')"); },
     "worksheet entry 7 stands behind the gap at entry 3"},
    {"two worksheet entries of one name",
     [](DamagedCopy& d) {
       d.Sql("INSERT INTO model_data VALUES ('Tubrix.Worksheet.Ptl(3).Name', 'L1  ')");
     },
     "worksheet entry 3 has the name \"L1\" of entry 1"},
    {"the journal of an interrupted commit of the keyed database",
     [](DamagedCopy& d) { WriteFile(d.Database().string() + "-journal", std::string(512, '\x01')); },
     "has the journal model.tdb-journal of an interrupted commit"},
    {"a keyed database of another save",
     [](DamagedCopy& d) { d.Sql("UPDATE model_data SET value = 4321 WHERE key = 'TarvexPipeDb.SaveNumber'"); },
     "belongs to another save (save 4321"},
    {"the temporary file of a killed save",
     [](DamagedCopy& d) { WriteFile(d.Model().string() + ".tmp99999999-1", "partial"); },
     "left the temporary file model.dbs.tmp99999999-1"},
};

TEST_F(PipedbCheck, FindsEachDamageAndChangesNothing) {
  const fs::path model = SaveModel();
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    TempFolder caseFolder;
    DamagedCopy copy(model, records, caseFolder.Path());
    damage.make(copy);
    copy.Write();
    const auto before = Snapshot(caseFolder.Path());
    RunResult run = RunPipedb({"check", copy.Model().string()});
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr(damage.found));
    EXPECT_THAT(run.out, HasSubstr(copy.Model().string() + ": ")) << "each line names the file";
    EXPECT_EQ(Snapshot(caseFolder.Path()), before) << "check changed a file";
  }
}

// Files of earlier generations have no keyed database and open soundly,
// their load cases read from the records: a note, not a problem.
TEST_F(PipedbCheck, AModelWithLoadCasesButNoKeyedDatabaseIsSoundWithANote) {
  const fs::path model = SaveModel();
  TempFolder caseFolder;
  DamagedCopy copy(model, records, caseFolder.Path());
  copy.Write();
  fs::remove(copy.Database());
  RunResult text = RunPipedb({"check", copy.Model().string()});
  EXPECT_EQ(text.status, 0) << text.out << text.err;
  EXPECT_EQ(text.out, copy.Model().string() + ": ok\n" + copy.Model().string() +
                          ": note: the model has load cases but no keyed database model.tdb: an open takes their "
                          "temperatures and pressures from the load records, as files of earlier generations keep "
                          "them\n");
  nlohmann::json json = JsonOf({"check", "--json", copy.Model().string()});
  EXPECT_EQ(json["models"][0]["sound"], true);
  EXPECT_EQ(json["models"][0]["problems"], nlohmann::json::array());
  ASSERT_EQ(json["models"][0]["notes"].size(), 1u);
  EXPECT_EQ(json["models"][0]["notes"][0]["record"], nullptr);
}

TEST_F(PipedbCheck, ReportsEachProblemOnALineOfItsOwnAndAsJson) {
  const fs::path model = SaveModel();
  TempFolder caseFolder;
  DamagedCopy copy(model, records, caseFolder.Path());
  copy.RecordWord(records.from, rr::kDefinition, 30000);
  copy.HeaderWord(mh::kListType43, 5);
  copy.Write();

  RunResult text = RunPipedb({"check", copy.Model().string()});
  EXPECT_EQ(text.status, 1);
  const std::string outside =
      "the definition link names record 30000, outside the store (1 .. " + std::to_string(tarvex::RecordCount()) + ")";
  EXPECT_THAT(text.out, HasSubstr(copy.Model().string() + ": record " + std::to_string(records.from) + ": " +
                                  outside + "\n"));
  EXPECT_THAT(text.out,
              HasSubstr(copy.Model().string() + ": the type list of type 43 counts 5 records but holds 1\n"));
  EXPECT_EQ(text.err, "");

  nlohmann::json json = JsonOf({"check", "--json", model.string()});
  EXPECT_EQ(json["models"][0]["sound"], true);
  RunResult damaged = RunPipedb({"check", "--json", copy.Model().string()});
  EXPECT_EQ(damaged.status, 1);
  nlohmann::json report = nlohmann::json::parse(damaged.out);
  ASSERT_EQ(report["models"].size(), 1u);
  EXPECT_EQ(report["models"][0]["sound"], false);
  EXPECT_EQ(report["withProblems"], 1);
  EXPECT_THAT(report["models"][0]["problems"],
              ::testing::Contains(nlohmann::json{{"record", records.from}, {"message", outside}}));
}

TEST_F(PipedbCheck, ChecksTheModelsOfAFolderInParallelInNameOrder) {
  const fs::path model = SaveModel();
  TempFolder models;
  // Five models, two of them damaged, each with its keyed database.
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    TempFolder scratch;
    DamagedCopy copy(model, records, scratch.Path());
    if (name == std::string("b") || name == std::string("e")) copy.HeaderWord(mh::kListType43, 3);
    copy.Write();
    fs::copy_file(copy.Model(), models / (std::string(name) + ".dbs"));
    fs::copy_file(copy.Database(), models / (std::string(name) + ".tdb"));
  }
  WriteFile(models / "notes.txt", "not a model");
  RunResult run = RunPipedb({"check", "-j", "3", models.Path().string()});
  EXPECT_EQ(run.status, 1) << run.err;
  const std::string folder = models.Path().string() + "/";
  EXPECT_EQ(run.out, folder + "a.dbs: ok\n" + folder + "b.dbs: the type list of type 43 counts 3 records but holds 1\n" +
                         folder + "c.dbs: ok\n" + folder + "d.dbs: ok\n" + folder +
                         "e.dbs: the type list of type 43 counts 3 records but holds 1\n" +
                         "5 models checked: 3 sound, 2 with problems\n");
  EXPECT_EQ(run.err, "") << "no progress bar when the output is no terminal";

  RunResult sound = RunPipedb({"check", "-j", "2", (models / "a.dbs").string(), (models / "c.dbs").string()});
  EXPECT_EQ(sound.status, 0) << sound.out;
}

// Standard output and error on a terminal (a pseudo-terminal here) show the
// progress bar, full once every model is checked.
TEST_F(PipedbCheck, ShowsAProgressBarOnATerminal) {
  const fs::path model = SaveModel();
  TempFolder models;
  for (const char* name : {"a.dbs", "b.dbs"}) fs::copy_file(model, models / name);
  for (const char* name : {"a.tdb", "b.tdb"}) fs::copy_file(fs::path(model).replace_extension(".tdb"), models / name);
  const std::string program = (tarvex::testing::BuildBin() / "pipedb").string();
  int terminal = -1;
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), "check", models.Path().c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::string shown;
  char buffer[4096];
  for (ssize_t got; (got = read(terminal, buffer, sizeof buffer)) > 0;) shown.append(buffer, static_cast<size_t>(got));
  close(terminal);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << shown;
  EXPECT_THAT(shown, HasSubstr("[" + std::string(30, '#') + "] 2/2"));
  EXPECT_THAT(shown, HasSubstr("2 models checked: 2 sound, 0 with problems"));
}

// File names are UTF-8 and are named as they are; only the model's own
// texts are Latin-1.
TEST(PipedbCheckNames, AFileNameBeyondAsciiIsNamedAsItIs) {
  TempFolder folder;
  const fs::path model = folder / "modèle.dbs";
  ASSERT_EQ(RunPipedb({"new", model.string()}).status, 0);
  tarvex::testing::WriteFile(folder / "modèle.tdb", "no database");
  RunResult text = RunPipedb({"check", model.string()});
  EXPECT_EQ(text.status, 1);
  EXPECT_THAT(text.out, HasSubstr(": the keyed database modèle.tdb is no SQLite database"));
  RunResult json = RunPipedb({"check", "--json", model.string()});
  EXPECT_EQ(json.status, 1);
  EXPECT_THAT(nlohmann::json::parse(json.out)["models"][0]["problems"][0]["message"].get<std::string>(),
              HasSubstr("the keyed database modèle.tdb is no SQLite database"));
}

TEST(PipedbCheckUsage, ExitStatusTellsSoundFromDamagedFromMisused) {
  TempFolder folder;
  const fs::path model = folder / "new.dbs";
  ASSERT_EQ(RunPipedb({"new", model.string()}).status, 0);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* output;  // on standard output, or standard error for a usage error
  };
  const Case cases[] = {
      {{"check", model.string()}, 0, ": ok"},
      {{"check", (folder / "missing.dbs").string()}, 1, "missing.dbs: no such model file"},
      {{"check", folder.Path().string(), (folder / "missing.dbs").string()}, 1, "2 models checked: 1 sound, 1 with problems"},
      {{"check"}, 2, "models is required"},
      {{"check", "-j", "0", model.string()}, 2, "--jobs"},
      {{"check", "--frobnicate", model.string()}, 2, "frobnicate"},
  };
  for (const Case& c : cases) {
    RunResult run = RunPipedb(c.args);
    EXPECT_EQ(run.status, c.status) << c.args.back() << "\n" << run.out << run.err;
    EXPECT_THAT(c.status == 2 ? run.err : run.out, HasSubstr(c.output)) << c.args.back();
  }
}

}  // namespace
}  // namespace pipedb::test
