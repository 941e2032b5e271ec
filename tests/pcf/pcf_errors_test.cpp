// A PCF that no model can be made of stops pipedb convert with the file,
// line and column and what is wrong, exit status 1, and nothing written:
// a file that is not a PCF, a component without the points its kind needs,
// numbers that are not numbers, lines and files past the reader's limits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "converted_pcf.h"
#include "pcf/pcf_file.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tarvex::testing::TempFolder;

struct ErrorCase {
  const char* name;
  std::string text;
  std::string message;  // after "line.pcf:"
};

const std::string kHeader = "UNITS-BORE MM\nUNITS-CO-ORDS MM\nPIPELINE-REFERENCE L-1\n";

const ErrorCase kCases[] = {
    {"empty", "", "1:1: not a PCF: the file holds no header (it is empty)"},
    {"a model document", "{\"format\": \"tarvexpipedb model\"}\n", "1:1: not a PCF: it starts with \"{\\\"format\\\":\", where a PCF starts with its header"},
    {"components without a header", "PIPE\n    END-POINT 0 0 0 150\n", "1:1: not a PCF: it starts with \"PIPE\""},
    {"binary bytes", std::string("UNITS-BORE MM\nPI\0PE\n", 20), "2:3: not a PCF: the file holds the control character 00"},
    {"a unit it does not know", "UNITS-BORE MM\nUNITS-CO-ORDS FEET\n", "2:15: expected MM or INCH; found \"FEET\""},
    {"a unit given twice", "UNITS-BORE MM\nUNITS-BORE INCH\n", "2:1: UNITS-BORE is given twice (first at line 1)"},
    {"a pipe with one END-POINT", kHeader + "PIPE\n    END-POINT 0 0 0 150\n",
     "4:1: PIPE at line 4 has one END-POINT; it needs 2"},
    {"a valve without END-POINTs", kHeader + "VALVE\n    SKEY VTFL\n", "4:1: VALVE at line 4 has no END-POINT; it needs 2"},
    {"an elbow without its CENTRE-POINT", kHeader + "ELBOW\n    END-POINT 0 0 0 150\n    END-POINT 100 100 0 150\n",
     "4:1: ELBOW at line 4 has no CENTRE-POINT"},
    {"a tee without its branch",
     kHeader + "TEE\n    END-POINT 0 0 0 150\n    END-POINT 200 0 0 150\n    CENTRE-POINT 100 0 0\n",
     "4:1: TEE at line 4 has no BRANCH1-POINT"},
    {"a support without CO-ORDS", kHeader + "SUPPORT\n    SKEY REST\n", "4:1: SUPPORT at line 4 has no CO-ORDS"},
    {"three END-POINTs", kHeader + "PIPE\n    END-POINT 0 0 0 150\n    END-POINT 1 0 0 150\n    END-POINT 2 0 0 150\n",
     "7:5: PIPE at line 4 has more than two END-POINTs"},
    {"a co-ordinate with a decimal comma", kHeader + "PIPE\n    END-POINT 0 1,5 0 150\n    END-POINT 1 0 0 150\n",
     "5:17: expected the y co-ordinate, a number; found \"1,5\""},
    {"a bore that is no number", kHeader + "PIPE\n    END-POINT 0 0 0 6BW\n    END-POINT 1 0 0 150\n",
     "5:21: expected the bore, a number; found \"6BW\""},
    {"an infinite co-ordinate", kHeader + "PIPE\n    END-POINT inf 0 0 150\n    END-POINT 1 0 0 150\n",
     "5:15: expected the x co-ordinate, a number; found \"inf\""},
    {"an END-POINT without its bore", kHeader + "PIPE\n    END-POINT 0 0 0\n    END-POINT 1 0 0 150\n",
     "5:20: END-POINT needs the bore after x, y and z"},
    {"a weight that is no number",
     kHeader + "VALVE\n    END-POINT 0 0 0 150\n    END-POINT 300 0 0 150\n    WEIGHT heavy\n",
     "7:12: expected the weight, a number; found \"heavy\""},
    {"a co-ordinate no model's text holds",
     kHeader + "PIPE\n    END-POINT 0 0 0 150\n    END-POINT 12345678901 0 0 150\n",
     "6:1: the co-ordinate 12345678901 mm is more than a model's co-ordinate text of 8 characters holds"},
    {"a line past the reader's limit", kHeader + "PIPE\n    DESCRIPTION " + std::string(5000, 'x') + "\n",
     "5:4097: the line is longer than 4096 characters"},
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class PcfErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(PcfErrors, StopWithTheLineAndColumnAndWriteNothing) {
  const ErrorCase& c = GetParam();
  TempFolder folder;
  for (const char* out : {"line.dbs", "line.json"}) {
    ConvertedPcf converted = ConvertPcf(folder, c.text, {}, out);
    EXPECT_EQ(converted.run.status, 1) << out;
    EXPECT_THAT(converted.run.err, HasSubstr("line.pcf:" + c.message)) << out;
    EXPECT_FALSE(fs::exists(converted.model)) << out;
    EXPECT_FALSE(fs::exists(folder / "line.tdb")) << out;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PcfErrors, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
});

// Only regular files are read, and at most the limit: a folder, a pipe
// and a file past the size are refused before anything is parsed.
TEST(PcfReading, ReadsOnlyRegularFilesWithinTheLimit) {
  TempFolder folder;
  fs::create_directory(folder / "folder.pcf");
  EXPECT_THAT(RunPipedb({"convert", (folder / "folder.pcf").string(), (folder / "a.dbs").string()}).err,
              HasSubstr("folder.pcf is a folder, not a regular file"));
  ASSERT_EQ(mkfifo((folder / "fifo.pcf").c_str(), 0600), 0);
  RunResult fifo = RunPipedb({"convert", (folder / "fifo.pcf").string(), (folder / "a.dbs").string()});
  EXPECT_EQ(fifo.status, 1);
  EXPECT_THAT(fifo.err, HasSubstr("fifo.pcf is a FIFO, not a regular file"));
  fs::path large = folder / "large.pcf";
  fs::resize_file((tarvex::testing::WriteFile(large, "UNITS-BORE MM\n"), large), pcf::kMaxFileSize + 1);
  RunResult big = RunPipedb({"convert", large.string(), (folder / "a.dbs").string()});
  EXPECT_EQ(big.status, 1);
  EXPECT_THAT(big.err, HasSubstr("large.pcf is larger than 67108864 bytes"));
  RunResult missing = RunPipedb({"convert", (folder / "none.pcf").string(), (folder / "a.dbs").string()});
  EXPECT_THAT(missing.err, HasSubstr("No such file or directory"));
  EXPECT_FALSE(fs::exists(folder / "a.dbs"));
}

// A PCF that makes more rows than a model holds stops before anything is
// built or written.
TEST(PcfReading, MoreRowsThanAModelHoldsStop) {
  std::string text = kHeader;
  for (int i = 0; i < 10000; ++i)
    text += "PIPE\n    END-POINT " + std::to_string(i * 100) + " 0 0 150\n    END-POINT " + std::to_string(i * 100 + 100) +
            " 0 0 150\n";
  TempFolder folder;
  ConvertedPcf converted = ConvertPcf(folder, text);
  EXPECT_EQ(converted.run.status, 1);
  EXPECT_THAT(converted.run.err, HasSubstr("the PCF makes 10001 rows; a model holds at most 9999"));
  EXPECT_FALSE(fs::exists(converted.model));
}

// The options of a PCF input are usage errors on other inputs, as is a
// PCF on both sides.
TEST(PcfReading, PcfOptionsOnOtherInputsAreUsageErrors) {
  TempFolder folder;
  tarvex::testing::WriteFile(folder / "a.json", "{}");
  RunResult run = RunPipedb({"convert", (folder / "a.json").string(), (folder / "a.dbs").string(), "--schedule", "40"});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.err, HasSubstr("--schedule applies to a PCF input"));
  RunResult both = RunPipedb({"convert", (folder / "a.pcf").string(), (folder / "b.pcf").string()});
  EXPECT_EQ(both.status, 2);
  RunResult material = ConvertPcf(folder, kHeader + "PIPE\n    END-POINT 0 0 0 150\n    END-POINT 1 0 0 150\n",
                                  {"--material", "UNOBTAINIUM"})
                           .run;
  EXPECT_EQ(material.status, 1);
  EXPECT_THAT(material.err, HasSubstr("--material UNOBTAINIUM: the pipe library has no such material; it has CS"));
}

}  // namespace
}  // namespace pipedb::test
