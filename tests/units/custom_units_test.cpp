#include "units/custom_units.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/dynamic_library.h"
#include "store/model_state.h"
#include "support/temp_folder.h"
#include "units/unit_tables.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;
using testing::ScopedEnvironment;
using testing::TempFolder;

UNITS& CustomTable() { return *CPipeGlobalUnits::GetSingleton().GetGlobalUnits(Custom); }

// A units file in which entry i reads "m<i>" with the factor 10 + i.
std::string UnitsFile() {
  std::string text = "# custom units\n";
  for (int i = 0; i < TARVEX_UNIT_ENTRIES; ++i)
    text += std::to_string(i) + " \"m" + std::to_string(i) + "\" " + std::to_string(10 + i) + "\n";
  return text;
}

class CustomUnits : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    testing::WriteFile(dir / "PIPE.units", UnitsFile());
    model = (dir / "PIPE").string();
  }
  void TearDown() override { ResetState(); }
  void ExpectEnglishStart() {
    EXPECT_STREQ(CustomTable().entries[0].label, "feet        ");
    EXPECT_EQ(CustomTable().entries[0].factor, 1.0f / 12);
    EXPECT_STREQ(CustomTable().entries[24].label, "cu.inch     ");
  }
  TempFolder dir;
  std::string model;
};

TEST_F(CustomUnits, TheConfigurationLibraryFillsTheCustomSystem) {
  ScopedEnvironment unset(kConfigLibrarySetting, std::nullopt);
  ASSERT_TRUE(LoadCustomUnits(model));
  EXPECT_STREQ(CustomTable().entries[0].label, "m0");
  EXPECT_EQ(CustomTable().entries[24].factor, 34.0f);

  SelectUnitTables(Custom, English);
  CPipeUnits units;
  units.SetInputUnits(Custom);
  units.SetOutputUnits(English);
  EXPECT_EQ(units.GetUnitConvFactor(UnitForce, true), 14.0f);
  EXPECT_EQ(units.GetUnitConvFactor(UnitForce, false), 1.0f);
}

TEST_F(CustomUnits, TheLibraryStaysLoaded) {
  std::string file = (testing::BuildBin() / "libsorbenc.so").string();
  ScopedEnvironment set(kConfigLibrarySetting, file);
  ASSERT_TRUE(LoadCustomUnits(model));
  void* stillLoaded = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(stillLoaded, nullptr);
  if (stillLoaded != nullptr) dlclose(stillLoaded);
}

TEST_F(CustomUnits, TheSettingNamesTheLibraryFile) {
  ScopedEnvironment set(kConfigLibrarySetting, (testing::BuildBin() / "libsorbenc.so").string());
  ASSERT_TRUE(LoadCustomUnits(model));
  EXPECT_STREQ(CustomTable().entries[3].label, "m3");
}

TEST_F(CustomUnits, WithoutTheLibraryTheSystemKeepsWhatItHolds) {
  ScopedEnvironment absent(kConfigLibrarySetting, (dir / "libsorbenc.so").string());
  EXPECT_FALSE(LoadCustomUnits(model));
  ExpectEnglishStart();
}

TEST_F(CustomUnits, ALibraryWithoutTheFunctionChangesNothing) {
  ScopedEnvironment other(kConfigLibrarySetting, (testing::BuildBin() / "libquandel.so").string());
  EXPECT_FALSE(LoadCustomUnits(model));
  ExpectEnglishStart();
}

TEST_F(CustomUnits, AModelWithoutCustomUnitsKeepsTheLastOnes) {
  ScopedEnvironment unset(kConfigLibrarySetting, std::nullopt);
  ASSERT_TRUE(LoadCustomUnits(model));
  EXPECT_FALSE(LoadCustomUnits((dir / "OTHER").string()));
  EXPECT_STREQ(CustomTable().entries[0].label, "m0");
}

}  // namespace
}  // namespace tarvex
