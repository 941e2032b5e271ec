#include "platform/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace tarvex {
namespace {

using testing::TempFolder;
using testing::WriteFile;

struct SplitCase {
  std::string path;
  PathParts parts;
};

TEST(Paths, SplitPathAndJoinPathAreInverse) {
  const SplitCase cases[] = {
      {"/models/plant/PIPE.dbs", {"", "/models/plant/", "PIPE", ".dbs"}},
      {"PIPE", {"", "", "PIPE", ""}},
      {"PIPE.", {"", "", "PIPE", "."}},
      {"models.v2/PIPE", {"", "models.v2/", "PIPE", ""}},
      {"archive.tar.gz", {"", "", "archive.tar", ".gz"}},
      {"old/.mod", {"", "old/", "", ".mod"}},
      {"/models/", {"", "/models/", "", ""}},
      {"/", {"", "/", "", ""}},
      {"", {"", "", "", ""}},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.path);
    PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.drive, "");
    EXPECT_EQ(parts.folder, c.parts.folder);
    EXPECT_EQ(parts.baseName, c.parts.baseName);
    EXPECT_EQ(parts.extension, c.parts.extension);
    EXPECT_EQ(JoinPath(parts), c.path);
  }
}

TEST(Paths, JoinPathAddsTheSeparatorAndTheDot) {
  EXPECT_EQ(JoinPath({"", "/models", "PIPE", "bak"}), "/models/PIPE.bak");
  EXPECT_EQ(JoinPath({"", "", "PIPE", ".dbs"}), "PIPE.dbs");
}

TEST(Paths, RefusesPathsLongerThan259Characters) {
  EXPECT_FALSE(IsPathTooLong(std::string(259, 'a')));
  EXPECT_TRUE(IsPathTooLong(std::string(260, 'a')));
}

class FindIgnoringCase : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(dir / "PIPE.DBS", "model");
    std::filesystem::create_directory(dir / "PLANT.MOD");
    WriteFile(dir / "PLANT.MOD" / "MODEL.DBF", "table");
  }
  TempFolder dir;
};

TEST_F(FindIgnoringCase, FindsFilesAndFoldersWhoseNamesDifferOnlyInCase) {
  EXPECT_EQ(FindFileIgnoringCase(dir / "pipe.dbs"), dir / "PIPE.DBS");
  EXPECT_EQ(FindFileIgnoringCase(dir / "Pipe.Dbs"), dir / "PIPE.DBS");
  EXPECT_EQ(FindFileIgnoringCase(dir / "plant.mod" / "model.dbf"), dir / "PLANT.MOD" / "MODEL.DBF");
  EXPECT_EQ(FindFileIgnoringCase(dir / "plant.mod"), dir / "PLANT.MOD");
}

TEST_F(FindIgnoringCase, PrefersTheExactName) {
  WriteFile(dir / "pipe.dbs", "other model");
  EXPECT_EQ(FindFileIgnoringCase(dir / "pipe.dbs"), dir / "pipe.dbs");
  EXPECT_EQ(FindFileIgnoringCase(dir / "PIPE.DBS"), dir / "PIPE.DBS");
}

TEST_F(FindIgnoringCase, MissingNamesFindNothing) {
  EXPECT_EQ(FindFileIgnoringCase(dir / "pipe.bak"), std::nullopt);
  EXPECT_EQ(FindFileIgnoringCase(dir / "other.mod" / "model.dbf"), std::nullopt);
  EXPECT_EQ(FindFileIgnoringCase(dir / "pipe.dbs" / "inside"), std::nullopt);
  EXPECT_EQ(FindFileIgnoringCase(""), std::nullopt);
}

TEST_F(FindIgnoringCase, RelativePathsStayRelativeToTheCurrentFolder) {
  testing::ScopedCurrentFolder here(dir.Path());
  EXPECT_EQ(FindFileIgnoringCase("pipe.dbs"), std::filesystem::path("PIPE.DBS"));
  EXPECT_EQ(FindFileIgnoringCase("./plant.mod/model.dbf"), std::filesystem::path("./PLANT.MOD/MODEL.DBF"));
}

TEST_F(FindIgnoringCase, BytesAbove127CompareAsThemselves) {
  WriteFile(dir / "R\xC9SEAU.DBS", "model");  // E acute in the ANSI code page
  EXPECT_EQ(FindFileIgnoringCase(dir / "r\xC9seau.dbs"), dir / "R\xC9SEAU.DBS");
  EXPECT_EQ(FindFileIgnoringCase(dir / "r\xE9seau.dbs"), std::nullopt);
}

}  // namespace
}  // namespace tarvex
