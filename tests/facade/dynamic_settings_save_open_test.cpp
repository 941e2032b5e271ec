// The six dynamic load settings through the whole model: made with
// CreateNewObject under their reserved ids, saved by the facade, their
// records and header words checked where the layouts put them, and read back
// from the model file in a fresh process state, every member compared.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "store/header_layout.h"
#include "support/settings_members.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
using namespace std::string_literals;
namespace sh = settings_header;

const float kNoValue = std::numeric_limits<float>::quiet_NaN();

// Bytes of the record that a ModelHeader word names, or of the header itself
// (headerWord 0).
struct BytesAt {
  int headerWord;
  int offset;
  std::string bytes;  // may hold NULs: write it with the ""s literal
};
struct WordIs {
  int offset;
  int value;
};

template <class T>
struct SettingsCase {
  std::string name;
  std::function<void(T&)> fill;
  std::vector<BytesAt> bytes;
  std::vector<WordIs> words;
  double relative = 0.0;  // 0: every member bit for bit
};

class DynamicSettingsSaveOpen : public PipingModelTest {
 protected:
  template <class T>
  void RunCases(TarvexPipeTypes type, int32_t id, const std::vector<SettingsCase<T>>& cases) {
    for (const SettingsCase<T>& c : cases) {
      SCOPED_TRACE(c.name);
      ResetState();
      db = CTarvexPipeDb();
      ASSERT_TRUE(db.NewFile());
      T* object = dynamic_cast<T*>(Objects().CreateNewObject(type, id, kNoType));
      ASSERT_NE(object, nullptr);
      c.fill(*object);
      const T written = *object;
      ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
      for (const BytesAt& b : c.bytes) {
        const uint8_t* at = ModelHeader() + b.offset;
        if (b.headerWord != 0) {
          const uint8_t* record = GetRecord(HeaderWord(b.headerWord));
          ASSERT_NE(record, nullptr) << "word " << b.headerWord;
          EXPECT_EQ(record[0], '*') << "word " << b.headerWord;
          at = record + b.offset;
        }
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(at), b.bytes.size()), b.bytes)
            << "word " << b.headerWord << ", offset " << b.offset;
      }
      for (const WordIs& w : c.words) EXPECT_EQ(HeaderWord(w.offset), w.value) << "word " << w.offset;
      Reopen();
      const T* read = Held<T>(db, id, type);
      ASSERT_NE(read, nullptr);
      ExpectSameMembers(MembersOf(written), MembersOf(*read), c.relative);
    }
  }
};

TEST_F(DynamicSettingsSaveOpen, Harmonic) {
  RunCases<CPipeHarmonicUser>(
      PipeHarmonicUser, kHarmonicUserId,
      {{"values and tables",
        [](CPipeHarmonicUser& h) {
          h.SetHarmonicReal1(1.5f);
          h.SetHarmonicInteger(42);
          h.SetHarmonicReal2(-2.25f);
          h.SetRealTable1({0, 1, 2, 3, 4, 5, 6, 7.5f});
          h.SetRealTable2({0, -1, 1e-8f, 3, 4, 5, 6, 8});
          h.SetIntegerTable1({1, -2, 3, 0, 5, 6, 7, 12345678});
          h.SetIntegerTable2({100, 0, 0, 0, 0, 0, 0, -9});
        },
        {{sh::kHarmonicValues, 4, "      42\0"s},
         {sh::kHarmonicValues, 31, "1.5\0"s},
         {sh::kHarmonicValues, 40, "-2.25\0"s},
         {sh::kHarmonicRealTable1, 4, "        \0"s},  // a zero of the first table is blank
         {sh::kHarmonicRealTable1, 67, "7.5\0"s},
         {sh::kHarmonicRealTable2, 4, "0\0"s},
         {sh::kHarmonicRealTable2, 22, "1e-008\0"s},
         {sh::kHarmonicIntegerTables, 4, "       1\0      -2\0"s},
         {sh::kHarmonicIntegerTables, 67, "12345678\0"s}},
        {{model_header::kHarmonicPresent, 1}}},
       {"a value beyond the field's precision",
        [](CPipeHarmonicUser& h) {
          h.SetHarmonicReal1(3.14159265f);
          h.SetRealTable2({2.718281828f, 0, 0, 0, 0, 0, 0, 0});
        },
        {{sh::kHarmonicValues, 31, "3.141593\0"s}},
        {},
        1e-6}});
}

TEST_F(DynamicSettingsSaveOpen, Seismic) {
  RunCases<CPipeSeismic>(PipeSeismic, kSeismicId,
                         {{"two cases",
                           [](CPipeSeismic& s) {
                             s.SetSeismicA({1, 0, 0});
                             s.SetSeismicB({0, 2.5f, 0});
                           },
                           {{sh::kSeismicCases[0], 4, "1\0"s},
                            {sh::kSeismicCases[0], 13, "0\0"s},
                            {sh::kSeismicCases[1], 13, "2.5\0"s},
                            {sh::kSeismicCases[2], 22, "0\0"s}},
                           {{model_header::kSeismicCaseCount, 2}}},
                          {"a value beyond the field's precision",
                           [](CPipeSeismic& s) { s.SetSeismicC({0, 0, 1234.56789f}); },
                           {{sh::kSeismicCases[2], 22, "1234.568\0"s}},
                           {{model_header::kSeismicCaseCount, 3}},
                           1e-6}});
}

TEST_F(DynamicSettingsSaveOpen, Wind) {
  RunCases<CPipeWind>(PipeWind, kWindId,
                      {{"cases, option and a profile of 20 pairs",
                        [](CPipeWind& w) {
                          w.SetWindOption(3);
                          w.SetWindC({0, 0, 7});
                          std::array<float, CPipeWind::kProfileSize> first{}, second{};
                          for (int i = 0; i < 20; ++i) {
                            first[static_cast<size_t>(i)] = static_cast<float>(i) + 0.5f;
                            second[static_cast<size_t>(i)] = static_cast<float>(i + 1) * 10;
                          }
                          w.SetProfileFirst(first);
                          w.SetProfileSecond(second);
                        },
                        {{sh::kWindCases[2], 22, "7\0"s},
                         {sh::kWindCases[0], 4, "0\0"s},
                         {sh::kWindProfileFirst, 4, "0.5\0"s},
                         {sh::kWindProfileFirst, 67, "7.5\0"s},
                         {sh::kWindProfileSecond, 4, "10\0"s}},
                        {{model_header::kWindCaseCount, 3}, {sh::kWindOption, 3}}},
                       {"a value beyond the field's precision",
                        [](CPipeWind& w) { w.SetWindA({0.333333333f, 0, 0}); },
                        {{sh::kWindCases[0], 4, ".3333333\0"s}},
                        {{model_header::kWindCaseCount, 1}},
                        1e-6}});
}

TEST_F(DynamicSettingsSaveOpen, Response) {
  RunCases<CPipeResponse>(
      PipeResponse, kResponseId,
      {{"cases, the further value and the options",
        [](CPipeResponse& r) {
          r.SetResponseA({1.5f, kNoValue, 0});
          r.SetResponseB({kNoValue, 4, kNoValue});
          r.SetResponseValue(2.5f);
          r.SetCombinationOption1(2);
        },
        {{sh::kResponseCases[0], 4, "1.5\0"s},
         {sh::kResponseCases[0], 13, "        \0"s},  // no value: blank
         {sh::kResponseCases[2], 4, "0\0"s},
         {0, sh::kResponseValue, "2.5\0\0\0"s},
         {0, model_header::kAnalysisByte850, "\x02"s}},
        {{model_header::kResponseCaseCount, 2}}},
       {"a further value beyond its 6-byte field",
        [](CPipeResponse& r) {
          r.SetResponseA({1, 1, 1});
          r.SetResponseValue(3.14159265f);
        },
        {{0, sh::kResponseValue, "3.142\0"s}},
        {{model_header::kResponseCaseCount, 3}},
        1e-3}});
}

TEST_F(DynamicSettingsSaveOpen, HistoryLoad) {
  RunCases<CPipeHistoryLoad>(
      PipeHistoryLoad, kHistoryLoadId,
      {{"integers, numbers, factors and names",
        [](CPipeHistoryLoad& h) {
          h.SetHistoryInt1(5);
          h.SetHistoryInt3(-12);
          h.SetHistoryReal1(1.5f);
          h.SetHistoryFactors({1, 0.5f, kNoValue});
          h.SetHistoryName(0, "F1");
          h.SetHistoryName(1, "LONGNAME");
        },
        {{sh::kHistoryLoadValues, 4, "       5\0"s},
         {sh::kHistoryLoadValues, 13, std::string(9, '\0')},  // no value
         {sh::kHistoryLoadValues, 22, "     -12\0"s},
         {sh::kHistoryLoadValues, 31, "1.5\0"s},
         {sh::kHistoryLoadValues, 40, "        \0"s},
         {sh::kHistoryLoadFactors, 4, "1\0"s},
         {sh::kHistoryLoadFactors, 13, "F1\0\0\0\0\0\0\0"s},
         {sh::kHistoryLoadFactors, 22, "0.5\0"s},
         {sh::kHistoryLoadFactors, 31, "LONGNAME\0"s},
         {sh::kHistoryLoadFactors, 40, "        \0"s}},
        {{model_header::kTimeHistoryPresent, 1}}},
       {"a value beyond the field's precision",
        [](CPipeHistoryLoad& h) { h.SetHistoryReal2(0.1234567891f); },
        {{sh::kHistoryLoadValues, 40, ".1234568\0"s}},
        {},
        1e-5}});
}

TEST_F(DynamicSettingsSaveOpen, Pitch) {
  RunCases<CPipePitch>(PipePitch, kPitchId,
                       {{"values, cases and flags",
                         [](CPipePitch& p) {
                           p.SetPitchValues({1, 2, 3, kNoValue, 5, 6, 7, 8});
                           p.SetPitchFirst({1, 0, 0, kNoValue});
                           p.SetPitchSecond({0, 0, 0, 2});
                           p.SetPitchFlag1(false);
                         },
                         {{sh::kPitchValues, 4, "1\0"s},
                          {sh::kPitchValues, 31, "        \0"s},
                          {sh::kPitchCases, 4, "1\0"s},
                          {sh::kPitchCases, 13, "0\0"s},
                          {sh::kPitchCases, 58, "        \0"s},
                          {sh::kPitchCases, 67, "2\0"s}},
                         {{model_header::kPitchCaseCount, 4}, {sh::kPitchFlag1, 0}, {sh::kPitchFlag2, 1}}},
                        {"a value beyond the field's precision",
                         [](CPipePitch& p) { p.SetPitchValues({2.718281828f, 0, 0, 0, 0, 0, 0, 0}); },
                         {{sh::kPitchValues, 4, "2.718282\0"s}},
                         {{model_header::kPitchCaseCount, 0}},
                         1e-6}});
}

}  // namespace
}  // namespace tarvex::test
