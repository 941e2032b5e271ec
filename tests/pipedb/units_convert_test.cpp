// pipedb convert --units: each example model in each unit system and back,
// member by member, against its own document; the values a person can
// check by hand; a model file converted as a model file; the values that
// no longer fit their fields, refused with nothing written; and the
// members of no known unit, named.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "conversion/unit_conversion.h"
#include "diff/model_diff.h"
#include "library_model.h"
#include "text/length_parsers.h"
#include "support/source_files.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::ReadFile;
using tarvex::testing::TempFolder;
using tarvex::testing::WriteFile;

using tarvex::testing::ExampleFile;

RunResult Convert(const fs::path& in, const fs::path& out, const std::string& units) {
  return RunPipedb({"convert", in.string(), out.string(), "--units", units});
}

// A number as the model's fields hold it: the text of 8 characters.
std::string Field(double value) {
  char text[16];
  auto written = std::to_chars(text, text + sizeof text, static_cast<float>(value), std::chars_format::general, 7);
  return std::string(text, written.ptr);
}

// The precision a round trip keeps: the resolution of the value's own text
// in its field (half a unit of its last digit), and one unit of the last of
// the 7 significant digits the field has room for.
double Tolerance(double value) { return 2 * HalfUnitOfLastDigit(Field(value)) + std::fabs(value) * 2e-7; }

// Two values the same but for what the fields keep of a number.
void ExpectWithinPrecision(const json& back, const json& original, const std::string& where) {
  if (original.is_number_float() && back.is_number_float()) {
    const double a = original.get<double>(), b = back.get<double>();
    EXPECT_NEAR(b, a, Tolerance(a)) << where;
  } else if (original.is_array() && back.is_array() && original.size() == back.size()) {
    for (size_t i = 0; i < original.size(); ++i)
      ExpectWithinPrecision(back[i], original[i], where + "/" + std::to_string(i));
  } else {
    EXPECT_EQ(back, original) << where;
  }
}

// A coordinate text, read as the save reads it.
double CoordinateOf(const json& text) {
  int32_t error = 0;
  double value = tarvex::ParseFeetInches(text.get<std::string>().c_str(), error);
  EXPECT_EQ(error, 0) << text;
  return value;
}

// Every object and every member as pipedb diff compares them: the same,
// numbers within what the fields keep.
void ExpectSameModel(const json& back, const json& original) {
  json difference = DiffModels(original, back, {});
  EXPECT_EQ(difference["added"], json::array());
  EXPECT_EQ(difference["removed"], json::array());
  for (const json& entry : difference["changed"])
    for (const auto& [name, values] : entry["members"].items()) {
      const std::string where = entry["type"].get<std::string>() + " " + entry["label"].get<std::string>() + " " + name;
      if (name == "coord1" || name == "coord2" || name == "coord3") {
        const double a = CoordinateOf(values[0]);
        EXPECT_NEAR(CoordinateOf(values[1]), a, Tolerance(a)) << where;
      } else {
        ExpectWithinPrecision(values[1], values[0], where);
      }
    }
}

const json* ObjectOf(const json& document, const std::string& typeName, int id) {
  for (const json& object : document["objects"])
    if ((object["typeName"] == typeName || object.value("subTypeName", "") == typeName) && object["id"] == id)
      return &object;
  return nullptr;
}

TEST(PipedbUnits, EachExampleInEachSystemAndBackKeepsEveryMember) {
  const std::pair<const char*, const char*> examples[] = {
      {"pump-discharge.json", "english"}, {"steam-line.json", "metric"}, {"relief-header.json", "si"}};
  TempFolder folder;
  for (const auto& [example, own] : examples) {
    fs::path original = folder / "original.json";
    fs::path model = folder / "original.dbs";
    ASSERT_EQ(RunPipedb({"convert", ExampleFile(example).string(), model.string(), "--force"}).status, 0);
    ASSERT_EQ(RunPipedb({"convert", model.string(), original.string(), "--force"}).status, 0);
    for (const char* system : {"english", "metric", "si"}) {
      SCOPED_TRACE(std::string(example) + " in " + system);
      // Model files both ways, so that the saves do all that a save does.
      fs::path there = folder / (std::string(system) + ".dbs"), back = folder / "back.dbs";
      fs::path thereDocument = folder / (std::string(system) + ".json"), backDocument = folder / "back.json";
      RunResult run = RunPipedb({"convert", model.string(), there.string(), "--units", system, "--force"});
      ASSERT_EQ(run.status, 0) << run.err;
      ASSERT_EQ(RunPipedb({"convert", there.string(), back.string(), "--units", own, "--force"}).status, 0);
      ASSERT_EQ(RunPipedb({"convert", there.string(), thereDocument.string(), "--force"}).status, 0);
      ASSERT_EQ(RunPipedb({"convert", back.string(), backDocument.string(), "--force"}).status, 0);
      json converted = json::parse(ReadFile(thereDocument));
      const int number = std::string(system) == "english" ? 1 : std::string(system) == "metric" ? 2 : 3;
      EXPECT_EQ((*ObjectOf(converted, "PipeUnits", 999997))["members"]["inputUnits"], number);
      EXPECT_EQ((*ObjectOf(converted, "PipeUnits", 999997))["members"]["outputUnits"], number);
      // In another system the values are others; back again, the same.
      EXPECT_EQ(IsSame(DiffModels(json::parse(ReadFile(original)), converted, {})), std::string(system) == own);
      ExpectSameModel(json::parse(ReadFile(backDocument)), json::parse(ReadFile(original)));
    }
  }
}

TEST(PipedbUnits, ValuesComeOutAsWorkedOutByHand) {
  TempFolder folder;
  ASSERT_EQ(Convert(ExampleFile("pump-discharge.json"), folder / "pump-si.json", "si").status, 0);
  json pump = json::parse(ReadFile(folder / "pump-si.json"));
  const json& row2 = (*ObjectOf(pump, "PipeRow", 2))["members"];
  EXPECT_EQ(row2["coord2"], "1828.8");  // 6 feet
  const json& section = (*ObjectOf(pump, "PipeDef", 1))["members"];
  EXPECT_NEAR(section["defValues"][0].get<double>(), 168.275, 1e-4);  // 6.625 inches
  EXPECT_NEAR(section["defValues"][1].get<double>(), 7.112, 1e-5);
  EXPECT_NEAR(section["nominalSize"].get<double>(), 152.4, 1e-4);
  const json& load = (*ObjectOf(pump, "PipeLoad", 1))["members"];
  EXPECT_NEAR(load["temperatures"][0].get<double>(), (180 - 32) / 1.8, 1e-4);   // deg.F to deg.C
  EXPECT_EQ(load["temperatures"][1], 0.0);                                       // no temperature stays none
  EXPECT_NEAR(load["pressures"][0].get<double>(), 150 * 0.006894414, 1e-6);      // psi to MPa
  EXPECT_NEAR((*ObjectOf(pump, "PipeMaterial", 1))["members"]["density"].get<double>(), 0.283 * 27680.361, 1e-2);
  EXPECT_NEAR((*ObjectOf(pump, "PipeSupport", 3))["members"]["stiffness"].get<double>(), 1500 * 0.1751181, 1e-3);
  EXPECT_NEAR((*ObjectOf(pump, "PipeGlobals", 999999))["members"]["ambientTemperature"].get<double>(),
              (70 - 32) / 1.8, 1e-4);

  ASSERT_EQ(Convert(ExampleFile("steam-line.json"), folder / "steam-english.json", "english").status, 0);
  json steam = json::parse(ReadFile(folder / "steam-english.json"));
  EXPECT_EQ((*ObjectOf(steam, "PipeRow", 2))["members"]["coord1"], "19.68504");  // 600 cm in feet
  EXPECT_EQ((*ObjectOf(steam, "PipeLoad", 1))["members"]["temperatures"][0], 482.0);
  EXPECT_NEAR((*ObjectOf(steam, "PipeDef", 1))["members"]["defValues"][0].get<double>(), 16.83 / 2.54, 1e-6);
}

TEST(PipedbUnits, AModelFileIsConvertedAsAModelFile) {
  TempFolder folder;
  fs::path english = folder / "pump.dbs", metric = folder / "pump-metric.dbs";
  ASSERT_EQ(RunPipedb({"convert", ExampleFile("pump-discharge.json").string(), english.string()}).status, 0);
  RunResult run = Convert(english, metric, "metric");
  ASSERT_EQ(run.status, 0) << run.err;
  json info = JsonOf({"info", "--json", metric.string()});
  EXPECT_EQ(info["units"]["input"]["name"], "Metric");
  EXPECT_EQ(info["units"]["output"]["name"], "Metric");
  // The save resolves the points anew from the converted texts: feet in cm.
  json feet = JsonOf({"rows", "--json", english.string()}), cm = JsonOf({"rows", "--json", metric.string()});
  ASSERT_EQ(feet["rows"].size(), cm["rows"].size());
  for (size_t i = 0; i < feet["rows"].size(); ++i) {
    if (feet["rows"][i]["point"].is_null()) continue;
    for (size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(cm["rows"][i]["point"][k].get<double>(), 30.48 * feet["rows"][i]["point"][k].get<double>(), 1e-3);
    if (!feet["rows"][i]["length"].is_null()) {
      EXPECT_NEAR(cm["rows"][i]["length"].get<double>(), 30.48 * feet["rows"][i]["length"].get<double>(), 1e-2);
    }
  }
  // The same pipe weighs the same.
  EXPECT_NEAR(cm["totals"]["weight"].get<double>(), feet["totals"]["weight"].get<double>() * 0.4535998, 0.1);
}

struct RefusalCase {
  const char* name;
  const char* system;
  json objects;
  const char* refusal;  // a part of the message
};

TEST(PipedbUnits, AValueThatNoLongerFitsIsRefusedAndNothingWritten) {
  const std::vector<RefusalCase> cases = {
      // 12,345,678 mm is 40,504.19 feet, which a 32-bit float (steps of 1/256 there) and 8 characters
      // keep as 40504.2, 2 mm off where the text was to the millimetre.
      {"coordinate", "english", json::parse(R"([{"typeName": "PipeUnits", "members": {"inputUnits": 3, "outputUnits": 3}},
          {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "12345678", "coord2": "0", "coord3": "0"}}])"),
       "PipeRow 1 \"A\": coord1: \"12345678\" becomes 40504.19"},
      {"load temperature", "metric", json::parse(R"([{"typeName": "PipeLoad", "id": 1, "label": "ICE", "members": {"temperatures": [32]}},
          {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "loadId": 1}}])"),
       "PipeLoad 1 \"ICE\": temperatures[0]: 32 becomes 0, which a load case takes for no temperature"},
  };
  TempFolder folder;
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path in = folder / "in.json";
    WriteFile(in, json{{"formatVersion", 1}, {"objects", c.objects}}.dump());
    for (const char* out : {"out.json", "out.dbs"}) {
      RunResult run = Convert(in, folder / out, c.system);
      EXPECT_EQ(run.status, 1);
      EXPECT_THAT(run.err, HasSubstr(c.refusal));
      EXPECT_THAT(run.err, HasSubstr("1 value would not fit its field"));
      EXPECT_FALSE(fs::exists(folder / out));
    }
  }
}

// A model file may hold what a document may not: a bend whose radius word
// is no length (the save gives it a radius of 0.00001).
class PipedbUnitsOfModel : public LibraryModelTest {};

TEST_F(PipedbUnitsOfModel, ARadiusWordThatIsNoLengthIsRefused) {
  auto* centre = Create<CPipeCenter>(TarvexPipeDb::PipeCenter, 1);
  centre->SetLabel("abc");
  auto* from = Create<CPipeRow>(TarvexPipeDb::PipeRow, 1);
  from->SetKind("From");
  auto* bend = Create<CPipeRow>(TarvexPipeDb::PipeRow, 2);
  bend->SetKind("To");
  bend->SetCoord1("10");
  bend->SetCenterId(1);
  auto* next = Create<CPipeRow>(TarvexPipeDb::PipeRow, 3);
  next->SetKind("To");
  next->SetCoord2("10");
  fs::path model = Save(), out = folder / "si.dbs";
  RunResult run = Convert(model, out, "si");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.err, HasSubstr("PipeCenter 1 \"abc\": the radius (label): the radius \"abc\" is no length"));
  EXPECT_THAT(run.err, HasSubstr("1 value would not fit its field in SI; nothing written"));
  EXPECT_FALSE(fs::exists(out));
}

TEST(PipedbUnits, RadiusWordsAndMembersOfNoKnownUnit) {
  TempFolder folder;
  fs::path in = folder / "in.json";
  WriteFile(in, json::parse(R"({"formatVersion": 1, "objects": [
      {"typeName": "PipeCenter", "id": 1, "label": "12"},
      {"typeName": "PipeCenter", "id": 2, "label": "Short"},
      {"typeName": "PipeRow", "id": 1, "label": "A", "members": {"kind": "From", "coord1": "0", "coord2": "0", "coord3": "0", "extraDataId1": 1}},
      {"typeName": "PipeRow", "id": 2, "label": "B", "members": {"kind": "To", "coord1": "10", "coord2": "0", "coord3": "0", "centerId": 1}},
      {"typeName": "PipeRow", "id": 3, "label": "C", "members": {"kind": "To", "coord1": "0", "coord2": "10", "coord3": "0", "centerId": 2}},
      {"typeName": "PipeRow", "id": 4, "label": "D", "members": {"kind": "To", "coord1": "10", "coord2": "0", "coord3": "0"}},
      {"typeName": "PipeExtraData", "subTypeName": "PipeFlange", "id": 1, "label": "F", "members": {"value1": 12.5}}]})")
                    .dump());
  RunResult run = Convert(in, folder / "out.json", "si");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr("warning: PipeFlange 1 \"F\": value1 is carried as it stands into SI units"));
  json out = json::parse(ReadFile(folder / "out.json"));
  EXPECT_EQ((*ObjectOf(out, "PipeCenter", 1))["label"], "304.8");  // 12 inches
  EXPECT_EQ((*ObjectOf(out, "PipeCenter", 2))["label"], "Short");
  EXPECT_EQ((*ObjectOf(out, "PipeFlange", 1))["members"]["value1"], 12.5);

  EXPECT_EQ(RunPipedb({"convert", in.string(), (folder / "x.json").string(), "--units", "furlongs"}).status, 2);
  RunResult noUnits = RunPipedb({"convert", in.string(), (folder / "y.json").string()});
  EXPECT_EQ(noUnits.status, 2);  // a usage error
  EXPECT_THAT(noUnits.err, HasSubstr("unless --units converts a document"));
}

TEST(PipedbUnits, TheResolutionOfANumberText) {
  const std::pair<const char*, double> cases[] = {{"82.22222", 5e-6}, {"180", 0.5}, {"1.5e-7", 5e-9},
                                                  {".25", 0.005},     {"-12", 0.5}, {"1e+10", 5e9}};
  for (const auto& [text, half] : cases) EXPECT_DOUBLE_EQ(HalfUnitOfLastDigit(text), half) << text;
}

}  // namespace
}  // namespace pipedb::test
