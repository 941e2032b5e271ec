#pragma once
// Model files whose rows, definitions, materials, centres and comments are
// written record by record into the process's store (support/piping_records.h)
// and then saved as a model file, as an earlier writer could have left them.
#include <gtest/gtest.h>

#include <filesystem>

#include "store/model_file.h"
#include "store/record_store.h"
#include "support/piping_records.h"

namespace pipedb::test {

// The store built so far written as the model file at `path`; the process
// state is fresh afterwards.
inline std::filesystem::path WriteStoreAsModel(const std::filesystem::path& path) {
  tarvex::RebuildFreeList();
  EXPECT_TRUE(tarvex::WriteModelFile(path.string(), true, false)) << path;
  tarvex::ResetState();
  return path;
}

// Labels of 4 characters fill the 4-byte label fields, as a writer that
// did not cut them left them:
//   position 1  point row P1: definition ABCD (its companion holds an extra
//               text "XY" and an extra value 2.5), material MATX, load LD12
//   position 2  point row P2: definition ABCE, material MATX, load LD13
//   position 3  a comment
//   position 4  bend row P4 with a "Long" centre
inline std::filesystem::path WriteLongLabelModel(const std::filesystem::path& path) {
  using namespace tarvex::test;
  MakeStore(32);
  PutRowRecord(1, 1, {.label = "P1", .definition = 3, .loadCase = 10, .material = 6});
  PutRowRecord(2, 2, {.kind = ' ', .label = "P2", .definition = 5, .loadCase = 11, .material = 6});
  PutDefinitionRecord(3, {.label = "ABCD", .size = "4", .schedule = "40", .companion = 4});
  PutCompanionRecord(4, {.extraText = "XY", .extraValue = "2.5", .companionValue = "1"});
  PutDefinitionRecord(5, {.label = "ABCE", .size = "6", .schedule = "80"});
  PutMaterialRecord(6, {.label = "MATX", .density = ".283", .poissonRatio = ".3"});
  PutCommentRecord(3, 7, "a comment");
  PutRowRecord(4, 8, {.type = tarvex::row_record::kBendType, .kind = ' ', .label = "P4", .word72 = 9});
  PutCentreRecord(9, 8, "Long");
  PutLoadRecord(10, {.label = "LD12", .temperatures = {"250", "", ""}, .pressures = {"150", "", ""}});
  PutLoadRecord(11, {.label = "LD13", .temperatures = {"300", "", ""}, .pressures = {"100", "", ""}});
  return WriteStoreAsModel(path);
}

}  // namespace pipedb::test
