// Saving: the file written, the header fields every save sets, and the
// model database that goes with a model saved under a new name.
#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "facade/facade_fixture.h"
#include "modeldb/orbisto.h"
#include "store/header_defaults.h"
#include "store/header_layout.h"
#include "store/record_store.h"
#include "support/piping_records.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using SaveFileTest = FacadeTest;
namespace mh = model_header;

// The text under `key` in the model database beside the model at `base`
// (folder and base name), "" when it has none.
std::string DatabaseText(const fs::path& base, const char* key) {
  int16_t handle = ORBISTO_Open((base.parent_path().string() + "/").c_str(), base.filename().c_str());
  char text[16] = {};
  if (ORBISTO_ModelString(handle, kModelRead, key, text, sizeof text) < 0) text[0] = '\0';
  ORBISTO_Close(handle);
  return text;
}

void PutDatabaseText(const fs::path& base, const char* key, const char* text) {
  int16_t handle = ORBISTO_Open((base.parent_path().string() + "/").c_str(), base.filename().c_str());
  ASSERT_GE(handle, 0);
  ORBISTO_ModelString(handle, kModelWrite, key, const_cast<char*>(text), static_cast<int32_t>(strlen(text)));
  ASSERT_EQ(ORBISTO_Close(handle), kModelOk);
}

constexpr char kWorksheetName[] = "Tubrix.Worksheet.Ptl(1).Name";

TEST_F(SaveFileTest, WithBackupWritesTheBakFileAndLeavesTheModelFile) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  const fs::path path = folder_ / "unit.dbs";
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  const std::string saved = testing::ReadFile(path);

  Project(db)->SetText1("changed after the save");
  ASSERT_TRUE(db.SaveFile(path.c_str(), true));
  EXPECT_EQ(testing::ReadFile(path), saved);
  ASSERT_TRUE(fs::exists(folder_ / "unit.bak"));
  EXPECT_STREQ(db.GetModelPath(), path.c_str());

  ResetState();
  CTarvexPipeDb reader;
  fs::rename(folder_ / "unit.bak", folder_ / "backup.dbs");
  ASSERT_TRUE(reader.OpenFile((folder_ / "backup.dbs").c_str()));
  EXPECT_STREQ(Project(reader)->GetText1(), "changed after the save");
}

TEST_F(SaveFileTest, EverySaveSetsTheSavedFlagRaisesTheChangeCountAndResetsTheAuxiliaryBlock) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  uint8_t* aux = State().header.auxiliaryBlock.data();
  WriteWord(aux + auxiliary_block::kWord0, 7);
  WriteFloat(aux + auxiliary_block::kFloat414, 55.0f);
  aux[4] = 9;
  aux[200] = 0xEE;
  SetHeaderWord(mh::kSaveFlags, 0x40);
  const fs::path path = folder_ / "counted.dbs";

  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  EXPECT_EQ(HeaderWord(mh::kSaveFlags), 0x41);
  EXPECT_EQ(HeaderWord(mh::kChangeCount), 1);
  std::array<uint8_t, kAuxiliaryBlockSize> expected;
  FillAuxiliaryDefaults(expected.data());
  WriteWord(expected.data() + auxiliary_block::kWord0, 7);
  WriteFloat(expected.data() + auxiliary_block::kFloat414, 55.0f);
  EXPECT_EQ(State().header.auxiliaryBlock, expected);

  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  EXPECT_EQ(HeaderWord(mh::kChangeCount), 2);
  EXPECT_EQ(HeaderWord(mh::kSavedChangeCount), 2);
}

// The view vectors of the AuxiliaryBlock of the model file at `path`, as an
// open with no configuration reads them.
std::vector<float> StoredViewVectors(const fs::path& path) {
  CTarvexPipeDb reader;
  EXPECT_TRUE(reader.OpenFile(path.c_str()));
  std::vector<float> vectors;
  const uint8_t* at = State().header.auxiliaryBlock.data() + auxiliary_block::kViewVectors;
  for (int k = 0; k < auxiliary_block::kViewVectorCount; ++k) vectors.push_back(ReadFloat(at + 4 * k));
  return vectors;
}

// "Z_up" turns the default view vectors; every save under that configuration
// writes them, for a new model and for one made before without it.
TEST_F(SaveFileTest, TheAuxiliaryBlockOfEverySaveFollowsTheConfiguration) {
  const std::vector<float> zUp = {-0.70711f, 0.70711f, 0.0f, -0.40825f, -0.40825f, 0.8165f, 0.57735f, 0.57735f, 0.57735f};
  const fs::path earlier = folder_ / "earlier.dbs";
  {
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    ASSERT_TRUE(db.SaveFile(earlier.c_str(), false));
  }
  ASSERT_NE(StoredViewVectors(earlier), zUp);

  const fs::path cnf = folder_ / "Ductora.cnf";
  testing::WriteFile(cnf, "-Z_up\n");
  CTarvexPipeDb db;
  ASSERT_TRUE(db.SetCNFFilename(cnf.c_str()));
  ASSERT_TRUE(db.NewFile());
  const fs::path fresh = folder_ / "fresh.dbs";
  ASSERT_TRUE(db.SaveFile(fresh.c_str(), false));
  ASSERT_TRUE(db.OpenFile(earlier.c_str()));
  ASSERT_TRUE(db.SaveFile(earlier.c_str(), false));
  EXPECT_EQ(StoredViewVectors(fresh), zUp);
  EXPECT_EQ(StoredViewVectors(earlier), zUp);
}

// The keyed data of the model in hand goes with it to a new name; what
// another program left in a database of that name does not come into it:
// a save writes the whole keyed state of the model it holds.
TEST_F(SaveFileTest, UnderANewPathTheKeyedDataOfTheModelGoesAlongAndNothingElse) {
  const fs::path first = folder_ / "first.dbs";
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  AddNewObject<CPipeLoad>(*db.GetAllPipeObjects(), 1, "L1")->SetTemperature(0, 350.0f);
  AddNewObject<CPipeRow>(*db.GetAllPipeObjects(), 1, "P1")->SetLoadId(1);
  ASSERT_TRUE(db.SaveFile(first.c_str(), false));

  ASSERT_TRUE(db.SaveFile((folder_ / "second.dbs").c_str(), false));
  EXPECT_EQ(DatabaseText(folder_ / "second", kWorksheetName), "L1");
  EXPECT_EQ(DatabaseText(folder_ / "second", "Tubrix.Report.AltStress"), "0");

  PutDatabaseText(folder_ / "third", "Tubrix.Worksheet.Ptl(2).Name", "its own");
  ASSERT_TRUE(db.SaveFile((folder_ / "third.dbs").c_str(), false));
  EXPECT_EQ(DatabaseText(folder_ / "third", kWorksheetName), "L1");
  EXPECT_EQ(DatabaseText(folder_ / "third", "Tubrix.Worksheet.Ptl(2).Name"), "");
}

TEST_F(SaveFileTest, UnderANewPathWithoutCompanionFilesStillSucceeds) {
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  ASSERT_TRUE(db.SaveFile((folder_ / "a.dbs").c_str(), false));
  ASSERT_TRUE(db.SaveFile((folder_ / "b.dbs").c_str(), false));
  EXPECT_TRUE(fs::exists(folder_ / "b.dbs"));
  EXPECT_FALSE(fs::exists(folder_ / "b.asd"));
  EXPECT_STREQ(db.GetModelPath(), (folder_ / "b.dbs").c_str());
  EXPECT_EQ(State().modelName, "b");
}

TEST_F(SaveFileTest, UnderANewPathTheOlderCompanionFilesGoToTheNewName) {
  const fs::path path = WriteModelWithRows("old.model.dbs", 1);
  testing::WriteFile(folder_ / "old.model.asd", "asd");
  fs::create_directories(folder_ / "old.model.mod");
  for (const char* name : {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"})
    testing::WriteFile(folder_ / "old.model.mod" / name, name);
  fs::create_directories(folder_ / "saved");
  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));

  ASSERT_TRUE(db.SaveFile((folder_ / "saved" / "new.dbs").c_str(), false));
  EXPECT_EQ(testing::ReadFile(folder_ / "saved" / "new.asd"), "asd");
  for (const char* name : {"MODEL.DBF", "MODEL.FPT", "MODEL.CDX"})
    EXPECT_EQ(testing::ReadFile(folder_ / "saved" / "new.mod" / name), name);
}

// The file written is the one GetModelPath names: a model file's extension
// keeps its case, any other extension (or none) gives ".dbs".
TEST_F(SaveFileTest, TheFileWrittenKeepsTheCaseOfItsModelFileExtension) {
  struct Case {
    const char* given;
    const char* written;
  } cases[] = {{"UP.DBS", "UP.DBS"}, {"Mixed.Dbs", "Mixed.Dbs"}, {"low.dbs", "low.dbs"}, {"plain", "plain.dbs"},
               {"run.OUT", "run.dbs"}};
  for (const Case& c : cases) {
    const fs::path folder = folder_ / (std::string("for-") + c.given);
    fs::create_directory(folder);
    CTarvexPipeDb db;
    ASSERT_TRUE(db.NewFile());
    const fs::path given = folder / c.given;
    ASSERT_TRUE(db.SaveFile(given.c_str(), false)) << c.given;
    // The model path names the file written, not the path as given.
    EXPECT_EQ(db.GetModelPath(), (folder / c.written).string()) << c.given;
    std::vector<std::string> modelFiles;  // the keyed database and the lock beside it aside
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() != ".tdb" && entry.path().extension() != ".lock")
        modelFiles.push_back(entry.path().filename());
    EXPECT_EQ(modelFiles, std::vector<std::string>{c.written}) << c.given;
  }
}

TEST_F(SaveFileTest, APathOfAnyLengthIsSavedAndReopened) {
  const fs::path path = LongFolder() / "long.dbs";
  ASSERT_GT(path.string().size(), 259u);
  CTarvexPipeDb db;
  ASSERT_TRUE(db.NewFile());
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  EXPECT_TRUE(fs::is_regular_file(path));
  EXPECT_STREQ(db.GetModelPath(), path.c_str());
  EXPECT_EQ(HeaderWord(mh::kChangeCount), 1);
  CTarvexPipeDb reader;
  EXPECT_TRUE(reader.OpenFile(path.c_str()));
  EXPECT_EQ(prompt_.asked, 0);
}

// Records of kinds the facade does not translate yet, and what the pre-save
// sweep does with the rest.
class UntranslatedRecordsTest : public FacadeTest {
 protected:
  void BuildModel() {
    MakeStore(32);
    RecordView bendRow = PutPointRow(1, 1);
    bendRow.SetType(2);
    for (auto [offset, record] : {std::pair{68, 4}, {70, 5}, {72, 6}, {74, 7}}) bendRow.SetWord(offset, record);
    for (int aux : {4, 5, 7}) PutPatterned(aux, 3);
    PutPatterned(6, 4);
    RecordView comment = PutPatterned(2, 0);
    comment.SetWord(2, 2);
    comment.SetByte(4, 'C');
    SetRow(2, 2);
    RecordView row = PutPointRow(3, 3);
    row.SetWord(58, 8);
    PutPatterned(8, 12).SetWord(78, 9);
    PutPatterned(9, '*');
    PutPatterned(10, ')');
    for (int offset : {46, 48, 50, 52, 54, 68, 70}) At(10).SetWord(offset, 0);
    At(10).SetWord(46, 11);
    PutPatterned(11, '*');
    // A user spectrum hanging from word 930, with its two value chains.
    RecordView spectrum = PutPatterned(12, '?');
    spectrum.SetWord(12, 0);
    spectrum.SetWord(14, 13);
    spectrum.SetWord(16, 14);
    for (int chain : {13, 14}) PutPatterned(chain, '*').SetWord(2, 0);
    SetHeaderWord(settings_header::kUserSpectra, 12);
    // Dynamic settings in a record named by word 882.
    PutPatterned(15, '*');
    SetHeaderWord(mh::kDynamicSettings, 15);
    // The combination record (already in its current form) and a factor chain.
    RecordView combination = PutPatterned(16, '=');
    combination.SetByte(1, 1);
    combination.SetWord(2, 4);
    combination.SetWord(12, 17);
    PutPatterned(17, '*').SetWord(2, 0);
    SetHeaderWord(mh::kLoadComboRecord, 16);
    PutPatterned(18, 'd');
    PutPatterned(19, 'e');
    PutPatterned(20, 0);
    PutPatterned(30, '*');  // nothing reaches it
    PutPatterned(31, 'U');  // scratch
    RebuildFreeList();
  }

  // Rows, comments, materials and element data (records 1 to 11) and the
  // user spectrum (12 to 14) are written anew from their objects; the
  // others stay as they were, but for the combination record (16), whose
  // entries past its one combination are cleared.
  static constexpr int kKept[] = {15, 17, 18, 19, 20};
  static constexpr int kCombination = 16;
  static constexpr int kCombinationEntryEnd = 14;  // the one entry ends at byte 14
};

TEST_F(UntranslatedRecordsTest, SurviveASaveByteForByte) {
  BuildModel();
  std::map<int, std::vector<uint8_t>> before;
  for (int index : kKept) before[index] = RecordBytes(index);
  const std::vector<uint8_t> unreached = RecordBytes(30);
  std::vector<uint8_t> combination = RecordBytes(kCombination);
  std::fill(combination.begin() + kCombinationEntryEnd, combination.end(), 0);
  const fs::path path = folder_ / "kept.dbs";
  WriteModel(path);

  CTarvexPipeDb db;
  ASSERT_TRUE(db.OpenFile(path.c_str()));
  ASSERT_TRUE(db.SaveFile(path.c_str(), false));
  ResetState();
  ASSERT_TRUE(ReadModelFile((folder_ / "kept").string()));

  for (int index : kKept) EXPECT_EQ(RecordBytes(index), before[index]) << "record " << index;
  EXPECT_EQ(RecordBytes(kCombination), combination);
  // Record 30 was freed (the wind settings may have taken it since).
  EXPECT_NE(RecordBytes(30), unreached);
  EXPECT_TRUE(IsFree(31));
  EXPECT_EQ(HeaderWord(settings_header::kUserSpectra), 12);
  EXPECT_EQ(HeaderWord(mh::kDynamicSettings), 15);
  EXPECT_EQ(HeaderWord(mh::kLoadComboRecord), 16);
  EXPECT_EQ(ReadWord(State().header.rowIndexHeader.data()), 3);
  EXPECT_EQ(TypeAt(State().header.rowIndexTable[1]), 2);
  EXPECT_EQ(TypeAt(State().header.rowIndexTable[2]), 0);
  EXPECT_EQ(TypeAt(State().header.rowIndexTable[3]), 1);
}

}  // namespace
}  // namespace tarvex::test
