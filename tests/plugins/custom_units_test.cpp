#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <cstring>
#include <vector>

#include "plugin_fixture.h"

namespace tarvex {
namespace {

using testing::TempFolder;
using testing::WriteFile;

// A UNITS record with its own label buffers, every label "old", factor 7.
struct UnitsRecord {
  UnitsRecord() {
    for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
      std::memset(labels[i], '#', TARVEX_UNIT_LABEL_SIZE);  // no NUL: the plugin must write one
      std::memcpy(labels[i], "old", 4);
      units.entries[i] = {labels[i], 7.0f};
    }
  }
  UNITS units{};
  char labels[TARVEX_UNIT_ENTRIES][TARVEX_UNIT_LABEL_SIZE];
};

void ExpectUntouched(const UnitsRecord& record) {
  UnitsRecord fresh;
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(record.units.entries[i].label, record.labels[i]);
    EXPECT_EQ(record.units.entries[i].factor, 7.0f);
    EXPECT_EQ(std::memcmp(record.labels[i], fresh.labels[i], TARVEX_UNIT_LABEL_SIZE), 0);
  }
}

// The lines of a well-formed units file: entry i labelled "u<i>" with the
// factor i + 1.
std::vector<std::string> GoodLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i)
    lines.push_back(std::to_string(i) + " \"u" + std::to_string(i) + "\" " + std::to_string(i + 1));
  return lines;
}

std::string Join(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

class CustomUnitsPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    fill = testing::LoadPluginFunction<OrbistoCustomUnitsFn>(library, "libsorbenc.so", "OrbistoCustomUnits");
    ASSERT_NE(fill, nullptr);
    model = (dir / "PIPE").string();
  }
  int32_t Fill(const std::string& fileText) {
    WriteFile(dir / "PIPE.units", fileText);
    return fill(&record.units, model.c_str());
  }
  DynamicLibrary library;
  OrbistoCustomUnitsFn fill = nullptr;
  TempFolder dir;
  std::string model;
  UnitsRecord record;
};

TEST_F(CustomUnitsPlugin, FillsEveryEntryFromTheFileBesideTheModel) {
  std::vector<std::string> lines = GoodLines();
  lines[0] = "0 \"feet        \" 0.083333336";
  lines[15] = "15\t\"MPa\"\t0.006894414  ";
  lines[20] = "20 \"\" 645.16";
  std::swap(lines[3], lines[22]);  // entries may come in any order
  lines.insert(lines.begin(), {"# custom units of PIPE", "", "   # indented comment"});
  ASSERT_NE(Fill(Join(lines)), 0);
  EXPECT_STREQ(record.units.entries[0].label, "feet        ");
  EXPECT_EQ(record.units.entries[0].factor, 1.0f / 12);
  EXPECT_STREQ(record.units.entries[15].label, "MPa");
  EXPECT_EQ(record.units.entries[15].factor, 0.006894414f);
  EXPECT_STREQ(record.units.entries[20].label, "");
  EXPECT_STREQ(record.units.entries[22].label, "u22");
  EXPECT_EQ(record.units.entries[24].factor, 25.0f);
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i) EXPECT_EQ(record.units.entries[i].label, record.labels[i]);
}

TEST_F(CustomUnitsPlugin, ReadsWindowsLineEnds) {
  ASSERT_NE(Fill(Join(GoodLines(), "\r\n")), 0);
  EXPECT_STREQ(record.units.entries[7].label, "u7");
  EXPECT_EQ(record.units.entries[7].factor, 8.0f);
}

TEST_F(CustomUnitsPlugin, ATwelveCharacterLabelFillsItsBuffer) {
  std::vector<std::string> lines = GoodLines();
  lines[18] = "18 \"inch/sq.sec \" 1";
  ASSERT_NE(Fill(Join(lines)), 0);
  EXPECT_EQ(std::string(record.labels[18], TARVEX_UNIT_LABEL_SIZE), std::string("inch/sq.sec \0", 13));
}

TEST_F(CustomUnitsPlugin, AMalformedFileChangesNothing) {
  // Each bad line comes last, after 24 good ones, so a reader that wrote as
  // it went would already have changed the record.
  const std::pair<const char*, std::string> cases[] = {
      {"label too long", "24 \"thirteen char\" 1"},
      {"label without quotes", "24 lb 1"},
      {"label not closed", "24 \"lb 1"},
      {"no factor", "24 \"lb\""},
      {"factor not a number", "24 \"lb\" one"},
      {"factor zero", "24 \"lb\" 0"},
      {"factor negative", "24 \"lb\" -1"},
      {"factor not finite", "24 \"lb\" inf"},
      {"text after the factor", "24 \"lb\" 1 2"},
      {"entry out of range", "25 \"lb\" 1"},
      {"entry negative", "-1 \"lb\" 1"},
      {"entry repeated", "0 \"lb\" 1"},
      {"no entry number", "\"lb\" 1"},
  };
  for (const auto& [what, badLine] : cases) {
    SCOPED_TRACE(what);
    std::vector<std::string> lines = GoodLines();
    if (std::string(what) != "entry repeated") lines.pop_back();
    lines.push_back(badLine);
    EXPECT_EQ(Fill(Join(lines)), 0);
    ExpectUntouched(record);
  }
}

TEST_F(CustomUnitsPlugin, AFileWithoutEveryEntryChangesNothing) {
  std::vector<std::string> lines = GoodLines();
  lines.erase(lines.begin() + 12);
  EXPECT_EQ(Fill(Join(lines)), 0);
  ExpectUntouched(record);
  EXPECT_EQ(Fill(""), 0);
  ExpectUntouched(record);
}

TEST_F(CustomUnitsPlugin, AModelWithoutAUnitsFileChangesNothing) {
  EXPECT_EQ(fill(&record.units, model.c_str()), 0);
  ExpectUntouched(record);
  EXPECT_EQ(fill(nullptr, model.c_str()), 0);
  EXPECT_EQ(fill(&record.units, nullptr), 0);
  ExpectUntouched(record);
}

// A FIFO or a device as the units file is not read, nor waited on.
TEST_F(CustomUnitsPlugin, AFifoOrADeviceAsTheUnitsFileChangesNothing) {
  ASSERT_EQ(mkfifo((dir / "PIPE.units").c_str(), 0644), 0);
  EXPECT_EQ(fill(&record.units, model.c_str()), 0);
  std::filesystem::remove(dir / "PIPE.units");
  std::filesystem::create_symlink("/dev/zero", dir / "PIPE.units");
  EXPECT_EQ(fill(&record.units, model.c_str()), 0);
  ExpectUntouched(record);
}

TEST_F(CustomUnitsPlugin, EntriesWithoutALabelBufferStillGetTheirFactor) {
  record.units.entries[5].label = nullptr;
  ASSERT_NE(Fill(Join(GoodLines())), 0);
  EXPECT_EQ(record.units.entries[5].label, nullptr);
  EXPECT_EQ(record.units.entries[5].factor, 6.0f);
}

}  // namespace
}  // namespace tarvex
