// pipedb lib: the shipped library as the build makes and installs it, the
// listing and fields a person sees, the queries of the library on the same
// file, and the errors for files and data that are not a library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "run_pipedb.h"
#include "store/model_state.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvex_pipe_db.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;
using namespace TarvexPipeDb;

using tarvex::testing::SourceFile;
fs::path ShippedData() { return SourceFile("data/pipe-library.json"); }
fs::path TestData() { return SourceFile("tests/pipedb/library_all_kinds.json"); }
fs::path BuiltLibrary() { return tarvex::testing::BuildBin() / "pipe-library.lib"; }

TEST(PipedbLib, TheBuildMakesAndInstallsTheLibraryOfTheShippedData) {
  TempFolder folder;
  RunResult run = RunPipedb({"lib", "build", ShippedData().string(), "-o", (folder / "made.lib").string()});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string made = ReadFile(folder / "made.lib");
  EXPECT_EQ(made, ReadFile(BuiltLibrary()));

  std::string install = std::string(TARVEX_CMAKE_COMMAND) + " --install " + BuiltLibrary().parent_path().parent_path().string() +
                        " --component pipe_library --prefix " + (folder / "prefix").string() + " > /dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0);
  EXPECT_EQ(ReadFile(folder / "prefix/share/tarvexpipedb/pipe-library.lib"), made);

  // An installed pipedb finds it there.
  fs::create_directories(folder / "prefix/bin");
  fs::copy_file(tarvex::testing::BuildBin() / "pipedb", folder / "prefix/bin/pipedb");
  std::string list = (folder / "prefix/bin/pipedb").string() + " lib list 3 > " + (folder / "materials").string();
  ASSERT_EQ(std::system(list.c_str()), 0);
  EXPECT_THAT(ReadFile(folder / "materials"), HasSubstr("CS         material     Carbon steel\n"));
}

TEST(PipedbLib, ListsThePipeSizesOfTheShippedLibrary) {
  RunResult run = RunPipedb({"lib", "list", "1", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json sizes = nlohmann::json::parse(run.out);
  std::vector<std::string> names;
  for (const auto& size : sizes) names.push_back(size["name"]);
  ASSERT_EQ(names.size(), 36u);
  EXPECT_EQ(names.front(), "1/8");
  EXPECT_EQ(names.back(), "48");
  EXPECT_THAT(names, ::testing::Contains("3-1/2"));

  RunResult text = RunPipedb({"lib", "list", "1"});
  EXPECT_THAT(text.out, HasSubstr("4          pipeSize     4.500\n"));
}

TEST(PipedbLib, ShowsTheFourInchSize) {
  RunResult run = RunPipedb({"lib", "show", "4", "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json size = nlohmann::json::parse(run.out);
  EXPECT_EQ(size["description"], "4.500");
  EXPECT_EQ(size["nominalSize"], "DN 100");
  std::map<std::string, std::string> walls;
  for (const auto& schedule : size["schedules"]) walls[schedule["name"]] = schedule["value"];
  EXPECT_EQ(walls["40"], "0.237");
  EXPECT_EQ(walls["STD"], "0.237");
  EXPECT_EQ(walls["80"], "0.337");

  RunResult text = RunPipedb({"lib", "show", "4"});
  EXPECT_THAT(text.out, HasSubstr("description  4.500\n"));
  EXPECT_THAT(text.out, HasSubstr("name 40        value 0.237\n"));
}

// Schedules and classes belong to one pipe size or class table: the list
// of type 2 or 5 names it, and without it says so (a usage error) instead
// of listing nothing; show with the type shows the size with its schedules.
TEST(PipedbLib, SchedulesAndClassesAreListedOfTheirSizeOrTable) {
  RunResult none = RunPipedb({"lib", "list", "2"});
  EXPECT_EQ(none.status, 2);
  EXPECT_THAT(none.err, HasSubstr("pipedb: type 2 lists the schedules of one pipe size: --size NAME names it"));
  RunResult schedules = RunPipedb({"lib", "list", "2", "--size", "4", "--json"});
  ASSERT_EQ(schedules.status, 0) << schedules.err;
  nlohmann::json names = nlohmann::json::parse(schedules.out);
  nlohmann::json shown = nlohmann::json::parse(RunPipedb({"lib", "show", "4", "--type", "2", "--json"}).out);
  ASSERT_EQ(names.size(), shown["schedules"].size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], shown["schedules"][i]["name"]) << i;
  EXPECT_EQ(RunPipedb({"lib", "list", "2", "--size", "4"}).out.substr(0, 3), "10\n");
  EXPECT_EQ(RunPipedb({"lib", "list", "2", "--size", "7"}).status, 1);

  EXPECT_EQ(RunPipedb({"lib", "list", "5"}).status, 2);
  TempFolder folder;
  ASSERT_EQ(RunPipedb({"lib", "build", TestData().string(), "-o", (folder / "all.lib").string()}).status, 0);
  RunResult classes = RunPipedb({"lib", "list", "5", "--table", "150", "--lib", (folder / "all.lib").string()});
  ASSERT_EQ(classes.status, 0) << classes.err;
  EXPECT_EQ(classes.out, "A\nB\n");
  EXPECT_EQ(RunPipedb({"lib", "list", "1", "--size", "4"}).status, 2);
}

// The library's own queries read the same file as the tool shows it.
TEST(PipedbLib, TheFacadeAnswersTheSameFromTheShippedFile) {
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.SetLibFilename(BuiltLibrary().c_str());
  EXPECT_EQ(db.LibGetTypeCount(PipeLibSizes, nullptr), 36);
  EXPECT_EQ(db.LibGetTypeCount(PipeLibSchedules, "4"), 9);
  char buffer[64] = "";
  int32_t length = sizeof buffer;
  db.LibGetStringSubValue(PipeLibSizes, "4", "40", 2, buffer, &length);
  EXPECT_STREQ(buffer, "0.237");
  length = sizeof buffer;
  db.LibGetStringSubValue(PipeLibSizes, "4", "", 1, buffer, &length);
  EXPECT_STREQ(buffer, "4.500");
  std::strcpy(buffer, "dn");
  db.LibGetStringValue(PipeLibSizes, "4", 0, buffer, &length);
  EXPECT_STREQ(buffer, "DN 100");
  length = sizeof buffer;
  db.LibGetStringSubValue(PipeLibMaterials, "CS", "Density", 0, buffer, &length);
  EXPECT_STREQ(buffer, "0.2836");
  tarvex::ResetState();
}

// Every field the data file gives comes back from the queries of the library.
TEST(PipedbLib, EveryKindOfTheDataFileReadsBackThroughTheQueries) {
  TempFolder folder;
  fs::path file = folder / "test.lib";
  ASSERT_EQ(RunPipedb({"lib", "build", TestData().string(), "-o", file.string()}).status, 0);
  tarvex::ResetState();
  CTarvexPipeDb db;
  db.SetLibFilename(file.c_str());
  auto value = [&](TarvexPipeLibTypes type, const char* name, int32_t index, const char* key) {
    char buffer[512];
    std::strcpy(buffer, key);
    int32_t length = sizeof buffer;
    db.LibGetStringValue(type, name, index, buffer, &length);
    return std::string(buffer);
  };
  auto field = [&](TarvexPipeLibTypes type, const char* name, const char* subName, int32_t column) {
    char buffer[512] = "";
    int32_t length = sizeof buffer;
    db.LibGetStringSubValue(type, name, subName, column, buffer, &length);
    return std::string(buffer);
  };
  EXPECT_EQ(field(PipeLibSizes, "2", "80", 2), "0.218");
  EXPECT_EQ(value(PipeLibSizes, "2", 0, "dn"), "") << "a size without a nominal size is of the plain kind";
  EXPECT_EQ(value(PipeLibSizes, "4", 0, "dn"), "DN 100");
  EXPECT_EQ(value(PipeLibSchedules, "4", 1, ""), "STD");
  EXPECT_EQ(field(PipeLibMaterials, "CS", "Poisson", 0), "0.3");
  EXPECT_EQ(field(PipeLibMaterials, "CS", "Orthotropic", 0), "0");
  EXPECT_EQ(field(PipeLibMaterials, "ORT", "Orthotropic", 0), "1");
  EXPECT_EQ(field(PipeLibMaterials, "ORT", "Density", 0), "0.1");
  EXPECT_EQ(field(PipeLibClasses, "150", "B", 2), "4.5");
  EXPECT_EQ(field(PipeLibClassTables, "150", "A", 3), "2");
  EXPECT_EQ(field(PipeLibClassTables2, "T2", "X", 4), "9");
  EXPECT_EQ(value(PipeLibProfiles, "PR", 1, "p"), "1.2");
  EXPECT_EQ(value(PipeLibProfiles, "PR", 0, "desc"), "Wind profile");
  EXPECT_EQ(value(PipeLibSpectra, "SP1", 0, "type"), "3");
  EXPECT_EQ(value(PipeLibSpectra, "SP1", 1, "h"), "2");
  EXPECT_EQ(value(PipeLibDescriptions, "D1", 0, "desc"), "A described entry");
  EXPECT_EQ(field(PipeLibStressTables, "ST9", "Stress", 0), "20000");
  EXPECT_EQ(field(PipeLibStressTables, "ST11", "Proof", 0), "15000");
  EXPECT_EQ(field(PipeLibStressTables, "ST11", "Creep", 1), "9000");
  tarvex::ResetState();
}

TEST(PipedbLib, FilesThatAreNoLibraryAndMissingEntriesFail) {
  TempFolder folder;
  WriteFile(folder / "empty.lib", "");
  WriteFile(folder / "text.lib", std::string(100, 'x'));  // count 0x7878: a table longer than the file
  std::string beyond = ReadFile(BuiltLibrary());
  beyond.resize(beyond.size() - 1);  // the last record cut by a byte
  WriteFile(folder / "cut.lib", beyond);
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"lib", "list", "--lib", (folder / "empty.lib").string()}, "is not a pipe library"},
      {{"lib", "list", "--lib", (folder / "text.lib").string()}, "is not a pipe library"},
      {{"lib", "show", "CS", "--lib", (folder / "cut.lib").string()}, "lies beyond the end of the file"},
      {{"lib", "list", "--lib", (folder / "missing.lib").string()}, "cannot open the pipe library"},
      {{"lib", "show", "7"}, "no entry \"7\""},
      {{"lib", "show", "4", "--type", "3"}, "no entry \"4\" of type 3"},
      {{"lib", "build", (folder / "missing.json").string(), "-o", (folder / "x.lib").string()}, "cannot read"},
      {{"lib", "build", (folder / "text.lib").string(), "-o", (folder / "x.lib").string()}, "not valid JSON"},
  };
  for (const Case& c : cases) {
    RunResult run = RunPipedb(c.args);
    EXPECT_EQ(run.status, 1) << c.args[1] << " " << c.message;
    EXPECT_THAT(run.err, HasSubstr(c.message));
  }
  EXPECT_FALSE(fs::exists(folder / "x.lib"));
}

TEST(PipedbLib, BadDataNamesTheValueAndWritesNoFile) {
  struct Case {
    const char* entry;  // one entry of the data file
    const char* path;
    const char* problem;
  } cases[] = {
      {R"({"name": "4", "source": "s"})", "$.entries[0]", "\"type\" is missing"},
      {R"({"type": "pipe", "name": "4", "source": "s"})", "$.entries[0].type", "must be one of"},
      {R"({"type": "material", "name": "LONGERNAME", "source": "s"})", "$.entries[0].name", "at most 9 characters"},
      {R"({"type": "material", "name": "CS", "source": "other"})", "$.entries[0].source", "must name an entry"},
      {R"({"type": "material", "name": "CS", "source": "s", "colour": "red"})", "$.entries[0].colour",
       "is not a field of a material"},
      {R"({"type": "material", "name": "CS", "source": "s", "density": "heavy"})", "$.entries[0].density",
       "is not a number"},
      {R"({"type": "material", "name": "CS", "source": "s", "density": "0.1234567"})", "$.entries[0].density",
       "longer than the 8 characters"},
      {R"({"type": "material", "name": "CS", "source": "s", "orthotropic": 1})", "$.entries[0].orthotropic",
       "true or false"},
      {R"({"type": "pipeSize", "name": "4", "source": "s", "schedules": [{"name": "SCH40", "value": "1"}]})",
       "$.entries[0].schedules[0].name", "at most 3 characters"},
      {R"({"type": "spectrum", "name": "S", "source": "s", "typeNumber": 40000})", "$.entries[0].typeNumber",
       "-32768 to 32767"},
      {R"({"type": "described", "name": "D", "source": "s", "description": "caf\u00e9"})",
       "$.entries[0].description", "printable ASCII"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    WriteFile(folder / "data.json", std::string(R"({"sources": {"s": "a source"}, "entries": [)") + c.entry + "]}");
    RunResult run = RunPipedb({"lib", "build", (folder / "data.json").string(), "-o", (folder / "x.lib").string()});
    EXPECT_EQ(run.status, 1) << c.entry;
    EXPECT_THAT(run.err, HasSubstr(std::string(c.path) + ": ")) << c.entry;
    EXPECT_THAT(run.err, HasSubstr(c.problem)) << c.entry;
    EXPECT_FALSE(fs::exists(folder / "x.lib")) << c.entry;
  }
  // Entries that a lookup could not tell apart.
  WriteFile(folder / "data.json", R"({"sources": {"s": "a source"}, "entries": [
      {"type": "pipeSize", "name": "4", "source": "s", "nominalSize": "DN 100"},
      {"type": "pipeSize", "name": "4 ", "source": "s"}]})");
  RunResult run = RunPipedb({"lib", "build", (folder / "data.json").string(), "-o", (folder / "x.lib").string()});
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("$.entries[1].name: "));
  EXPECT_FALSE(fs::exists(folder / "x.lib"));
}

TEST(PipedbLib, ABuildReplacesAnOlderFileWhole) {
  TempFolder folder;
  WriteFile(folder / "x.lib", "old");
  ASSERT_EQ(RunPipedb({"lib", "build", TestData().string(), "-o", (folder / "x.lib").string()}).status, 0);
  RunResult run = RunPipedb({"lib", "list", "--lib", (folder / "x.lib").string(), "--json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(nlohmann::json::parse(run.out).size(), 11u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
      << "no temporary file is left";
}

}  // namespace
}  // namespace pipedb::test
