// Sections by name in model documents: definitions that give "nps" and
// "schedule" become the pipe library's outside diameter and wall in the
// model's units, checked against `pipedb lib show --units`; what the
// library lacks, and a size by name beside its numbers, are refused at
// their place with nothing written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

// A document of one run on the definitions given, in the unit system given.
json DocumentOf(int system, const json& definitions) {
  json objects = json::array({{{"typeName", "PipeUnits"}, {"members", {{"inputUnits", system}, {"outputUnits", system}}}},
                              {{"typeName", "PipeMaterial"}, {"id", 1}, {"label", "CS"}, {"members", {{"density", 1}}}}});
  int id = 0;
  for (const json& members : definitions) {
    ++id;
    objects.push_back({{"typeName", "PipeDef"}, {"id", id}, {"label", "D" + std::to_string(id)}, {"members", members}});
    objects.push_back({{"typeName", "PipeRow"},
                       {"id", id},
                       {"label", "R" + std::to_string(id)},
                       {"members",
                        {{"kind", id == 1 ? "From" : "To"}, {"coord1", "1"}, {"coord2", "0"}, {"coord3", "0"},
                         {"defId", id}, {"materialId", 1}}}});
  }
  return {{"formatVersion", 1}, {"objects", objects}};
}

double Number(const json& text) { return std::stod(text.get<std::string>()); }

TEST(SizesByName, DefinitionsTakeTheLibrarysValuesInTheModelsUnits) {
  struct Case {
    int system;
    const char* units;
    const char* nps;
    const char* schedule;
    const char* librarySize;  // as the library names it
    int scheduleRow;          // of that schedule in `lib show`
  };
  const Case cases[] = {
      {1, "english", "6", "40", "6", 2},       {2, "metric", "6", "STD", "6", 1},
      {3, "si", "6", "xxs", "6", 7},           {1, "english", "1-1/4", "XS", "1-1/4", 4},
      {3, "si", "DN 32", "40", "1-1/4", 3},    {2, "metric", "0.5", "80", "1/2", 5},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nps) + " " + c.schedule + " in " + c.units);
    fs::path document = folder / "sizes.json", model = folder / "sizes.dbs";
    WriteFile(document, DocumentOf(c.system, json::array({{{"nps", c.nps}, {"schedule", c.schedule}}})).dump());
    RunResult run = RunPipedb({"convert", document.string(), model.string(), "--force"});
    ASSERT_EQ(run.status, 0) << run.err;
    json library = JsonOf({"lib", "show", c.librarySize, "--type", "1", "--units", c.units, "--json"});
    json dump = JsonOf({"dump", "--json", model.string()});
    const json* definition = nullptr;
    for (const json& object : dump["objects"])
      if (object["typeName"] == "PipeDef") definition = &object;
    ASSERT_TRUE(definition);
    const json& members = (*definition)["members"];
    const json& schedule = library["schedules"][c.scheduleRow];
    std::string asked = c.schedule;
    for (char& letter : asked) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_EQ(schedule["name"], asked);
    EXPECT_FLOAT_EQ(members["defValues"][0].get<float>(), static_cast<float>(Number(library["description"])));
    EXPECT_FLOAT_EQ(members["defValues"][1].get<float>(), static_cast<float>(Number(schedule["value"])));
    EXPECT_EQ(members["isNamedSize"], 0);
    EXPECT_EQ(members["schedule"], c.schedule);
    EXPECT_TRUE(members["nominalSize"].is_number());
  }
}

TEST(SizesByName, WhatTheLibraryLacksIsRefusedAtItsPlace) {
  struct Case {
    const char* name;
    json members;
    const char* pointer;
    const char* message;
  };
  const Case cases[] = {
      {"size", {{"nps", "7"}, {"schedule", "40"}}, "/objects/2/members/nps",
       "the pipe library has no size \"7\"; its sizes are 1/8, 1/4"},
      {"schedule", {{"nps", "6"}, {"schedule", "60"}}, "/objects/2/members/nps",
       "the pipe library has no schedule \"60\" for size 6; it has 10, STD, 40, XS, 80, 120, 160, XXS"},
      {"no schedule", {{"nps", "6"}}, "/objects/2/members", "a size by name (\"nps\") needs its \"schedule\": a schedule number or a weight class"},
      {"numbers too", {{"nps", "6"}, {"schedule", "40"}, {"defValues", {6.625}}}, "/objects/2/members/defValues",
       "a definition that gives its size by name (\"nps\") takes defValues from the pipe library"},
      {"no text", {{"nps", json::array({6})}, {"schedule", "40"}}, "/objects/2/members/nps",
       "expected the nominal pipe size"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path document = folder / "sizes.json", model = folder / "sizes.dbs";
    WriteFile(document, DocumentOf(1, json::array({c.members})).dump());
    RunResult run = RunPipedb({"convert", document.string(), model.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, HasSubstr(document.string() + ": " + c.pointer + ": " + c.message));
    EXPECT_FALSE(fs::exists(model));
  }
}

}  // namespace
}  // namespace pipedb::test

namespace pipedb::test {
namespace {

TEST(SizesByName, ComeFromTheLibraryThatLibNames) {
  TempFolder folder;
  const std::string library = (folder / "two.lib").string();
  ASSERT_EQ(RunPipedb({"lib", "build",
                       tarvex::testing::SourceFile("tests/pipedb/library_all_kinds.json").string(),
                       "-o", library})
                .status,
            0);
  fs::path document = folder / "sizes.json";
  WriteFile(document, DocumentOf(1, json::array({{{"nps", "6"}, {"schedule", "40"}}})).dump());
  RunResult shipped = RunPipedb({"rows", "--json", document.string()});
  ASSERT_EQ(shipped.status, 0) << shipped.err;
  EXPECT_EQ(json::parse(shipped.out)["rows"][0]["outsideDiameter"], 6.625);
  RunResult named = RunPipedb({"rows", document.string(), "--lib", library});
  EXPECT_EQ(named.status, 1);
  EXPECT_THAT(named.err, HasSubstr("the pipe library has no size \"6\"; its sizes are 2, 4"));
}

}  // namespace
}  // namespace pipedb::test
