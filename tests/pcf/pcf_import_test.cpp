// pipedb convert IN.pcf OUT.dbs: a table of small PCF files, each with the
// rows it must give (kind, point, section, bend, items) and the warnings it
// must say. Points are written in the file's units and checked against the
// model's resolved points, converted to the model's units.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "converted_pcf.h"

namespace pipedb::test {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;
using tarvex::testing::TempFolder;

const std::vector<std::string> kMillimetres = {"UNITS-BORE MM", "UNITS-CO-ORDS MM", "UNITS-WEIGHT KGS",
                                               "PIPELINE-REFERENCE L-1"};
const std::vector<std::string> kCarbonSteel = {"MATERIALS", "ITEM-CODE P", "    DESCRIPTION PIPE SMLS ASTM A106-B"};

// A model coordinate per millimetre (metric: cm) and per inch (English: feet).
constexpr double kCentimetres = 0.1;
constexpr double kFeet = 1.0 / 12;

struct ExpectedRow {
  const char* kind;
  double x, y, z;           // in the file's unit
  const char* section;      // the definition's label, "" for none
  const char* bend;         // "Long", "Short", a radius, or "" for no bend
  const char* items;        // display names joined by ",", "" for none
};

struct ImportCase {
  const char* name;
  std::vector<std::string> lines;  // the components (the millimetre header and a carbon-steel item code added)
  std::vector<ExpectedRow> rows;
  std::vector<std::string> warnings;  // parts of what standard error must say
  std::vector<std::string> options = {};
  double toModel = kCentimetres;
  std::vector<std::string> header = kMillimetres;
};

std::string Pipe(double x1, double y1, double z1, double x2, double y2, double z2, int bore) {
  auto point = [&](double x, double y, double z) {
    return "    END-POINT " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(z) + " " +
           std::to_string(bore);
  };
  return "PIPE\n" + point(x1, y1, z1) + "\n" + point(x2, y2, z2) + "\n    ITEM-CODE P";
}

const ImportCase kCases[] = {
    {"straight pipe",
     {Pipe(0, 0, 0, 1000, 0, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1000, 0, 0, "6", "", ""}},
     {}},
    {"an elbow: a bend row at its centre point, no rows at its tangent points",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "ELBOW\n    END-POINT 1000 0 0 150\n    END-POINT 1228.6 228.6 0 150\n    CENTRE-POINT 1228.6 0 0\n"
      "    ANGLE 90\n    BEND-RADIUS 228.6\n    ITEM-CODE P",
      Pipe(1228.6, 228.6, 0, 1228.6, 2000, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1228.6, 0, 0, "6", "Long", ""}, {"To", 1228.6, 2000, 0, "6", "", ""}},
     {}},
    {"an elbow of 45 degrees and radius 500 mm",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "ELBOW\n    END-POINT 1000 0 0 150\n    END-POINT 1353.5534 146.4466 0 150\n"
      "    CENTRE-POINT 1207.1068 0 0\n    ANGLE 4500\n    ITEM-CODE P",
      Pipe(1353.5534, 146.4466, 0, 2000, 792.8932, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1207.1068, 0, 0, "6", "50", ""}, {"To", 2000, 792.8932, 0, "6", "", ""}},
     {}},
    {"a tee: its centre a row with a tee item, the branch a run from it",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "TEE\n    END-POINT 1000 0 0 150\n    END-POINT 1286 0 0 150\n    CENTRE-POINT 1143 0 0\n"
      "    BRANCH1-POINT 1143 130 0 100\n    SKEY TERF\n    ITEM-CODE P",
      Pipe(1286, 0, 0, 2000, 0, 0, 150), Pipe(1143, 130, 0, 1143, 1000, 0, 100)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1143, 0, 0, "6", "", "Tee"},
      {"To", 2000, 0, 0, "6", "", ""},
      {"From", 1143, 0, 0, "4", "", ""},
      {"To", 1143, 1000, 0, "4", "", ""}},
     {}},
    {"a cross: two branch runs",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "CROSS\n    END-POINT 1000 0 0 150\n    END-POINT 1286 0 0 150\n    CENTRE-POINT 1143 0 0\n"
      "    BRANCH1-POINT 1143 143 0 150\n    BRANCH2-POINT 1143 -143 0 150\n    ITEM-CODE P",
      Pipe(1286, 0, 0, 2000, 0, 0, 150), Pipe(1143, 143, 0, 1143, 1000, 0, 150),
      Pipe(1143, -143, 0, 1143, -1000, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1143, 0, 0, "6", "", "Tee"},
      {"To", 2000, 0, 0, "6", "", ""},
      {"From", 1143, 0, 0, "6", "", ""},
      {"To", 1143, 1000, 0, "6", "", ""},
      {"From", 1143, 0, 0, "6", "", ""},
      {"To", 1143, -1000, 0, "6", "", ""}},
     {}},
    {"an olet: the pipe split at its centre point",
     {Pipe(0, 0, 0, 2000, 0, 0, 150), "OLET\n    CENTRE-POINT 1000 0 0\n    BRANCH1-POINT 1000 0 100 50\n    ITEM-CODE P",
      Pipe(1000, 0, 100, 1000, 0, 1000, 50)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", "Tee"},
      {"To", 2000, 0, 0, "6", "", ""},
      {"From", 1000, 0, 0, "2", "", ""},
      {"To", 1000, 0, 1000, "2", "", ""}},
     {}},
    {"a reducer: its item where it starts, a section for each bore",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "REDUCER-CONCENTRIC\n    END-POINT 1000 0 0 150\n    END-POINT 1140 0 0 100\n    SKEY RCBW\n    ITEM-CODE P",
      Pipe(1140, 0, 0, 2000, 0, 0, 100)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", "Reducer"},
      {"To", 1140, 0, 0, "4", "", ""},
      {"To", 2000, 0, 0, "4", "", ""}},
     {}},
    {"a valve between flanges, with gaskets and weights",
     {Pipe(0, 0, 0, 1000, 0, 0, 100),
      "FLANGE\n    END-POINT 1000 0 0 100\n    END-POINT 1076 0 0 100\n    SKEY FLWN\n    WEIGHT 7\n    ITEM-CODE P",
      "GASKET\n    END-POINT 1076 0 0 100\n    END-POINT 1079 0 0 100",
      "VALVE\n    END-POINT 1079 0 0 100\n    END-POINT 1308 0 0 100\n    SKEY VTFL\n    WEIGHT 52\n    ITEM-CODE P",
      "GASKET\n    END-POINT 1308 0 0 100\n    END-POINT 1311 0 0 100",
      "FLANGE\n    END-POINT 1311 0 0 100\n    END-POINT 1387 0 0 100\n    SKEY FLWN\n    WEIGHT 7\n    ITEM-CODE P",
      Pipe(1387, 0, 0, 2500, 0, 0, 100)},
     {{"From", 0, 0, 0, "4", "", ""},
      {"To", 1000, 0, 0, "4", "", ""},
      {"To", 1076, 0, 0, "4", "", "Flange,Weight"},
      {"To", 1308, 0, 0, "4", "", "Valve,Weight"},
      {"To", 1387, 0, 0, "4", "", "Flange,Weight"},
      {"To", 2500, 0, 0, "4", "", ""}},
     {}},
    {"supports: inside a pipe (split there), at its end, and one of an SKEY pipedb does not read",
     {Pipe(0, 0, 0, 3000, 0, 0, 150), "SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY REST\n    <SUPPORT_NAME> PS-1",
      "SUPPORT\n    CO-ORDS 2000 0 0\n    SKEY 01HG", "SUPPORT\n    CO-ORDS 3000 0 0\n    SKEY ANCH",
      "SUPPORT\n    CO-ORDS 1500 0 0\n    SKEY SPRG"},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", "Support-Rigid"},
      {"To", 1500, 0, 0, "6", "", "Support-Spring"},
      {"To", 2000, 0, 0, "6", "", "Support-Rigid"},
      {"To", 3000, 0, 0, "6", "", "Anchor"}},
     {":15: the SKEY \"01HG\" of SUPPORT is not kept", "taken as a rigid support"}},
    {"a support on an elbow goes on the bend's row",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "ELBOW\n    END-POINT 1000 0 0 150\n    END-POINT 1228.6 228.6 0 150\n    CENTRE-POINT 1228.6 0 0\n    ITEM-CODE P",
      Pipe(1228.6, 228.6, 0, 1228.6, 2000, 0, 150), "SUPPORT\n    CO-ORDS 1161.6452 66.9548 0\n    SKEY REST"},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1228.6, 0, 0, "6", "Long", "Support-Rigid"},
      {"To", 1228.6, 2000, 0, "6", "", ""}},
     {}},
    {"a blind flange and a cap close the runs",
     {"FLANGE-BLIND\n    END-POINT 0 0 0 150\n    WEIGHT 20\n    ITEM-CODE P", Pipe(0, 0, 0, 1000, 0, 0, 150),
      "CAP\n    END-POINT 1000 0 0 150\n    WEIGHT 2\n    ITEM-CODE P"},
     {{"From", 0, 0, 0, "6", "", "Flange,Weight"}, {"To", 1000, 0, 0, "6", "", "Weight"}},
     {}},
    {"a gap beyond the tolerance: not connected, and said",
     {Pipe(0, 0, 0, 1000, 0, 0, 150), Pipe(1003, 0, 0, 2000, 0, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", ""},
      {"From", 1003, 0, 0, "6", "", ""},
      {"To", 2000, 0, 0, "6", "", ""}},
     {":7: a gap of 3 mm between the ends of PIPE at line 5 and PIPE at line 9, more than the tolerance of 1 mm"}},
    {"a gap within a tolerance given: connected",
     {Pipe(0, 0, 0, 1000, 0, 0, 150), Pipe(1003, 0, 0, 2000, 0, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1000, 0, 0, "6", "", ""}, {"To", 2000, 0, 0, "6", "", ""}},
     {},
     {"--tolerance", "5"}},
    {"an overlap: not connected, and said",
     {Pipe(0, 0, 0, 1000, 0, 0, 150), Pipe(990, 0, 0, 2000, 0, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", ""},
      {"From", 990, 0, 0, "6", "", ""},
      {"To", 2000, 0, 0, "6", "", ""}},
     {"the end of PIPE at line 9 lies inside PIPE at line 5 (an overlap)",
      "the end of PIPE at line 5 lies inside PIPE at line 9 (an overlap)"}},
    {"components a model has no place for are skipped and said, with their lines",
     {Pipe(0, 0, 0, 1000, 0, 0, 150), "BOLT\n    BOLT-DIA 16\n    ITEM-CODE B", "WELD\n    END-POINT 1000 0 0 150",
      "MESSAGE-SQUARE\n    CO-ORDS 500 0 0", "WELD\n    END-POINT 0 0 0 150"},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1000, 0, 0, "6", "", ""}},
     {":9: BOLT is not kept", ":12: WELD (lines 12 and 16) is not kept", ":14: MESSAGE-SQUARE is not kept"}},
    {"a kind pipedb does not know, with two END-POINTs, is an element with its weight",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "STRAINER\n    END-POINT 1000 0 0 150\n    END-POINT 1300 0 0 150\n    WEIGHT 40\n    ITEM-CODE P",
      "INSTRUMENT\n    END-POINT 1300 0 0 150\n    END-POINT 1400 0 0 150\n    ITEM-CODE P"},
     {{"From", 0, 0, 0, "6", "", ""},
      {"To", 1000, 0, 0, "6", "", ""},
      {"To", 1300, 0, 0, "6", "", "Weight"},
      {"To", 1400, 0, 0, "6", "", ""}},
     {":9: STRAINER at line 9 is a kind of component pipedb does not know",
      ":14: INSTRUMENT at line 14 is taken as a straight element"}},
    {"attributes a model has no place for are said, gathered by name",
     {"PIPE\n    END-POINT 0 0 0 150 BW\n    END-POINT 1000 0 0 150 BW\n    ITEM-CODE P\n"
      "    COMPONENT-ATTRIBUTE1 X\n    FABRICATION-ITEM",
      "PIPE\n    END-POINT 1000 0 0 150 BW\n    END-POINT 2000 0 0 150 BW\n    ITEM-CODE P\n    COMPONENT-ATTRIBUTE1 Y\n"
      "    WEIGHT 50"},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1000, 0, 0, "6", "", ""}, {"To", 2000, 0, 0, "6", "", ""}},
     {":6: the end preparation \"BW\" (lines 6, 7, 12 and 13) is not kept",
      ":9: COMPONENT-ATTRIBUTE1 of PIPE (lines 9 and 15) is not kept", ":10: FABRICATION-ITEM of PIPE is not kept",
      ":16: WEIGHT of PIPE is not kept: the model takes the weight of pipe"}},
    {"a bore the pipe library lacks: rows without a section, said",
     {Pipe(0, 0, 0, 1000, 0, 0, 7)},
     {{"From", 0, 0, 0, "", "", ""}, {"To", 1000, 0, 0, "", "", ""}},
     {":5: the bore 7 mm: the pipe library has no size \"DN 7\"", "the rows of the component at line 5 have no section"}},
    {"a schedule the size lacks",
     {Pipe(0, 0, 0, 1000, 0, 0, 1200)},
     {{"From", 0, 0, 0, "", "", ""}, {"To", 1000, 0, 0, "", "", ""}},
     {"the pipe library has no schedule \"160\" for size 48; it has STD, XS"},
     {"--schedule", "160"}},
    {"inches and CRLF lines make an English model in feet",
     {"PIPE\r\n    END-POINT 0 0 0 6\r\n    END-POINT 120 0 0 6\r\n    ITEM-CODE P\r",
      "ELBOW\r\n    END-POINT 120 0 0 6\r\n    END-POINT 129 9 0 6\r\n    CENTRE-POINT 129 0 0\r\n    ITEM-CODE P\r",
      Pipe(129, 9, 0, 129, 60, 0, 6) + "\r"},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 129, 0, 0, "6", "Long", ""}, {"To", 129, 60, 0, "6", "", ""}},
     {},
     {},
     kFeet,
     {"UNITS-BORE INCH\r", "UNITS-CO-ORDS INCH\r", "PIPELINE-REFERENCE L-1\r"}},
    {"millimetres into an SI model of another schedule",
     {Pipe(0, 0, 0, 1000, 0, 0, 50)},
     {{"From", 0, 0, 0, "2", "", ""}, {"To", 1000, 0, 0, "2", "", ""}},
     {},
     {"--units", "si", "--schedule", "80"},
     1.0},
    {"BEND-RADIUS and ANGLE that disagree with the geometry are said; the geometry is taken",
     {Pipe(0, 0, 0, 1000, 0, 0, 150),
      "ELBOW\n    END-POINT 1000 0 0 150\n    END-POINT 1228.6 228.6 0 150\n    CENTRE-POINT 1228.6 0 0\n"
      "    ANGLE 45\n    BEND-RADIUS 152.4\n    ITEM-CODE P",
      Pipe(1228.6, 228.6, 0, 1228.6, 2000, 0, 150)},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1228.6, 0, 0, "6", "Long", ""}, {"To", 1228.6, 2000, 0, "6", "", ""}},
     {":14: ELBOW at line 9: its BEND-RADIUS \"152.4\" is not the radius of its geometry, 228.6 mm",
      ":13: ELBOW at line 9: its ANGLE \"45\" is not the angle of its geometry, 90 degrees"}},
    {"a row holds three items: a fourth is said",
     {Pipe(0, 0, 0, 1000, 0, 0, 150), "SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY REST",
      "SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY GUID", "SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY LSTP",
      "SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY SNUB"},
     {{"From", 0, 0, 0, "6", "", ""}, {"To", 1000, 0, 0, "6", "", "Support-Rigid,Support-Guide,Support-Linestop"}},
     {":18: a row holds three items", "cannot hold the support of SUPPORT at line 18"}},
};

void PrintTo(const ImportCase& c, std::ostream* os) { *os << c.name; }

class PcfImport : public ::testing::TestWithParam<ImportCase> {};

std::string Items(const json& row) {
  std::string items;
  for (const json& item : row["items"]) items += (items.empty() ? "" : ",") + item.get<std::string>();
  return items;
}

TEST_P(PcfImport, GivesItsRowsAndWarnings) {
  const ImportCase& c = GetParam();
  std::vector<std::string> lines = c.header;
  lines.insert(lines.end(), c.lines.begin(), c.lines.end());
  lines.insert(lines.end(), kCarbonSteel.begin(), kCarbonSteel.end());
  TempFolder folder;
  ConvertedPcf converted = ConvertPcf(folder, Lines(lines), c.options);
  ASSERT_EQ(converted.run.status, 0) << converted.run.err;
  for (const std::string& warning : c.warnings) EXPECT_THAT(converted.run.err, HasSubstr(warning));
  if (c.warnings.empty()) {
    EXPECT_EQ(converted.run.err, "");
  }
  ASSERT_EQ(converted.rows.size(), c.rows.size()) << converted.rows.dump(1);
  for (size_t r = 0; r < c.rows.size(); ++r) {
    const ExpectedRow& want = c.rows[r];
    const json& row = converted.rows[r];
    SCOPED_TRACE("row " + std::to_string(r + 1) + ": " + row.dump());
    EXPECT_EQ(row["kind"], want.kind);
    double file[] = {want.x, want.y, want.z};
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(row["point"][axis].get<double>(), file[axis] * c.toModel, 1e-3);
    EXPECT_EQ(row["definition"].is_null() ? "" : row["definition"].get<std::string>(), want.section);
    std::string bend = row["bend"].is_null() ? "" : row["bend"].get<std::string>();
    if (std::string(want.bend).empty() || !std::isdigit(static_cast<unsigned char>(want.bend[0])))
      EXPECT_EQ(bend, want.bend);
    else
      EXPECT_NEAR(std::stod(bend), std::stod(want.bend), 0.01);
    EXPECT_EQ(Items(row), want.items);
  }
  // Every bend is one the save computes.
  for (const std::string& code : converted.findings) EXPECT_NE(code, "bend");
}

INSTANTIATE_TEST_SUITE_P(Cases, PcfImport, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c && name.size() < 60; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// Supports on an elbow stand on the bend's row, located where they stand:
// at its near or far tangent point (no row of their own there) or at the
// middle of its arc; in the walk's direction, whichever way the file gives
// the elbow's end points.
TEST(PcfImportBends, SupportsOnAnElbowAreLocatedOnTheBendsRow) {
  for (bool reversed : {false, true}) {
    std::string elbow = reversed ? "ELBOW\n    END-POINT 1228.6 228.6 0 150\n    END-POINT 1000 0 0 150\n"
                                 : "ELBOW\n    END-POINT 1000 0 0 150\n    END-POINT 1228.6 228.6 0 150\n";
    std::vector<std::string> lines = kMillimetres;
    for (const std::string& line :
         {Pipe(0, 0, 0, 1000, 0, 0, 150), elbow + "    CENTRE-POINT 1228.6 0 0\n    ITEM-CODE P",
          Pipe(1228.6, 228.6, 0, 1228.6, 2000, 0, 150), std::string("SUPPORT\n    CO-ORDS 1000 0 0\n    SKEY REST"),
          std::string("SUPPORT\n    CO-ORDS 1161.6452 66.9548 0\n    SKEY GUID"),
          std::string("SUPPORT\n    CO-ORDS 1228.6 228.6 0\n    SKEY ANCH")})
      lines.push_back(line);
    lines.insert(lines.end(), kCarbonSteel.begin(), kCarbonSteel.end());
    TempFolder folder;
    ConvertedPcf converted = ConvertPcf(folder, Lines(lines));
    ASSERT_EQ(converted.run.status, 0) << converted.run.err;
    EXPECT_EQ(converted.run.err, "");
    ASSERT_EQ(converted.rows.size(), 3u) << converted.rows.dump(1);
    EXPECT_EQ(Items(converted.rows[1]), "Support-Rigid,Support-Guide,Anchor");
    json dump = json::parse(RunPipedb({"dump", "--json", converted.model.string()}).out);
    std::vector<std::string> locations;
    for (const json& object : dump["objects"])
      if (object["typeName"] == "PipeExtraData") locations.push_back(object["members"]["location"]);
    EXPECT_EQ(locations, (std::vector<std::string>{"Near", "Mid", "Far"})) << "reversed " << reversed;
  }
}

}  // namespace
}  // namespace pipedb::test
