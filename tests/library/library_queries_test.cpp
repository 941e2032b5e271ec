// The four library queries through the facade, over a small library written
// byte by byte: every answer as a caller sees it in its buffer and length.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "library/library_fixture.h"

namespace tarvex::testing {
namespace {

using namespace TarvexPipeDb;

struct CountCase {
  const char* what;
  TarvexPipeLibTypes type;
  const char* name;
  int32_t expected;
};

class LibraryCountTest : public LibraryTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(LibraryCountTest, Counts) {
  const CountCase& c = GetParam();
  EXPECT_EQ(db_.LibGetTypeCount(c.type, c.name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Library, LibraryCountTest,
    ::testing::Values(
        CountCase{"pipe sizes of both kinds, the unnamed one left out", PipeLibSizes, nullptr, 4},
        CountCase{"materials, the unreadable one included", PipeLibMaterials, nullptr, 4},
        CountCase{"class tables", PipeLibClassTables, nullptr, 1},
        CountCase{"class tables of the second family", PipeLibClassTables2, nullptr, 1},
        CountCase{"stress tables of both kinds", PipeLibStressTables, nullptr, 2},
        CountCase{"spectra", PipeLibSpectra, nullptr, 1},
        CountCase{"non-blank schedules of a size", PipeLibSchedules, "4", 4},
        CountCase{"schedules of a plain pipe size", PipeLibSchedules, "2", 1},
        CountCase{"classes of a table", PipeLibClasses, "150", 2},
        CountCase{"classes of a table, as type 4", PipeLibClassTables, "150", 2},
        CountCase{"classes of a second-family table", PipeLibClassTables2, "t2", 1},
        CountCase{"rows of a spectrum", PipeLibSpectra, "SP1", 3},
        CountCase{"rows of a profile", PipeLibProfiles, "PR", 1},
        CountCase{"a named pipe size has no count", PipeLibSizes, "4", 0},
        CountCase{"a named material has no count", PipeLibMaterials, "CS", 0},
        CountCase{"a named stress table has no count", PipeLibStressTables, "ST9", 0},
        CountCase{"a missing entry", PipeLibSchedules, "5", 0},
        CountCase{"a type outside 1 .. 10", static_cast<TarvexPipeLibTypes>(11), nullptr, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// One call of a query on a buffer and length, with what they hold afterwards.
struct ValueCase {
  const char* what;
  std::function<void(CTarvexPipeDb&, char*, int32_t*)> query;
  const char* bufferIn;
  int32_t lengthIn;
  const char* bufferOut;
  int32_t lengthOut;
};

class LibraryValueTest : public LibraryTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(LibraryValueTest, FillsTheBuffer) {
  const ValueCase& c = GetParam();
  char buffer[128];
  std::memset(buffer, '#', sizeof buffer);
  std::strcpy(buffer, c.bufferIn);
  int32_t length = c.lengthIn;
  c.query(db_, buffer, &length);
  EXPECT_STREQ(buffer, c.bufferOut);
  EXPECT_EQ(length, c.lengthOut);
  // Nothing beyond the answer's terminator was touched.
  size_t used = std::max(std::strlen(c.bufferIn), std::strlen(c.bufferOut)) + 1;
  for (size_t i = used; i < sizeof buffer; ++i) ASSERT_EQ(buffer[i], '#') << "byte " << i;
}

auto Value(TarvexPipeLibTypes type, const char* name, int32_t index) {
  return [=](CTarvexPipeDb& db, char* buffer, int32_t* length) { db.LibGetStringValue(type, name, index, buffer, length); };
}
auto SubValue(TarvexPipeLibTypes type, const char* name, const char* subName, int32_t column) {
  return [=](CTarvexPipeDb& db, char* buffer, int32_t* length) {
    db.LibGetStringSubValue(type, name, subName, column, buffer, length);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Listing, LibraryValueTest,
    ::testing::Values(
        ValueCase{"the first named pipe size in file order", Value(PipeLibSizes, nullptr, 0), "", -1, "2", 1},
        ValueCase{"the unnamed entry is skipped", Value(PipeLibSizes, nullptr, 1), "", -1, "1/2", 3},
        ValueCase{"the extended kind is listed among them", Value(PipeLibSizes, nullptr, 2), "", -1, "4", 1},
        ValueCase{"index 99 leaves buffer and length", Value(PipeLibSizes, nullptr, 99), "keep", 7, "keep", 7},
        ValueCase{"a negative index leaves them", Value(PipeLibSizes, nullptr, -1), "keep", 7, "keep", 7},
        ValueCase{"a name without a sub-key lists", Value(PipeLibSizes, "4", 3), "nosuch", 0, "6", 1},
        ValueCase{"materials", Value(PipeLibMaterials, nullptr, 1), "", 0, "ORT", 3},
        ValueCase{"stress tables of the creep kind", Value(PipeLibStressTables, nullptr, 1), "", 0, "ST11", 4},
        ValueCase{"schedules need a name", Value(PipeLibSchedules, nullptr, 0), "keep", 7, "keep", 7}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    SubKeys, LibraryValueTest,
    ::testing::Values(
        ValueCase{"dn of an extended pipe size", Value(PipeLibSizes, "4", 0), "dn", 0, "DN 100", 6},
        ValueCase{"dn of a plain pipe size is empty", Value(PipeLibSizes, "2", 0), "dn", 9, "", 0},
        // A sub-key the entry has no field for gives no value, not the key back.
        ValueCase{"od is not answered", Value(PipeLibSizes, "4", 0), "od", 9, "", 0},
        ValueCase{"wt is not answered", Value(PipeLibSizes, "4", 0), "wt", 9, "", 0},
        ValueCase{"sub-keys are case-sensitive", Value(PipeLibSizes, "4", 0), "DN", 9, "2", 1},
        ValueCase{"a schedule name by the schedule sub-key", Value(PipeLibSizes, "4", 1), "schedule", 0, "STD", 3},
        ValueCase{"the third schedule, blanks skipped, space kept", Value(PipeLibSchedules, "4", 2), "", 0, "40 ", 3},
        ValueCase{"a schedule index beyond the table", Value(PipeLibSchedules, "4", 4), "keep", 7, "keep", 7},
        ValueCase{"a material's description", Value(PipeLibMaterials, "cs", 0), "", 0, "Carbon steel", 12},
        ValueCase{"a stress table's description", Value(PipeLibStressTables, "ST11", 0), "", 0, "Creep table", 11},
        ValueCase{"a class name", Value(PipeLibClasses, "150", 1), "", 9, "Bb  ", 4},
        ValueCase{"a class column, cut to the buffer", Value(PipeLibClassTables, "150", 1), "w", 4, "123", 3},
        ValueCase{"a class column of the second family", Value(PipeLibClassTables2, "T2", 0), "class", 9, "X", 1},
        ValueCase{"a class index beyond the table", Value(PipeLibClasses, "150", 9), "keep", 9, "keep", 9},
        ValueCase{"a spectrum's type number", Value(PipeLibSpectra, "SP1", 0), "type", 0, "3", 1},
        ValueCase{"a spectrum row", Value(PipeLibSpectra, "SP1", 2), "p", 0, "30.5", 4},
        ValueCase{"a spectrum row beyond the table", Value(PipeLibSpectra, "SP1", 20), "h", 5, "", 0},
        ValueCase{"a profile's description", Value(PipeLibProfiles, "PR", 0), "desc", 0, "Wind profile", 12},
        ValueCase{"bspeed is not answered", Value(PipeLibProfiles, "PR", 0), "bspeed", 0, "", 0},
        ValueCase{"a described entry", Value(PipeLibDescriptions, "D1", 0), "desc", 0, "Described entry", 15},
        ValueCase{"a missing entry gives no value either", Value(PipeLibSizes, "5", 0), "dn", 9, "", 0},
        ValueCase{"a record beyond the file gives no value", Value(PipeLibMaterials, "CUT", 0), "keep", 7, "keep",
                  7}),
    [](const auto& info) { return std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    Fields, LibraryValueTest,
    ::testing::Values(
        ValueCase{"a pipe size's description", SubValue(PipeLibSizes, "4", "", 1), "", 20, "4.500", 5},
        ValueCase{"a schedule's value", SubValue(PipeLibSizes, "4", "40", 2), "", 20, "0.237", 5},
        ValueCase{"schedule names are case-sensitive", SubValue(PipeLibSizes, "4", "std", 2), "keep", 20, "keep",
                  20},
        ValueCase{"the nominal size, cut to the buffer", SubValue(PipeLibSizes, "4", "", 3), "", 4, "DN ", 3},
        ValueCase{"density", SubValue(PipeLibMaterials, "CS", "Density", 0), "", 20, "0.283", 5},
        ValueCase{"names ignore case and trailing spaces", SubValue(PipeLibMaterials, "cs  ", "poisson", 0), "", 20,
                  "0.3", 3},
        ValueCase{"orthotropic in lower case, isotropic byte", SubValue(PipeLibMaterials, "CS", "orthotropic", 0),
                  "", 20, "0", 1},
        ValueCase{"orthotropic byte", SubValue(PipeLibMaterials, "ORT", "Orthotropic", 0), "", 20, "1", 1},
        ValueCase{"any other isotropy byte", SubValue(PipeLibMaterials, "ODD", "Orthotropic", 0), "x", 20, "", 0},
        ValueCase{"any other sub-name", SubValue(PipeLibMaterials, "CS", "Colour", 0), "x", 20, "", 0},
        ValueCase{"a class by name, trailing spaces cut", SubValue(PipeLibClasses, "150", "bb", 3), "", 20, "2.5", 3},
        ValueCase{"the class's i column", SubValue(PipeLibClassTables, "150", "BB", 4), "", 20, "3.5", 3},
        ValueCase{"a class that is not there", SubValue(PipeLibClasses, "150", "C", 1), "keep", 20, "keep", 0},
        ValueCase{"proof is empty for the plain kind", SubValue(PipeLibStressTables, "ST9", "Proof", 0), "x", 20, "",
                  0},
        ValueCase{"proof of the creep kind", SubValue(PipeLibStressTables, "ST11", "PROOF", 0), "", 20, "15000", 5},
        ValueCase{"creep of row 1", SubValue(PipeLibStressTables, "ST11", "Creep", 1), "", 20, "9000", 4},
        ValueCase{"stress of a plain table", SubValue(PipeLibStressTables, "ST9", "Stress", 0), "", 20, "20000", 5},
        ValueCase{"another sub-name leaves the buffer", SubValue(PipeLibStressTables, "ST9", "Yield", 0), "keep", 20,
                  "keep", 4},
        ValueCase{"row 20 is beyond the table", SubValue(PipeLibStressTables, "ST9", "Stress", 20), "keep", 20,
                  "keep", 20},
        ValueCase{"spectra have no fields here", SubValue(PipeLibSpectra, "SP1", "h", 0), "keep", 20, "keep", 20},
        ValueCase{"a null name gives no value", SubValue(PipeLibMaterials, nullptr, "Density", 0), "keep", 20, "keep",
                  20}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(LibraryTest, CountOfANamedStressTableWritesNothing) {
  // No buffer or length is passed: the query must not need one.
  EXPECT_EQ(db_.LibGetTypeCount(PipeLibStressTables, "ST11"), 0);
  db_.LibGetStringValue(PipeLibSizes, "4", 0, nullptr, nullptr);
  db_.LibGetStringValue(PipeLibSizes, nullptr, 0, nullptr, nullptr);
  char buffer[8] = "od";
  db_.LibGetStringValue(PipeLibSizes, "4", 0, buffer, nullptr);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
}  // namespace tarvex::testing
