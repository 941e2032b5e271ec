// A response case that names a library spectrum: the facade's pipe library
// gives the spectrum, its second values scaled into the model's input unit
// system by the kind's factor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "facade/facade_fixture.h"
#include "library/library_layout.h"
#include "objects/no_type.h"
#include "records/column_chains.h"
#include "store/header_layout.h"
#include "support/library_bytes.h"
#include "tarvexpipedb/pipe_dynamic_settings.h"
#include "tarvexpipedb/pipe_units.h"
#include "units/unit_tables.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
namespace sh = settings_header;

class ResponseLibrarySpectrum : public FacadeTest {
 protected:
  void SetUp() override {
    FacadeTest::SetUp();
    ASSERT_TRUE(db.NewFile());
  }
  fs::path Path() const { return folder_ / "model.dbs"; }
  CTarvexPipeDb db;
};

// The library's named spectra, in listing order: one of kind 3 (a length
// spectrum) and one of kind 2 (an acceleration spectrum).
void WriteSpectrumLibrary(const fs::path& path) {
  testing::LibraryBytes library;
  library.Add(kMaterialRecord, "CS");  // not a spectrum: never counted
  const int kinds[] = {3, 2};
  for (int n = 0; n < 2; ++n) {
    auto& spectrum = library.Add(kTypedPairsRecord, "SP" + std::to_string(n + 1));
    spectrum.Word(pairs_record::kTypeNumber, static_cast<int16_t>(kinds[n]));
    for (int r = 0; r < 3 + n; ++r) {
      spectrum.Value(pairs_record::kColumnH, r, std::to_string(r + 1));
      spectrum.Value(pairs_record::kColumnP, r, std::to_string(10 * (n + 1) + r) + ".5");
    }
  }
  testing::WriteFile(path, library.Text());
}

TEST_F(ResponseLibrarySpectrum, AResponseCaseCopiesTheLibrarySpectrumScaledIntoTheInputUnits) {
  const fs::path libraryFile = folder_ / "pipe.lib";
  WriteSpectrumLibrary(libraryFile);
  ASSERT_TRUE(db.SetLibFilename(libraryFile.c_str()));
  // Custom units whose length and acceleration factors differ.
  UNITS* custom = CPipeGlobalUnits::GetSingleton().GetGlobalUnits(Custom);
  ASSERT_NE(custom, nullptr);
  custom->entries[0].factor = 2.0f;
  custom->entries[18].factor = 3.0f;
  Units(db)->SetInputUnits(Custom);
  CPipeResponse* response = dynamic_cast<CPipeResponse*>(db.GetAllPipeObjects()->CreateNewObject(PipeResponse, kResponseId, kNoType));
  response->SetSpectrumRefs({1, 2, 3});  // the first, the second, and a third that the library lacks
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  const float length = CurrentUnitFactor(UnitLength, true);
  const float acceleration = CurrentUnitFactor(UnitAcceleration, true);
  ASSERT_EQ(length, 2.0f);
  ASSERT_EQ(acceleration, 3.0f);
  ASSERT_NE(response, nullptr);
  struct Copy {
    int kind;
    std::vector<ValuePair> rows;
  };
  const Copy expected[] = {
      {3, {{1, 10.5f * length}, {2, 11.5f * length}, {3, 12.5f * length}}},
      {2, {{1, 20.5f * acceleration}, {2, 21.5f * acceleration}, {3, 22.5f * acceleration}, {4, 23.5f * acceleration}}},
  };
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind + 2 * m), expected[m].kind);
    const std::vector<ValuePair> rows = ReadColumnChains(HeaderWord(sh::kResponseChainFirst + 4 * m),
                                                         HeaderWord(sh::kResponseChainSecond + 4 * m), 100);
    ASSERT_EQ(rows.size(), expected[m].rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].first, expected[m].rows[r].first) << r;
      EXPECT_NEAR(rows[r].second, expected[m].rows[r].second, 1e-6 * std::fabs(expected[m].rows[r].second)) << r;
    }
  }
  EXPECT_EQ(HeaderWord(sh::kResponseChainFirst + 8), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumKind + 4), 0);
  EXPECT_EQ(HeaderWord(sh::kResponseSpectrumRef + 4), 3);
}

}  // namespace
}  // namespace tarvex::test
