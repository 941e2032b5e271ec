// User spectra, time-history functions and the dynamic settings read from
// model files built record by record: the limits of the tables, chains of
// unequal length, damaged links, and the header counts and flags that a save
// writes whatever the file held.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "store/header_layout.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_user_tables.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using namespace std::string_literals;
namespace sh = settings_header;

void PutText(int index, int offset, const std::string& text) {
  std::memcpy(At(index).Bytes() + offset, text.c_str(), text.size() + 1);
}
// Continuation records linked in the order given; field k of the n-th holds
// the number value(n * 8 + k) ("" leaves it blank).
template <class Value>
void PutChain(const std::vector<int>& records, Value value) {
  for (size_t n = 0; n < records.size(); ++n) {
    RecordView record = Put(records[n], '*');
    record.SetWord(2, static_cast<int16_t>(n + 1 < records.size() ? records[n + 1] : 0));
    for (int k = 0; k < 8; ++k) PutText(records[n], 4 + 9 * k, value(static_cast<int>(n) * 8 + k));
  }
}
std::string Number(int n) { return std::to_string(n); }
bool AllFieldsZero(int index) {
  for (int offset = 4; offset < 76; ++offset)
    if (At(index).Byte(offset) != 0) return false;
  return true;
}

class UserTablesRecords : public PipingModelTest {
 protected:
  void SetUp() override {
    PipingModelTest::SetUp();
    MakeStore(64);
  }
  // Writes the store built so far and opens it.
  void WriteAndOpen() {
    RebuildFreeList();
    WriteModel(Path());
    Reopen();
  }
  void PutSpectrum(int index, const char* label, int first, int second) {
    RecordView record = Put(index, '?');
    record.SetText(2, 9, label);
    record.SetWord(14, static_cast<int16_t>(first));
    record.SetWord(16, static_cast<int16_t>(second));
  }
  CPipeSpectrumUser* Spectrum(int id) { return Held<CPipeSpectrumUser>(db, id, PipeSpectrumUser); }
  CPipeHistoryUser* History(int id) { return Held<CPipeHistoryUser>(db, id, PipeHistoryUser); }
};

TEST_F(UserTablesRecords, ASpectrumOf104PairsKeeps100) {
  PutSpectrum(1, "LONG", 2, 15);
  PutChain(Range(2, 14), Number);
  PutChain(Range(15, 27), [](int n) { return Number(-n); });
  SetHeaderWord(sh::kUserSpectra, 1);
  WriteAndOpen();
  ASSERT_NE(Spectrum(1), nullptr);
  EXPECT_EQ(Spectrum(1)->GetFirstColumn(99), 99.0f);
  EXPECT_EQ(Spectrum(1)->GetSecondColumn(99), -99.0f);
  EXPECT_EQ(Spectrum(1)->GetFirstColumn(100), 0.0f);  // beyond the table
}

TEST_F(UserTablesRecords, APairWithABlankTextUsesNoRow) {
  PutSpectrum(1, "S", 2, 3);
  PutChain({2}, [](int n) { return n == 1 ? "" : Number(n + 1); });
  PutChain({3}, [](int n) { return n == 4 ? "   " : Number(10 * (n + 1)); });
  SetHeaderWord(sh::kUserSpectra, 1);
  WriteAndOpen();
  const float first[] = {1, 3, 4, 6, 7, 8};
  for (int row = 0; row < 6; ++row) EXPECT_EQ(Spectrum(1)->GetFirstColumn(row), first[row]) << row;
  EXPECT_EQ(Spectrum(1)->GetSecondColumn(1), 30.0f);
  EXPECT_EQ(Spectrum(1)->GetFirstColumn(6), 0.0f);
}

TEST_F(UserTablesRecords, ChainsOfUnequalLengthReadInStepAndAreWrittenThroughTheLonger) {
  // The first column has one record, the second three.
  PutSpectrum(1, "S", 2, 3);
  PutChain({2}, [](int n) { return Number(n + 1); });
  PutChain({3, 4, 5}, [](int n) { return Number(n + 1); });
  SetHeaderWord(sh::kUserSpectra, 1);
  WriteAndOpen();
  ASSERT_NE(Spectrum(1), nullptr);
  EXPECT_EQ(Spectrum(1)->GetRowCount(), 8u);
  for (int row = 8; row < 12; ++row) {
    Spectrum(1)->SetFirstColumn(row, 100.0f + row);
    Spectrum(1)->SetSecondColumn(row, 200.0f + row);
  }
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  // The second column's second record takes rows 8-11 and its third is left
  // blank, still linked; the first column got a second record.
  EXPECT_EQ(At(4).Type(), '*');
  EXPECT_EQ(std::string(reinterpret_cast<char*>(At(4).Bytes() + 4 + 27), 4), "211\0"s);
  EXPECT_EQ(At(4).Word(2), 5);
  EXPECT_EQ(At(5).Type(), '*');
  EXPECT_TRUE(AllFieldsZero(5));
  const int appended = At(2).Word(2);
  ASSERT_NE(appended, 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(At(appended).Bytes() + 4), 4), "108\0"s);
  Reopen();
  EXPECT_EQ(Spectrum(1)->GetRowCount(), 12u);
  EXPECT_EQ(Spectrum(1)->GetSecondColumn(11), 211.0f);
}

TEST_F(UserTablesRecords, DamagedSpectrumLinksEndTheWalksAndGetNewRecords) {
  // The list links back to its own record; the first column's head names an
  // untyped record that must stay as it is.
  PutSpectrum(1, "S1", 2, 3);
  At(1).SetWord(12, 1);
  RecordView untyped = Put(2, 0);
  for (int k = 1; k < 80; ++k) untyped.SetByte(k, static_cast<uint8_t>(k));
  PutChain({3}, Number);
  SetHeaderWord(sh::kUserSpectra, 1);
  const std::vector<uint8_t> kept = RecordBytes(2);
  WriteAndOpen();
  ASSERT_EQ(Objects().GetCountByType(PipeSpectrumUser), 1);
  EXPECT_EQ(Spectrum(1)->GetFirstColumn(0), 0.0f);  // the first column ends at once
  auto* second = AddNewObject<CPipeSpectrumUser>(Objects(), 2, "S2");
  second->SetFirstColumn(0, 5.0f);
  second->SetSecondColumn(0, 6.0f);
  Spectrum(1)->SetFirstColumn(0, 1.0f);
  Spectrum(1)->SetSecondColumn(0, 2.0f);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(RecordBytes(2), kept);
  EXPECT_NE(At(1).Word(12), 1);
  Reopen();
  ASSERT_EQ(Objects().GetCountByType(PipeSpectrumUser), 2);
  EXPECT_STREQ(Spectrum(1)->GetLabel(), "S1");
  EXPECT_EQ(Spectrum(1)->GetSecondColumn(0), 2.0f);
  EXPECT_STREQ(Spectrum(2)->GetLabel(), "S2");
  EXPECT_EQ(Spectrum(2)->GetSecondColumn(0), 6.0f);
}

TEST_F(UserTablesRecords, HistoryFunctionsReadFromTheirRecords) {
  // Function "F" of two records (points 0-5), then "G" of one; "G"'s own
  // next-record link names an untyped record, which ends it and which the
  // save leaves alone.
  auto putRecord = [](int index, const char* label, int next, int firstPoint) {
    RecordView record = Put(index, '>');
    record.SetWord(2, static_cast<int16_t>(next));
    record.SetText(6, 9, label);
    for (int k = 0; k < 3; ++k) {
      PutText(index, 15 + 18 * k, Number(firstPoint + k));
      PutText(index, 24 + 18 * k, Number(-(firstPoint + k)));
    }
  };
  putRecord(1, "F", 2, 0);
  putRecord(2, "F", 0, 3);
  putRecord(3, "G", 4, 10);
  At(1).SetWord(4, 3);
  Put(4, 0).SetByte(40, 9);
  SetHeaderWord(sh::kHistoryFunctions, 1);
  WriteAndOpen();
  ASSERT_EQ(Objects().GetCountByType(PipeHistoryUser), 2);
  EXPECT_STREQ(History(1)->GetLabel(), "F");
  EXPECT_EQ(History(1)->GetTime(5), 5.0f);
  EXPECT_EQ(History(1)->GetValue(4), -4.0f);
  EXPECT_EQ(History(1)->GetTime(6), 0.0f);
  EXPECT_STREQ(History(2)->GetLabel(), "G");
  EXPECT_EQ(History(2)->GetTime(0), 10.0f);
  EXPECT_EQ(History(2)->GetTime(3), 0.0f);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(At(4).Type(), 0);
  EXPECT_EQ(At(4).Byte(40), 9);
}

TEST_F(UserTablesRecords, PointsPastAHundredAreDropped) {
  std::vector<int> records = Range(1, 40);  // 120 points
  for (size_t n = 0; n < records.size(); ++n) {
    RecordView record = Put(records[n], '>');
    record.SetWord(2, static_cast<int16_t>(n + 1 < records.size() ? records[n + 1] : 0));
    record.SetText(6, 9, "LONG");
    for (int k = 0; k < 3; ++k) PutText(records[n], 15 + 18 * k, Number(static_cast<int>(n) * 3 + k + 1));
  }
  SetHeaderWord(sh::kHistoryFunctions, 1);
  WriteAndOpen();
  ASSERT_NE(History(1), nullptr);
  EXPECT_EQ(History(1)->GetTime(99), 100.0f);
}

TEST_F(UserTablesRecords, HeaderCountsAndFlagsThatTheFileLeftWrongAreRewritten) {
  // Seismic case 1 has a value, the wind cases none, response case 2 one,
  // pitch case 3 one; the counts and flags say otherwise.
  const int seismic[] = {1, 2, 3};
  for (int m = 0; m < 3; ++m) {
    PutChain({seismic[m]}, [m](int n) { return m == 0 && n == 1 ? "4"s : "0"s; });
    SetHeaderWord(sh::kSeismicCases[m], seismic[m]);
    PutChain({10 + m}, [](int) { return "0"s; });
    SetHeaderWord(sh::kWindCases[m], 10 + m);
    PutChain({20 + m}, [m](int n) { return m == 1 && n == 2 ? "7"s : ""s; });
    SetHeaderWord(sh::kResponseCases[m], 20 + m);
  }
  PutChain({30}, [](int) { return "1"s; });
  PutChain({31}, [](int n) { return n == 5 ? "2"s : "0"s; });  // second value of pitch case 3
  SetHeaderWord(sh::kPitchValues, 30);
  SetHeaderWord(sh::kPitchCases, 31);
  PutChain({32}, [](int) { return ""s; });
  SetHeaderWord(sh::kHarmonicValues, 32);
  PutChain({33}, [](int) { return ""s; });
  SetHeaderWord(sh::kHistoryLoadValues, 33);
  for (auto [word, value] : {std::pair{model_header::kSeismicCaseCount, 3}, {model_header::kWindCaseCount, 2}, {model_header::kResponseCaseCount, 3},
                             {model_header::kPitchCaseCount, 1}, {model_header::kHarmonicPresent, 0}, {model_header::kTimeHistoryPresent, 0}})
    SetHeaderWord(word, value);
  WriteAndOpen();
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(HeaderWord(model_header::kSeismicCaseCount), 1);
  EXPECT_EQ(HeaderWord(model_header::kWindCaseCount), 0);
  EXPECT_EQ(HeaderWord(model_header::kResponseCaseCount), 2);
  EXPECT_EQ(HeaderWord(model_header::kPitchCaseCount), 3);
  EXPECT_EQ(HeaderWord(model_header::kHarmonicPresent), 1);
  EXPECT_EQ(HeaderWord(model_header::kTimeHistoryPresent), 1);
}

TEST_F(UserTablesRecords, TimeHistorySettingsSkipOnlyFieldsStartingWithASpaceAndPitchAnyWhiteSpace) {
  // The same four field texts in the time-history values and factors and in
  // the pitch values: a field that starts with a tab is read by the one and
  // skipped by the other.
  struct FieldCase {
    const char* text;
    float history;  // NaN: the default stays
    float pitch;
  };
  const float none = std::nanf("");
  const FieldCase cases[] = {{"\t1.5", 1.5f, none}, {" 2.5", none, none}, {"", none, none}, {"3.5", 3.5f, 3.5f}};
  // (record, offset): historyReal1, historyReal2, historyFactors[1], historyFactors[2].
  const std::pair<int, int> historyFields[] = {{1, 31}, {1, 40}, {2, 4 + 18}, {2, 4 + 36}};
  PutChain({1}, [](int) { return ""s; });
  PutChain({2}, [](int) { return ""s; });
  PutChain({3}, [&](int n) { return n < 4 ? std::string(cases[n].text) : ""s; });
  for (int n = 0; n < 4; ++n) PutText(historyFields[n].first, historyFields[n].second, cases[n].text);
  PutText(2, 4, "9");  // historyFactors[0]
  SetHeaderWord(sh::kHistoryLoadValues, 1);
  SetHeaderWord(sh::kHistoryLoadFactors, 2);
  SetHeaderWord(sh::kPitchValues, 3);
  WriteAndOpen();
  const auto* history = Held<CPipeHistoryLoad>(db, kHistoryLoadId, PipeHistoryLoad);
  const auto* pitch = Held<CPipePitch>(db, kPitchId, PipePitch);
  ASSERT_NE(history, nullptr);
  ASSERT_NE(pitch, nullptr);
  const float historyRead[] = {history->GetHistoryReal1(), history->GetHistoryReal2(), history->GetHistoryFactors()[1],
                               history->GetHistoryFactors()[2]};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    if (std::isnan(cases[n].history))
      EXPECT_TRUE(std::isnan(historyRead[n])) << historyRead[n];
    else
      EXPECT_EQ(historyRead[n], cases[n].history);
    if (std::isnan(cases[n].pitch))
      EXPECT_TRUE(std::isnan(pitch->GetPitchValues()[static_cast<size_t>(n)]));
    else
      EXPECT_EQ(pitch->GetPitchValues()[static_cast<size_t>(n)], cases[n].pitch);
  }
}

}  // namespace
}  // namespace tarvex::test
