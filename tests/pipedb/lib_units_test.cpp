// pipedb lib show --units: the shipped library's sizes and densities in
// each unit system, and the kinds whose values have no unit the library
// tells refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "library_model.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

TEST(PipedbLibUnits, SizesAndDensitiesInEachSystem) {
  struct Case {
    const char* name;
    const char* units;
    const char* field;  // a JSON pointer into the entry
    const char* value;
  };
  const Case cases[] = {
      {"6", "english", "/description", "6.625"},      {"6", "metric", "/description", "16.8275"},
      {"6", "si", "/description", "168.275"},         {"6", "metric", "/schedules/2/value", "0.7112"},
      {"1-1/4", "si", "/schedules/2/value", "3.556"}, {"CS", "si", "/density", "7850.15"},
      {"CS", "english", "/density", "0.2836"},        {"AL", "metric", "/density", "2712.675"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.units + " " + c.field);
    json entry = JsonOf({"lib", "show", c.name, "--units", c.units, "--json"});
    EXPECT_EQ(entry[json::json_pointer(c.field)], c.value);
    EXPECT_EQ(entry["units"]["name"], std::string(c.units) == "english" ? "English"
                                      : std::string(c.units) == "metric" ? "Metric"
                                                                          : "SI");
  }
  RunResult text = RunPipedb({"lib", "show", "6", "--units", "SI"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_THAT(text.out, HasSubstr("  description  168.275\n"));
  EXPECT_THAT(text.out, HasSubstr("  units        SI: sizes in mm, densities in Kg/cu.m\n"));
}

TEST(PipedbLibUnits, RefusesWhatHasNoKnownUnitAndNoSystem) {
  tarvex::testing::TempFolder folder;
  const std::string library = (folder / "all.lib").string();
  ASSERT_EQ(RunPipedb({"lib", "build", tarvex::testing::SourceFile("tests/pipedb/library_all_kinds.json").string(),
                       "-o", library})
                .status,
            0);
  RunResult classes = RunPipedb({"lib", "show", "150", "--type", "4", "--lib", library, "--units", "metric"});
  EXPECT_EQ(classes.status, 1);
  EXPECT_THAT(classes.err, HasSubstr("the values of a classTable entry are of no unit the library tells"));
  RunResult bad = RunPipedb({"lib", "show", "6", "--units", "furlong"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_THAT(bad.err, HasSubstr("not a unit system: furlong (english, metric or si)"));
}

}  // namespace
}  // namespace pipedb::test
