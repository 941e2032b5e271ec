// Sections by name from the pipe library: the shipped library's ASME
// B36.10M sizes in each unit system, the ways a size may be named, and the
// refusals that say what the library holds instead.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lib/pipe_size.h"
#include "support/library_bytes.h"
#include "support/temp_folder.h"

namespace pipedb::test {
namespace {

using ::testing::HasSubstr;
using namespace TarvexPipeDb;

std::shared_ptr<const tarvex::PipeLibrary> ShippedLibrary() {
  auto library = tarvex::PipeLibrary::Read(
      tarvex::PipeLibrary::OpenFileSource((tarvex::testing::BuildBin() / "pipe-library.lib").string()));
  EXPECT_NE(library, nullptr);
  return library;
}

struct SectionCase {
  const char* size;
  const char* schedule;
  TarvexPipeUnits system;
  const char* librarySize;
  const char* librarySchedule;
  double nominal, outside, wall;  // in the system's section unit
};

TEST(PipeSection, TakesTheLibrarysValuesInTheSectionUnitOfEachSystem) {
  const SectionCase cases[] = {
      {"6", "40", English, "6", "40", 6, 6.625, 0.280},
      {"6", "std", Metric, "6", "STD", 15.24, 16.8275, 0.7112},
      {"6", "XXS", SI, "6", "XXS", 152.4, 168.275, 21.9456},
      // One size by its name, its nominal inches and its DN.
      {"1-1/4", "40", English, "1-1/4", "40", 1.25, 1.660, 0.140},
      {"1.25", "XS", English, "1-1/4", "XS", 1.25, 1.660, 0.191},
      {"DN 32", "40", SI, "1-1/4", "40", 31.75, 42.164, 3.556},
      {"dn32", "40", SI, "1-1/4", "40", 31.75, 42.164, 3.556},
      {"1/8", "10", English, "1/8", "10", 0.125, 0.405, 0.049},
  };
  auto library = ShippedLibrary();
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.schedule + " in system " + std::to_string(c.system));
    PipeSectionLookup found = FindPipeSection(*library, c.size, c.schedule, c.system);
    ASSERT_TRUE(found.section) << found.missing;
    EXPECT_EQ(found.section->size, c.librarySize);
    EXPECT_EQ(found.section->schedule, c.librarySchedule);
    ASSERT_TRUE(found.section->nominalSize);
    // The factors are 32-bit floats (2.54f, 25.4f).
    EXPECT_NEAR(*found.section->nominalSize, c.nominal, 1e-5 * c.nominal);
    EXPECT_NEAR(found.section->outsideDiameter, c.outside, 1e-6 * c.outside);
    EXPECT_NEAR(found.section->wall, c.wall, 1e-6 * c.wall);
  }
}

TEST(PipeSection, RefusesWhatTheLibraryLacksNamingWhatItHas) {
  auto library = ShippedLibrary();
  PipeSectionLookup size = FindPipeSection(*library, "7", "40", English);
  EXPECT_FALSE(size.section);
  EXPECT_THAT(size.missing, HasSubstr("the pipe library has no size \"7\"; its sizes are 1/8, 1/4, 3/8, 1/2"));
  EXPECT_THAT(size.missing, HasSubstr(", 4, 5, 6, 8,"));
  EXPECT_THAT(size.missing, HasSubstr(", 48"));

  PipeSectionLookup schedule = FindPipeSection(*library, "6", "60", English);
  EXPECT_FALSE(schedule.section);
  EXPECT_EQ(schedule.missing,
            "the pipe library has no schedule \"60\" for size 6; it has 10, STD, 40, XS, 80, 120, 160, XXS");

  EXPECT_FALSE(FindPipeSection(*library, "DN 33", "40", English).section);
  EXPECT_FALSE(FindPipeSection(*library, "6", "40", static_cast<TarvexPipeUnits>(7)).section);
}

TEST(PipeSection, RefusesALibraryEntryWhoseValuesAreNoNumbers) {
  namespace ps = tarvex::pipe_size_record;
  tarvex::testing::LibraryBytes bytes;
  bytes.Add(tarvex::kPipeSizeRecord, "2")
      .Text(ps::kDescription, "2.375")
      .Text(ps::kScheduleNames, "40")
      .Text(ps::kScheduleNames + ps::kScheduleNameWidth, "80");  // no value for 80
  bytes.Add(tarvex::kPipeSizeRecord, "3").Text(ps::kDescription, "three").Text(ps::kScheduleNames, "40");
  std::vector<uint8_t> file = bytes.Bytes();
  auto library = tarvex::PipeLibrary::Read(tarvex::PipeLibrary::MemorySource(file));
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(FindPipeSection(*library, "2", "80", English).missing,
            "the pipe library gives schedule 80 of size 2 no wall thickness");
  EXPECT_THAT(FindPipeSection(*library, "3", "40", English).missing,
              HasSubstr("gives size 3 no outside diameter (its description \"three\" is no number)"));
}

TEST(PipeSection, ReadsTheNominalInchesOfSizeNames) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"1-1/4", 1.25}, {"3/8", 0.375}, {"12", 12.0}, {"2-1/2 ", 2.5}, {"DN 15", std::nullopt},
      {"1/0", std::nullopt}, {"-1/2", std::nullopt}, {"1e2", std::nullopt}, {"", std::nullopt}};
  for (const auto& [name, inches] : cases) EXPECT_EQ(NominalInchesOfName(name), inches) << name;
}

}  // namespace
}  // namespace pipedb::test
