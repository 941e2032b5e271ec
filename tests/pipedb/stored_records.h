#pragma once
// A model's records as `pipedb records --json` shows them, for comparing
// two saves of one model record by record.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "library_model.h"

namespace pipedb::test {

// The stored model as `pipedb records` shows it, without what every save
// changes (stamps, change counts, editing time) and the file's own name.
inline nlohmann::json StoredRecords(const std::filesystem::path& model) {
  nlohmann::json records = JsonOf({"records", "--json", model.string()});
  records.erase("file");
  for (const char* field : {"changeCount", "savedChangeCount", "lastChangeDate", "lastChangeTime", "lastOpenedDate",
                            "lastStampTime", "editingDays", "editingTime", "modelName"})
    records["modelHeader"].erase(field);
  return records;
}

// Record by record, so that a difference shows as itself.
inline void ExpectSameStore(nlohmann::json actual, nlohmann::json expected) {
  nlohmann::json actualRecords = actual["records"], expectedRecords = expected["records"];
  actual.erase("records");
  expected.erase("records");
  EXPECT_EQ(actual, expected);
  ASSERT_EQ(actualRecords.size(), expectedRecords.size());
  for (size_t i = 0; i < actualRecords.size(); ++i)
    EXPECT_EQ(actualRecords[i], expectedRecords[i]) << "record " << i;
}

}  // namespace pipedb::test
