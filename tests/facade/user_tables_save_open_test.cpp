// User spectra and time-history functions through the whole model: made in a
// new model, saved by the facade with their records checked, and read back
// from the model file (and its model database) in a fresh process state.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "facade/piping_model.h"
#include "modeldb/history_functions.h"
#include "modeldb/model_database.h"
#include "objects/no_type.h"
#include "store/header_layout.h"
#include "support/settings_members.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using namespace std::string_literals;
namespace sh = settings_header;

using Rows = std::vector<std::pair<float, float>>;

// The bytes are taken by count, zeros included, so a comparison covers the terminator and blank
// padding that a plain C string would hide. The default 9 is the width of one text field.
std::string Field(const uint8_t* record, int offset, size_t width = 9) {
  return std::string(reinterpret_cast<const char*>(record + offset), width);
}
// Follows the record number stored at the offset. The walk over a function's records relies on the
// last link giving null.
const uint8_t* Linked(const uint8_t* record, int offset) { return GetRecord(ReadWord(record + offset)); }

// The tests change objects through these helpers, save, and look at the raw records through Field,
// Linked and HeaderRecord. After a reopen, objects are looked up again by id instead of through
// the pointers that the Add helpers returned.
class UserTablesSaveOpen : public PipingModelTest {
 protected:
  // Rows go in from row 0 upwards. Rows beyond the list are not set, so an empty list leaves the
  // table as the new object has it.
  CPipeSpectrumUser* AddSpectrum(int id, const char* label, const Rows& rows, int kind = 1) {
    auto* spectrum = Add<CPipeSpectrumUser>(id, label);
    spectrum->SetSpectrumKind(kind);
    for (size_t r = 0; r < rows.size(); ++r) {
      spectrum->SetFirstColumn(static_cast<int>(r), rows[r].first);
      spectrum->SetSecondColumn(static_cast<int>(r), rows[r].second);
    }
    return spectrum;
  }
  CPipeHistoryUser* AddHistory(int id, const char* label, const Rows& points) {
    auto* history = Add<CPipeHistoryUser>(id, label);
    for (size_t p = 0; p < points.size(); ++p) {
      history->SetTime(static_cast<int>(p), points[p].first);
      history->SetValue(static_cast<int>(p), points[p].second);
    }
    return history;
  }
  // Null when the model holds no such id, which some tests expect of a dropped object.
  CPipeSpectrumUser* Spectrum(int id) { return Held<CPipeSpectrumUser>(db, id, PipeSpectrumUser); }
  CPipeHistoryUser* History(int id) { return Held<CPipeHistoryUser>(db, id, PipeHistoryUser); }
  // A model opened with its records alone.
  void ReopenWithoutDatabase() {
    // Has to come before the reopen: with the database still there, the points of the functions
    // would come back at full precision and hide what the record texts lose.
    fs::remove(folder_ / "model.tdb");
    Reopen();
  }
  // The header word holds the number of the first record of a list, here the first spectrum or the
  // first function.
  static const uint8_t* HeaderRecord(int word) { return GetRecord(HeaderWord(word)); }
};

// --- Round trips, one table per class ---

struct SpectrumCase {
  std::string name;
  Rows rows;
  int kind;
  const char* label;
  // Field k of a chain record starts at 4 + 9 * k and holds row k, so 22 is row 2 and 67 is row 7,
  // the last of the eight in a record.
  std::vector<std::pair<int, std::string>> firstChain;  // (offset in the first record, bytes)
  // Allowed relative difference after reading back. 0 asks for equal values; 1e-6 is for numbers
  // that the text shortens, such as 3.14159265 written as "3.141593".
  double relative = 0.0;
};

TEST_F(UserTablesSaveOpen, SpectrumRoundTrips) {
  // Ten rows need two records per column, since a record takes eight. With no rows set, row 0 is
  // still written as "0" and row 1 stays blank, so the table is never without a row.
  const std::vector<SpectrumCase> cases = {
      {"three rows", {{0.1f, 1}, {0.5f, 2.5f}, {1, 3}}, 2, "SPEC1",
       {{4, "0.1\0"s}, {22, "1\0"s}, {31, std::string(9, '\0')}}},
      {"every value 0 keeps one row", {}, -3, "ZERO", {{4, "0\0"s}, {13, std::string(9, '\0')}}},
      {"ten rows run into a second record", Rows(10, {2, 4}), 1, "TEN", {{67, "2\0"s}}},
      {"values beyond the field's precision", {{3.14159265f, 2.7182818f}, {1e-9f, 12345.678f}}, 1, "PI",
       {{4, "3.141593\0"s}, {13, "1e-009\0"s}}, 1e-6},
  };
  for (const SpectrumCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is set up once per test, not once per case, so the store and the model are
    // renewed here to keep one case from seeing the records of the last.
    ResetState();
    db = CTarvexPipeDb();
    ASSERT_TRUE(db.NewFile());
    // A copy, not a pointer: it keeps the values as they were before the save, to compare with the
    // object read back.
    const CPipeSpectrumUser written = *AddSpectrum(1, c.label, c.rows, c.kind);
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    const uint8_t* record = HeaderRecord(sh::kUserSpectra);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record[0], '?');
    EXPECT_EQ(Field(record, 2), std::string(c.label) + std::string(9 - std::strlen(c.label), '\0'));
    // The kind is one signed byte. Without the cast the -3 of the "ZERO" case would compare as
    // 253.
    EXPECT_EQ(static_cast<int8_t>(record[11]), c.kind);
    // The link to the next spectrum, 0 because there is only one. The heads of the two columns
    // follow at 14 and 16.
    EXPECT_EQ(ReadWord(record + 12), 0);
    const uint8_t* first = Linked(record, 14);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first[0], '*');
    for (const auto& [offset, bytes] : c.firstChain) EXPECT_EQ(Field(first, offset, bytes.size()), bytes) << offset;
    Reopen();
    ASSERT_NE(Spectrum(1), nullptr);
    EXPECT_STREQ(Spectrum(1)->GetLabel(), c.label);
    ExpectSameMembers(MembersOf(written), MembersOf(*Spectrum(1)), c.relative);
  }
}

struct HistoryCase {
  std::string name;
  Rows points;
  // Point k of a record has its time at 15 + 18 * k and its value at 24 + 18 * k, so 33 is the
  // time of point 1 and 60 the value of point 2.
  std::vector<std::pair<int, std::string>> firstRecord;  // (offset, bytes) of points 0-2
  int records;                                           // of the function
  // False removes the model database before the reopen, so that only the record texts can supply
  // the points.
  bool withDatabase = true;
  double relative = 0.0;
};

TEST_F(UserTablesSaveOpen, HistoryFunctionRoundTrips) {
  // A record takes three points: five points need 2 records and a hundred need 34. In the full
  // precision case the text for 1.000000119 is just "1", so getting the exact value back proves
  // that it came from the database. In the last case points 3 to 5 fill the whole middle record
  // with zero times, and the 7 after them must still be read as point 6.
  const std::vector<HistoryCase> cases = {
      {"five points", {{0, 1}, {0.1f, 2}, {0.2f, 3}, {0.3f, 4}, {0.4f, 5}},
       {{6, "RAMP\0\0\0\0\0"s}, {15, "0\0"s}, {24, "1\0"s}, {33, "0.1\0"s}, {60, "3\0"s}}, 2},
      {"a hundred points", Rows(100, {1, -1}), {{51, "1\0"s}}, 34},
      {"full precision from the model database", {{0.123456791f, 1.000000119f}, {1.5f, 2}},
       {{15, ".1234568\0"s}, {24, "1\0"s}}, 1},
      {"records alone keep 8 characters", {{0.123456791f, 1.000000119f}, {1.5f, 2}},
       {{15, ".1234568\0"s}}, 1, false, 1e-6},
      {"a group of zero times inside the function keeps the later points in place",
       {{1, 1}, {2, 2}, {3, 3}, {0, 0}, {0, 5}, {0, 0}, {7, 7}}, {{15, "1\0"s}}, 3, false},
  };
  for (const HistoryCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    db = CTarvexPipeDb();
    ASSERT_TRUE(db.NewFile());
    const CPipeHistoryUser written = *AddHistory(1, "RAMP", c.points);
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    const uint8_t* record = HeaderRecord(sh::kHistoryFunctions);
    ASSERT_NE(record, nullptr);
    // Two links are kept apart: the one at 4 leads to the next function, the one at 2 to the next
    // record of the same function.
    EXPECT_EQ(ReadWord(record + 4), 0);  // the only function
    for (const auto& [offset, bytes] : c.firstRecord) EXPECT_EQ(Field(record, offset, bytes.size()), bytes) << offset;
    int records = 0;
    // The bound turns a chain that links back to itself into a count of 101 and a failed check
    // instead of an endless loop. The longest expected chain is 34.
    for (const uint8_t* r = record; r && records <= 100; r = Linked(r, 2)) {
      EXPECT_EQ(r[0], '>');
      EXPECT_EQ(Field(r, 6), "RAMP\0\0\0\0\0"s);
      ++records;
    }
    EXPECT_EQ(records, c.records);
    if (c.withDatabase)
      Reopen();
    else
      ReopenWithoutDatabase();
    ASSERT_NE(History(1), nullptr);
    EXPECT_STREQ(History(1)->GetLabel(), "RAMP");
    ExpectSameMembers(MembersOf(written), MembersOf(*History(1)), c.relative);
  }
}

// --- What a save keeps and drops ---

TEST_F(UserTablesSaveOpen, RowsAfterTheFirstZeroAreNotKept) {
  Rows rows(20, {1, 2});
  // One zero in either column ends the table. Row 9 still has 1 in its first column and rows 10 to
  // 19 are full, yet only rows 0 to 8 survive.
  rows[9].second = 0;  // the tenth row
  AddSpectrum(1, "S", rows);
  SaveAndReopen();
  ASSERT_NE(Spectrum(1), nullptr);
  EXPECT_EQ(Spectrum(1)->GetRowCount(), 9u);
  for (int row = 9; row < 20; ++row) EXPECT_EQ(Spectrum(1)->GetFirstColumn(row), 0.0f) << row;
  // The second column starts at the link at 16, and its second record holds rows 8 to 15, so row 9
  // is field 1. It is blank, not "0".
  const uint8_t* second = Linked(Linked(HeaderRecord(sh::kUserSpectra), 16), 2);
  EXPECT_EQ(Field(second, 4 + 9), std::string(9, '\0'));  // row 9
}

TEST_F(UserTablesSaveOpen, AShorterSpectrumLeavesTheLaterRecordsBlank) {
  AddSpectrum(1, "S", Rows(30, {1, 2}));
  SaveAndReopen();
  // Only the first column is cleared. The second still holds 2 in rows 10 to 29, so reading 0
  // there afterwards shows that rows are dropped as pairs.
  for (int row = 10; row < 30; ++row) Spectrum(1)->SetFirstColumn(row, 0.0f);
  SaveAndReopen();
  EXPECT_EQ(Spectrum(1)->GetRowCount(), 10u);
  EXPECT_EQ(Spectrum(1)->GetSecondColumn(10), 0.0f);
}

// An id is therefore no lasting name for a function: one round swaps 1 and 2, the next swaps them
// back. The times are checked to show that the points move with their labels.
TEST_F(UserTablesSaveOpen, TimeHistoryIdsAreReversedByEachSaveAndReopen) {
  AddHistory(1, "A", {{1, 1}});
  AddHistory(2, "B", {{2, 2}});
  SaveAndReopen();
  EXPECT_STREQ(History(1)->GetLabel(), "B");
  EXPECT_STREQ(History(2)->GetLabel(), "A");
  SaveAndReopen();
  EXPECT_STREQ(History(1)->GetLabel(), "A");
  EXPECT_EQ(History(1)->GetTime(0), 1.0f);
  EXPECT_STREQ(History(2)->GetLabel(), "B");
  EXPECT_EQ(History(2)->GetTime(0), 2.0f);
}

TEST_F(UserTablesSaveOpen, AFunctionWhoseTimesAreAllZeroIsDroppedAndTheNextKept) {
  // The values 5 and 6 do not save the function; only its times count. The next function then
  // takes id 1.
  AddHistory(1, "ZERO", {{0, 5}, {0, 6}});
  AddHistory(2, "KEPT", {{1, 1}});
  SaveAndReopen();
  ASSERT_NE(History(1), nullptr);
  EXPECT_STREQ(History(1)->GetLabel(), "KEPT");
  EXPECT_EQ(History(2), nullptr);
}

TEST_F(UserTablesSaveOpen, AMissingIdEndsTheWriting) {
  AddSpectrum(1, "S1", {{1, 1}});
  // Id 2 is left out on purpose: the writing goes up from 1 and stops at the gap, so the objects
  // with id 3 are lost.
  AddSpectrum(3, "S3", {{3, 3}});
  AddHistory(1, "H1", {{1, 1}});
  AddHistory(3, "H3", {{3, 3}});
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeSpectrumUser), 1);
  EXPECT_EQ(Objects().GetCountByType(PipeHistoryUser), 1);
  EXPECT_STREQ(Spectrum(1)->GetLabel(), "S1");
  EXPECT_STREQ(History(1)->GetLabel(), "H1");
}

TEST_F(UserTablesSaveOpen, RemovedSpectraDoNotComeBack) {
  AddSpectrum(1, "S1", {{1, 1}});
  AddSpectrum(2, "S2", {{2, 2}});
  SaveAndReopen();
  ASSERT_TRUE(Objects().RemoveObject(PipeSpectrumUser, 2));
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeSpectrumUser), 1);
  ASSERT_TRUE(Objects().RemoveObject(PipeSpectrumUser, 1));
  SaveAndReopen();
  EXPECT_EQ(Objects().GetCountByType(PipeSpectrumUser), 0);
  // With the last spectrum gone the header must not go on naming its old record.
  EXPECT_EQ(HeaderWord(sh::kUserSpectra), 0);
}

TEST_F(UserTablesSaveOpen, LabelsAreCutToEightCharactersAndShareOneKeyedEntry) {
  // The labels differ only in the ninth character, which is cut off. The values have more digits
  // than a record text keeps, so the exact match below can only come from the shared entry.
  AddHistory(1, "FUNCTION1", {{1, 0.123456791f}});
  AddHistory(2, "FUNCTION2", {{2, 0.987654321f}});
  AddSpectrum(1, "SPECTRUM1", {{1, 1}});
  SaveAndReopen();
  EXPECT_STREQ(Spectrum(1)->GetLabel(), "SPECTRUM");
  // Both functions are named "FUNCTION": the keyed entry holds the last
  // written, and both read it.
  for (int id : {1, 2}) {
    ASSERT_NE(History(id), nullptr);
    EXPECT_STREQ(History(id)->GetLabel(), "FUNCTION");
    EXPECT_EQ(History(id)->GetValue(0), 0.987654321f) << id;
  }
}

TEST_F(UserTablesSaveOpen, AStaleKeyedEntryIsSkippedAndAShorterWriteReadsItsOwnCount) {
  AddHistory(1, "OLD", {{9, 9}, {9, 9}});
  Rows sixty(60, {1, 1});
  AddHistory(2, "A", sixty);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  ASSERT_TRUE(Objects().RemoveObject(PipeHistoryUser, 1));
  ASSERT_TRUE(Objects().RemoveObject(PipeHistoryUser, 2));
  // The same label as the sixty points already in the database. If the old count were used, point
  // 40 would read 1 instead of 0.
  AddHistory(1, "A", Rows(40, {2, 0.3f}));
  SaveAndReopen();
  ASSERT_EQ(Objects().GetCountByType(PipeHistoryUser), 1);
  EXPECT_EQ(History(1)->GetTime(39), 2.0f);
  EXPECT_EQ(History(1)->GetValue(39), 0.3f);
  EXPECT_EQ(History(1)->GetTime(40), 0.0f);
  // Nothing is removed from the model database.
  ASSERT_TRUE(OpenModelDatabase());
  EXPECT_TRUE(FindHistoryFunction("OLD").has_value());
  EXPECT_EQ(FindHistoryFunction("A")->count, 40);
  CloseModelDatabase();
}

TEST_F(UserTablesSaveOpen, WithoutAFilePathUpdateLoadObjectsWritesTheRecordsAlone) {
  AddHistory(1, "H", {{0.123456791f, 1}});
  // Nothing has been saved in this test, so the update reaches the records in the store but
  // creates no database file.
  db.UpdateLoadObjects(PipeHistoryUser);
  const uint8_t* record = HeaderRecord(sh::kHistoryFunctions);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(Field(record, 15), ".1234568\0"s);
  EXPECT_FALSE(fs::exists(folder_ / "model.tdb"));
}

TEST_F(UserTablesSaveOpen, SavingThreeTimesKeepsTheRecordsAndTheLastPointsInTheDatabase) {
  AddSpectrum(1, "S1", Rows(12, {1, 2}));
  AddSpectrum(2, "S2", {{3, 4}});
  AddHistory(1, "H1", Rows(7, {1, 2}));
  AddHistory(2, "H2", Rows(50, {3, 4}));
  ASSERT_NE(Objects().CreateNewObject(PipeWind, kWindId, kNoType), nullptr);
  std::vector<int> inUse;
  for (int save = 0; save < 3; ++save) {
    // Changes the last point of the longer function without changing any count, so the third save
    // needs no more records but must still renew the database entry.
    if (save == 2) History(2)->SetValue(49, 0.123456791f);
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    inUse.push_back(RecordsInUse());
  }
  // The first save sets the measure. A later save that took new records without reusing or freeing
  // the old ones would raise the count.
  EXPECT_EQ(inUse[1], inUse[0]);
  EXPECT_EQ(inUse[2], inUse[0]);
  ASSERT_TRUE(OpenModelDatabase());
  const auto h1 = FindHistoryFunction("H1");
  const auto h2 = FindHistoryFunction("H2");
  CloseModelDatabase();
  ASSERT_TRUE(h1 && h2);
  EXPECT_EQ(h1->count, 7);
  EXPECT_EQ(h2->count, 50);
  EXPECT_EQ(static_cast<float>(h2->values[49]), 0.123456791f);
  Reopen();
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  // The count must also hold for a model read from its file, whose records the save has to find
  // again through the links.
  EXPECT_EQ(RecordsInUse(), inUse[0]);
}

}  // namespace
}  // namespace tarvex::test
