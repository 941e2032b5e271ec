// The dynamic load settings' rules beyond the plain round trip: which
// objects an open makes, what the counts say, the wind profile's 20 pairs,
// the spectra that the response cases copy, the combination options, and
// UpdateLoadObjects on its own.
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
namespace mh = model_header;

std::string FieldAt(int index, int offset, size_t width) {
  const uint8_t* record = GetRecord(index);
  return record ? std::string(reinterpret_cast<const char*>(record + offset), width) : "(no record)";
}

class DynamicSettingsCases : public PipingModelTest {
 protected:
  template <class T>
  T* Make(TarvexPipeTypes type, int32_t id) {
    return dynamic_cast<T*>(Objects().CreateNewObject(type, id, kNoType));
  }
  template <class T>
  T* Get(TarvexPipeTypes type, int32_t id) {
    return Held<T>(db, id, type);
  }
  static int8_t HeaderByte(int offset) { return static_cast<int8_t>(ModelHeader()[offset]); }
};

TEST_F(DynamicSettingsCases, AnOpenAlwaysMakesTheWindSettingsAndTheOthersOnlyFromTheirRecords) {
  SaveAndReopen();
  const CPipeWind* wind = Get<CPipeWind>(PipeWind, kWindId);
  ASSERT_NE(wind, nullptr);
  EXPECT_EQ(wind->GetWindOption(), 0);
  for (float value : wind->GetProfileFirst()) EXPECT_EQ(value, 0.0f);
  for (float value : wind->GetWindA()) EXPECT_EQ(value, 0.0f);
  for (TarvexPipeTypes type : {PipeHarmonicUser, PipeSeismic, PipeResponse, PipeHistoryLoad, PipePitch})
    EXPECT_EQ(Objects().GetCountByType(type), 0) << type;
}

TEST_F(DynamicSettingsCases, SeismicValuesAllZeroCountNoCaseAndAreNotReadBack) {
  ASSERT_NE(Make<CPipeSeismic>(PipeSeismic, kSeismicId), nullptr);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(HeaderWord(model_header::kSeismicCaseCount), 0);
  EXPECT_NE(HeaderWord(sh::kSeismicCases[0]), 0);
  Reopen();
  EXPECT_EQ(Get<CPipeSeismic>(PipeSeismic, kSeismicId), nullptr);
}

TEST_F(DynamicSettingsCases, AWindProfileOf25PairsKeeps20) {
  CPipeWind* wind = Make<CPipeWind>(PipeWind, kWindId);
  std::array<float, CPipeWind::kProfileSize> first{}, second{};
  for (size_t i = 0; i < 25; ++i) {
    first[i] = static_cast<float>(i + 1);
    second[i] = -static_cast<float>(i + 1);
  }
  wind->SetProfileFirst(first);
  wind->SetProfileSecond(second);
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  // Three records each, the last one ending the chain.
  for (int head : {sh::kWindProfileFirst, sh::kWindProfileSecond}) {
    int index = HeaderWord(head);
    for (int n = 0; n < 2; ++n) index = ReadWord(GetRecord(index) + 2);
    EXPECT_EQ(ReadWord(GetRecord(index) + 2), 0) << head;
  }
  Reopen();
  wind = Get<CPipeWind>(PipeWind, kWindId);
  EXPECT_EQ(wind->GetProfileFirst()[19], 20.0f);
  EXPECT_EQ(wind->GetProfileSecond()[19], -20.0f);
  EXPECT_EQ(wind->GetProfileFirst()[20], 0.0f);
}

TEST_F(DynamicSettingsCases, AResponseCaseCopiesTheUserSpectrumItNames) {
  for (int id : {1, 2}) {
    auto* spectrum = Add<CPipeSpectrumUser>(id, ("S" + std::to_string(id)).c_str());
    spectrum->SetSpectrumKind(id + 4);
    for (int row = 0; row < 10 * id; ++row) {
      spectrum->SetFirstColumn(row, static_cast<float>(id * 100 + row));
      spectrum->SetSecondColumn(row, 0.5f);
    }
  }
  CPipeResponse* response = Make<CPipeResponse>(PipeResponse, kResponseId);
  response->SetSpectrumRefs({0, -2, -7});  // none, user spectrum 2, a user spectrum that does not exist
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind + 2), 6);
  const int first = HeaderWord(sh::kResponseChainFirst + 4);
  const int second = HeaderWord(sh::kResponseChainSecond + 4);
  EXPECT_EQ(FieldAt(first, 4, 4), "200\0"s);
  EXPECT_EQ(FieldAt(second, 4, 4), "0.5\0"s);
  const int thirdRecord = ReadWord(GetRecord(ReadWord(GetRecord(first) + 2)) + 2);
  EXPECT_EQ(FieldAt(thirdRecord, 4 + 9 * 3, 4), "219\0"s);  // row 19
  EXPECT_EQ(FieldAt(thirdRecord, 4 + 9 * 4, 9), std::string(9, '\0'));
  for (int m : {0, 2}) {
    EXPECT_EQ(HeaderWord(sh::kResponseChainFirst + 4 * m), 0) << m;
    EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind + 2 * m), 0) << m;
  }
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumRef + 2), -2);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumRef + 4), -7);

  // A later save without the reference frees the copy.
  const int inUse = RecordsInUse();
  response->SetSpectrumRefs({0, 0, 0});
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_EQ(HeaderWord(sh::kResponseChainFirst + 4), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind + 2), 0);
  EXPECT_EQ(RecordsInUse(), inUse - 6);
}

TEST_F(DynamicSettingsCases, ALibrarySpectrumThatTheLibraryDoesNotHoldLeavesTheCaseEmpty) {
  CPipeResponse* response = Make<CPipeResponse>(PipeResponse, kResponseId);
  response->SetSpectrumRefs({3, 0, 0});
  SaveAndReopen();
  EXPECT_EQ(HeaderWord(sh::kResponseChainFirst), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseChainSecond), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumRef), 3);
  ASSERT_NE(Get<CPipeResponse>(PipeResponse, kResponseId), nullptr);
  EXPECT_EQ(Get<CPipeResponse>(PipeResponse, kResponseId)->GetSpectrumRefs()[0], 3);
}

struct OptionCase {
  std::string name;
  std::array<int, 3> options;      // the object's combinationOption1..3
  std::array<int, 3> headerBefore;  // bytes 850, 851, 936 before the save
  std::array<int, 3> headerAfter;
  std::array<int, 3> readBack;
};

TEST_F(DynamicSettingsCases, CombinationOptionsFollowTheirFallbackRule) {
  const std::vector<OptionCase> cases = {
      {"the first option set", {2, 9, 9}, {1, 3, 2}, {2, 3, 2}, {2, 3, 2}},
      // The open's configuration step sets byte 851 to the configuration's
      // option again before the response settings are read.
      {"the first negative hands over to the second", {-1, 0, 5}, {1, 3, 2}, {1, 0, 2}, {1, 3, 2}},
      {"both negative hand over to the third", {-1, -1, 4}, {1, 3, 2}, {1, 3, 4}, {1, 3, 4}},
      // A negative header byte takes the configuration's option first (the
      // defaults 1, 3, 2); a negative 850 read back hands over to 851.
      {"negative header bytes", {-1, -1, -1}, {-5, -5, -5}, {1, 3, 2}, {1, 3, 2}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetState();
    db = CTarvexPipeDb();
    ASSERT_TRUE(db.NewFile());
    CPipeResponse* response = Make<CPipeResponse>(PipeResponse, kResponseId);
    response->SetCombinationOption1(c.options[0]);
    response->SetCombinationOption2(c.options[1]);
    response->SetCombinationOption3(c.options[2]);
    const int bytes[] = {mh::kAnalysisByte850, mh::kAnalysisByte851, mh::kAnalysisByte936};
    for (int k = 0; k < 3; ++k) ModelHeader()[bytes[k]] = static_cast<uint8_t>(static_cast<int8_t>(c.headerBefore[k]));
    db.UpdateLoadObjects(PipeResponse);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(HeaderByte(bytes[k]), c.headerAfter[k]) << bytes[k];
    SaveAndReopen();
    const CPipeResponse* read = Get<CPipeResponse>(PipeResponse, kResponseId);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetCombinationOption1(), c.readBack[0]);
    EXPECT_EQ(read->GetCombinationOption2(), c.readBack[1]);
    EXPECT_EQ(read->GetCombinationOption3(), c.readBack[2]);
  }
}

TEST_F(DynamicSettingsCases, TheHarmonicSettingsReadBackLabelledWithBlankTableFieldsAsZero) {
  CPipeHarmonicUser* harmonic = Make<CPipeHarmonicUser>(PipeHarmonicUser, kHarmonicUserId);
  harmonic->SetRealTable1({0, 0, 3, 0, 0, 0, 0, 0});
  SaveAndReopen();
  const CPipeHarmonicUser* read = Get<CPipeHarmonicUser>(PipeHarmonicUser, kHarmonicUserId);
  ASSERT_NE(read, nullptr);
  EXPECT_STREQ(read->GetLabel(), "Harmonic");
  EXPECT_EQ(FieldAt(HeaderWord(sh::kHarmonicRealTable1), 4, 9), "        \0"s);
  EXPECT_EQ(std::bit_cast<uint32_t>(read->GetRealTable1()[0]), 0u);
  EXPECT_EQ(read->GetRealTable1()[2], 3.0f);
}

TEST_F(DynamicSettingsCases, UpdateLoadObjectsWritesTheOneTypeItIsGiven) {
  Make<CPipeSeismic>(PipeSeismic, kSeismicId)->SetSeismicB({0, 0, 2});
  Make<CPipePitch>(PipePitch, kPitchId)->SetPitchFirst({1, 0, 0, 0});
  db.UpdateLoadObjects(PipeRow);  // not a settings type: nothing
  EXPECT_EQ(RecordCount(), 0);
  db.UpdateLoadObjects(PipeSeismic);
  EXPECT_EQ(HeaderWord(model_header::kSeismicCaseCount), 3);
  EXPECT_EQ(FieldAt(HeaderWord(sh::kSeismicCases[2]), 13, 2), "2\0"s);
  EXPECT_EQ(HeaderWord(sh::kPitchValues), 0);
  db.UpdateLoadObjects(PipePitch);
  EXPECT_EQ(HeaderWord(model_header::kPitchCaseCount), 1);
  EXPECT_NE(HeaderWord(sh::kPitchValues), 0);
}

TEST_F(DynamicSettingsCases, RecordsOfAnotherTypeAreNotWrittenThrough) {
  // The seismic word names a record that is not a continuation record.
  ASSERT_NE(Make<CPipeSeismic>(PipeSeismic, kSeismicId), nullptr);
  db.UpdateLoadObjects(PipeSeismic);
  const int first = HeaderWord(sh::kSeismicCases[0]);
  GetRecord(first)[0] = 'U';
  db.UpdateLoadObjects(PipeSeismic);
  EXPECT_NE(HeaderWord(sh::kSeismicCases[0]), first);
  EXPECT_EQ(GetRecord(first)[0], 'U');
}

}  // namespace
}  // namespace tarvex::test
