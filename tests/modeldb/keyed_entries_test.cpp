// The numbered entries of the model database: their key texts, and the
// search by name, which must answer exactly as reading the names 1, 2, ...
// in turn does, whatever was written or removed in between.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "modeldb/keyed_fixture.h"
#include "modeldb/model_keys.h"
#include "modeldb/numbered_entries.h"

namespace {
using namespace tarvex;
using modeldb_test::KeyedData;

TEST(ModelKeys, TextsOfEveryKeyForm) {
  const struct {
    std::string key;
    const char* text;
  } kKeys[] = {
      {EntryNameKey(NumberedFamily::kWorksheet, 1), "Tubrix.Worksheet.Ptl(1).Name"},
      {WorksheetTemperatureKey(12, 6), "Tubrix.Worksheet.Ptl(12).Load(6).Temperature"},
      {WorksheetPressureKey(3, 0), "Tubrix.Worksheet.Ptl(3).Load(0).Pressure"},
      {EntryNameKey(NumberedFamily::kHistoryFunction, 10), "Tubrix.Loading.History.Function(10).Name"},
      {HistoryCountKey(2), "Tubrix.Loading.History.Function(2).count"},
      {HistoryTimeKey(1, 99), "Tubrix.Loading.History.Function(1).Amplitude(99).Time"},
      {HistoryValueKey(1000, 0), "Tubrix.Loading.History.Function(1000).Amplitude(0).Val"},
      {EntryNameKey(NumberedFamily::kDefinitionLabel, 1), "Tubrix.Labels.Definition(1).Name"},
      {WholeLabelKey(NumberedFamily::kDefinitionLabel, 1), "Tubrix.Labels.Definition(1).Label"},
      {WholeLabelKey(NumberedFamily::kMaterialLabel, 20), "Tubrix.Labels.Material(20).Label"},
      {EntryNameKey(NumberedFamily::kLoadLabel, 3), "Tubrix.Labels.Load(3).Name"},
  };
  for (const auto& k : kKeys) EXPECT_EQ(k.key, k.text);
}

std::string WithoutTrailingSpaces(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

class NumberedEntries : public KeyedData {
 protected:
  static std::string NameKey(int number) { return EntryNameKey(NumberedFamily::kWorksheet, number); }

  // The search as reading the names in turn gives it.
  static EntrySearch ReadingInTurn(NumberedFamily family, const std::string& name) {
    const std::string wanted = WithoutTrailingSpaces(name);
    for (int number = 1;; ++number) {
      const std::optional<std::string> stored = Text(EntryNameKey(family, number));
      if (!stored) return {number, false};
      if (WithoutTrailingSpaces(*stored) == wanted) return {number, true};
    }
  }

  static void ExpectSearch(const std::string& name, int number, bool matched) {
    SCOPED_TRACE("'" + name + "'");
    const std::optional<EntrySearch> search = SearchNumberedEntry(NumberedFamily::kWorksheet, name);
    ASSERT_TRUE(search.has_value());
    EXPECT_EQ(search->number, number);
    EXPECT_EQ(search->matched, matched);
  }
};

TEST_F(NumberedEntries, TrailingSpacesOfEitherNameDoNotCount) {
  PutText(NameKey(1), "L1   ");
  ExpectSearch("L1", 1, true);
  ExpectSearch("L1  ", 1, true);
  ExpectSearch(" L1", 2, false);
}

TEST_F(NumberedEntries, NamesDifferingInCaseAreDifferentEntries) {
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "l1"), 1);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "L1"), 2);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "l1 "), 1);
  EXPECT_EQ(Text(NameKey(1)), "l1");
  EXPECT_EQ(Text(NameKey(2)), "L1");
}

TEST_F(NumberedEntries, NumbersStayAcrossTwoSaves) {
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "A"), 1);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "B"), 2);
  Reopen();
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "B"), 2);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "A"), 1);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "C"), 3);
}

TEST_F(NumberedEntries, AMissingNumberEndsTheEntries) {
  PutText(NameKey(1), "A");
  PutText(NameKey(3), "C");
  ExpectSearch("C", 2, false);
  // Filling the gap brings the entry behind it back.
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "B"), 2);
  ExpectSearch("C", 3, true);
  ExpectSearch("D", 4, false);
}

TEST_F(NumberedEntries, FirstOfTwoEntriesWithOneNameWins) {
  PutText(NameKey(1), "A");
  PutText(NameKey(2), "B");
  PutText(NameKey(3), "B ");
  ExpectSearch("B", 2, true);
  Remove(NameKey(2));
  ExpectSearch("B", 2, false);
}

TEST_F(NumberedEntries, NamesAreReadAsFifteenCharacters) {
  PutText(NameKey(1), "ABCDEFGHIJKLMNOPQ");
  ExpectSearch("ABCDEFGHIJKLMNO", 1, true);
  ExpectSearch("ABCDEFGHIJKLMNOPQ", 2, false);
  // So a longer name never finds the entry it wrote.
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "ABCDEFGHIJKLMNOPQ"), 2);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "ABCDEFGHIJKLMNOPQ"), 3);
}

TEST_F(NumberedEntries, TheFamiliesNumberApart) {
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "A"), 1);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kHistoryFunction, "F"), 1);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kHistoryFunction, "A"), 2);
  ExpectSearch("F", 2, false);
}

TEST_F(NumberedEntries, NothingWithoutAnOpenDatabase) {
  ASSERT_TRUE(CloseModelDatabase());
  EXPECT_EQ(SearchNumberedEntry(NumberedFamily::kWorksheet, "A"), std::nullopt);
  EXPECT_EQ(WriteNumberedEntryName(NumberedFamily::kWorksheet, "A"), 0);
  ASSERT_TRUE(OpenModelDatabase());
  ExpectSearch("A", 1, false);
}

// Writes through the entries and behind their back, removals, values and
// reopenings in random order: after each step every search answers as
// reading the names in turn does.
TEST_F(NumberedEntries, SearchAlwaysAnswersAsReadingInTurn) {
  const std::vector<std::string> names = {"A", "a", "A  ", "B", "L1", "l1", "",
                                          "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP"};
  const NumberedFamily families[] = {NumberedFamily::kWorksheet, NumberedFamily::kHistoryFunction};
  std::mt19937 random(20261222);
  const auto Pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };

  for (int step = 0; step < 600; ++step) {
    const NumberedFamily family = families[Pick(2)];
    const std::string& name = names[static_cast<size_t>(Pick(static_cast<int>(names.size())))];
    const std::string key = EntryNameKey(family, 1 + Pick(12));
    switch (Pick(6)) {
      case 0:
      case 1: WriteNumberedEntryName(family, name); break;
      case 2: PutText(key, name); break;
      case 3: Remove(key); break;
      case 4: WriteEntryDouble(WorksheetTemperatureKey(1 + Pick(12), 0), step); break;
      case 5:
        if (Pick(8) == 0) Reopen();
        break;
    }
    for (const NumberedFamily f : families) {
      for (const std::string& wanted : names) {
        const std::optional<EntrySearch> search = SearchNumberedEntry(f, wanted);
        const EntrySearch expected = ReadingInTurn(f, wanted);
        ASSERT_TRUE(search.has_value());
        ASSERT_EQ(search->number, expected.number) << "step " << step << " '" << wanted << "'";
        ASSERT_EQ(search->matched, expected.matched) << "step " << step << " '" << wanted << "'";
      }
    }
  }
}

}  // namespace
