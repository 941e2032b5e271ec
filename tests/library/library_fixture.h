#pragma once
// A small library written byte by byte into a temporary folder, which is the
// current folder while the test runs, and a facade that names it.
#include <gtest/gtest.h>

#include <string>

#include "store/model_state.h"
#include "support/library_bytes.h"
#include "support/temp_folder.h"
#include "tarvexpipedb/tarvex_pipe_db.h"

namespace tarvex::testing {


// The library of the query tests: one entry of every kind the queries read,
// with the cases of a pipe size and a stress table stored in either kind.
inline LibraryBytes SmallLibrary() {
  using namespace tarvex;
  LibraryBytes library;
  library.Add(kPipeSizeRecord, "2")
      .Text(pipe_size_record::kDescription, "2.375")
      .Text(pipe_size_record::kScheduleNames, "40")
      .Value(pipe_size_record::kScheduleValues, 0, "0.154")
      .Text(pipe_size_record::kNominalSize, "DN 50");  // a plain pipe size never shows it
  library.Add(kPipeSizeRecord, "");                      // unnamed: never listed
  library.Add(kPipeSizeRecord, "1/2").Text(pipe_size_record::kDescription, "0.840");
  auto& four = library.Add(kMetricPipeSizeRecord, "4");
  four.Text(pipe_size_record::kDescription, "4.500").Text(pipe_size_record::kNominalSize, "DN 100");
  // Schedule slots: "10", a blank one, "STD", "40 " (trailing space), "XS".
  const char* schedules[] = {"10", "    ", "STD", "40 ", "XS"};
  const char* walls[] = {"0.120", "", "0.237", "0.237", "0.337"};
  for (int i = 0; i < 5; ++i) {
    four.Text(pipe_size_record::kScheduleNames + i * pipe_size_record::kScheduleNameWidth, schedules[i]);
    four.Value(pipe_size_record::kScheduleValues, i, walls[i]);
  }
  library.Add(kMetricPipeSizeRecord, "6").Text(pipe_size_record::kDescription, "6.625");

  library.Add(kMaterialRecord, "CS")
      .Text(library_material_record::kDescription, "Carbon steel")
      .Byte(library_material_record::kIsotropy, 1)
      .Text(library_material_record::kDensity, "0.283")
      .Text(library_material_record::kPoisson, "0.3");
  library.Add(kMaterialRecord, "ORT").Byte(library_material_record::kIsotropy, 0).Text(library_material_record::kDensity, "1/4");
  library.Add(kMaterialRecord, "ODD").Byte(library_material_record::kIsotropy, 7);

  auto& classes = library.Add(kClassTableRecord, "150");
  classes.Text(class_table_record::kClassNames, "A").Text(class_table_record::kClassNames + 5, "Bb  ");
  classes.Value(class_table_record::kColumnW, 1, "12345678").Value(class_table_record::kColumnL, 1, "2.5");
  classes.Value(class_table_record::kColumnI, 1, "3.5");
  library.Add(kClassTable2Record, "T2").Text(class_table_record::kClassNames, "X");

  auto& spectrum = library.Add(kTypedPairsRecord, "SP1");
  spectrum.Word(pairs_record::kTypeNumber, 3);
  for (int r = 0; r < 3; ++r) {
    spectrum.Value(pairs_record::kColumnH, r, std::to_string(r + 1));
    spectrum.Value(pairs_record::kColumnP, r, std::to_string(10 * (r + 1)) + ".5");
  }
  library.Add(kDescribedPairsRecord, "PR")
      .Text(pairs_record::kDescription, "Wind profile")
      .Value(pairs_record::kColumnH, 0, "0")
      .Value(pairs_record::kColumnP, 0, "1.0");
  library.Add(kDescribedRecord, "D1").Text(described_record::kDescription, "Described entry");

  library.Add(kStressTableRecord, "ST9")
      .Text(stress_table_record::kDescription, "Plain table")
      .Value(stress_table_record::kTemperature, 0, "70")
      .Value(stress_table_record::kStress, 0, "20000")
      .Value(stress_table_record::kProofStress, 0, "99");  // a plain table never shows it
  library.Add(kCreepStressTableRecord, "ST11")
      .Text(stress_table_record::kDescription, "Creep table")
      .Value(stress_table_record::kTemperature, 1, "800")
      .Value(stress_table_record::kProofStress, 0, "15000")
      .Value(stress_table_record::kCreepStress, 1, "9000");
  // A material whose record lies beyond the end of the file.
  library.Add(kMaterialRecord, "CUT").offset = 1000000;
  return library;
}

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetState();
    WriteFile(folder_ / "pipe.lib", SmallLibrary().Text());
    db_.SetLibFilename((folder_ / "pipe.lib").c_str());
  }
  void TearDown() override { ResetState(); }

  TempFolder folder_;
  ScopedCurrentFolder current_{folder_.Path()};
  ScopedEnvironment noSetting_{"DUCTORA_LIB", std::nullopt};
  ScopedEnvironment noSettingsFile_{"TARVEX_CFG", std::nullopt};
  CTarvexPipeDb db_;
};

}  // namespace tarvex::testing
