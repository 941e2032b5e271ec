// The companion files of the older model format follow a model saved under
// a new name.
#include <gtest/gtest.h>

#include "store/model_file_fixture.h"
#include "store/older_model_files.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;

// Each companion holds its own extension as its content, so a file copied to the wrong name shows.
// The tests never create the .dbs files they name: the paths only tell where the companions are
// and what the copies are called.
class OlderModelFiles : public ::testing::Test {
 protected:
  // Companions of the model `base` in `folder`, with names in the given case.
  void MakeCompanions(const fs::path& folder, const std::string& asd, const std::string& mod,
                      const std::string& dbf = "MODEL.DBF") {
    WriteAll(folder / asd, {'a', 's', 'd'});
    // The folder has to exist before the next writes, because an output stream does not create
    // folders.
    fs::create_directory(folder / mod);
    WriteAll(folder / mod / dbf, {'d', 'b', 'f'});
    WriteAll(folder / mod / "MODEL.FPT", {'f', 'p', 't'});
    WriteAll(folder / mod / "MODEL.CDX", {'c', 'd', 'x'});
  }
  static std::vector<uint8_t> Text(const char* t) { return std::vector<uint8_t>(t, t + std::strlen(t)); }
  TempFolder folder_;
};

TEST_F(OlderModelFiles, SavingUnderANewNameCopiesThemToTheNewName) {
  MakeCompanions(folder_.Path(), "old.asd", "old.mod");
  // Only the parent folder of the target is made here; new.mod has to come from the copy itself.
  fs::create_directory(folder_ / "elsewhere");
  EXPECT_TRUE(CopyOlderModelFiles((folder_ / "old.dbs").string(), (folder_ / "elsewhere" / "new.dbs").string()));
  EXPECT_EQ(ReadAll(folder_ / "elsewhere" / "new.asd"), Text("asd"));
  EXPECT_EQ(ReadAll(folder_ / "elsewhere" / "new.mod" / "MODEL.DBF"), Text("dbf"));
  EXPECT_EQ(ReadAll(folder_ / "elsewhere" / "new.mod" / "MODEL.FPT"), Text("fpt"));
  EXPECT_EQ(ReadAll(folder_ / "elsewhere" / "new.mod" / "MODEL.CDX"), Text("cdx"));
  EXPECT_EQ(ReadAll(folder_ / "old.mod" / "MODEL.DBF"), Text("dbf")) << "the source stays";
}

TEST_F(OlderModelFiles, ATargetWithItsOwnAsdKeepsItAndTakesTheDatabaseFiles) {
  MakeCompanions(folder_.Path(), "old.asd", "old.mod");
  // The content differs from the source's, so an overwritten .asd would show. Keeping it still
  // counts as success.
  WriteAll(folder_ / "new.asd", Text("mine"));
  fs::create_directory(folder_ / "new.mod");
  EXPECT_TRUE(CopyOlderModelFiles((folder_ / "old").string(), (folder_ / "new").string()));
  EXPECT_EQ(ReadAll(folder_ / "new.asd"), Text("mine"));
  EXPECT_EQ(ReadAll(folder_ / "new.mod" / "MODEL.CDX"), Text("cdx"));
}

TEST_F(OlderModelFiles, TheSameModelIsNeverCopiedOntoItself) {
  MakeCompanions(folder_.Path(), "same.asd", "same.mod");
  // The paths differ only in case and count as one model. The call returns true with nothing to
  // copy, and the companions must keep their content.
  EXPECT_TRUE(CopyOlderModelFiles((folder_ / "same.dbs").string(), (folder_ / "SAME.dbs").string()));
  EXPECT_EQ(ReadAll(folder_ / "same.asd"), Text("asd"));
  EXPECT_EQ(ReadAll(folder_ / "same.mod" / "MODEL.DBF"), Text("dbf"));
  EXPECT_EQ(ReadAll(folder_ / "same.mod" / "MODEL.FPT"), Text("fpt"));
}

TEST_F(OlderModelFiles, CompanionsAreFoundWhateverTheCaseOfTheirNames) {
  MakeCompanions(folder_.Path(), "OLD.ASD", "OLD.MOD", "model.dbf");
  // The copies do not take over the case of the source: OLD.ASD becomes new.asd, and model.dbf
  // becomes MODEL.DBF.
  EXPECT_TRUE(CopyOlderModelFiles((folder_ / "old.dbs").string(), (folder_ / "new.dbs").string()));
  EXPECT_EQ(ReadAll(folder_ / "new.asd"), Text("asd"));
  EXPECT_EQ(ReadAll(folder_ / "new.mod" / "MODEL.DBF"), Text("dbf"));
}

TEST_F(OlderModelFiles, NothingToCopyIsNoSuccess) {
  EXPECT_FALSE(CopyOlderModelFiles("", (folder_ / "new.dbs").string())) << "no previous path";
  // Returning false is not enough: the two checks below make sure that no empty new.mod is left
  // behind either.
  EXPECT_FALSE(CopyOlderModelFiles((folder_ / "plain.dbs").string(), (folder_ / "new.dbs").string()))
      << "a model without companions";
  EXPECT_FALSE(fs::exists(folder_ / "new.mod"));
  EXPECT_FALSE(fs::exists(folder_ / "new.asd"));
}

TEST_F(OlderModelFiles, AMissingDatabaseFileFails) {
  MakeCompanions(folder_.Path(), "old.asd", "old.mod");
  // Removing the middle one of the three files shows the copy order: MODEL.DBF has already arrived
  // and stays, MODEL.FPT fails, and MODEL.CDX is not tried.
  fs::remove(folder_ / "old.mod" / "MODEL.FPT");
  EXPECT_FALSE(CopyOlderModelFiles((folder_ / "old").string(), (folder_ / "new").string()));
  EXPECT_EQ(ReadAll(folder_ / "new.mod" / "MODEL.DBF"), Text("dbf"));
  EXPECT_FALSE(fs::exists(folder_ / "new.mod" / "MODEL.CDX")) << "copying stops at the first failure";
}

}  // namespace
