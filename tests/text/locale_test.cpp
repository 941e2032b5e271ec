// Number texts must not follow the process locale: a host that switches to a
// country that writes decimal commas still writes and reads "1.33". The test
// builds such a locale of its own, so that it runs on any machine.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tarvexpipedb/text_helpers.h"
#include "text/left_justified.h"
#include "text/length_parsers.h"
#include "text/number_parsers.h"

namespace {
namespace fs = std::filesystem;

class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tarvex-locale-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::string command = "localedef -i de_DE -f UTF-8 '" + (folder_ / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "localedef could not build de_DE.UTF-8";
    setenv("LOCPATH", folder_.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    // The locale really writes decimal commas, or the test would prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }

  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
};

TEST_F(CommaLocale, WritesDecimalPoints) {
  char buffer[16];
  FloatToString(1.33f, buffer, 9);
  EXPECT_STREQ(buffer, "1.33");
  FloatToString(-1.5e-7f, buffer, 9);
  EXPECT_STREQ(buffer, "-1.5e-7");
  tarvex::FormatLeftJustified(buffer, sizeof buffer, 3.14159f, 9, 3);
  EXPECT_STREQ(buffer, "3.142    ");
}

TEST_F(CommaLocale, ReadsDecimalPoints) {
  EXPECT_FLOAT_EQ(StringToFloat("1.33"), 1.33f);
  EXPECT_FLOAT_EQ(StringToFloat(" 2.5e1xyz"), 25.0f);
  // A comma ends the number, as it does in the "C" locale.
  EXPECT_FLOAT_EQ(StringToFloat("1,33"), 1.0f);
  int32_t error = -1;
  EXPECT_DOUBLE_EQ(tarvex::ParseReal("1.33", error), 1.33);
  EXPECT_EQ(error, 0);
  EXPECT_DOUBLE_EQ(tarvex::ParseFeetInches("5.5'", error), 5.5);
}

}  // namespace
