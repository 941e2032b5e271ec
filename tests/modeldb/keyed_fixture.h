#pragma once
// The current model's database in a fresh folder, opened and closed the way
// the translations do, with raw access to its keys for what another program
// might have stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "modeldb/model_database.h"
#include "modeldb/orbisto.h"
#include "support/temp_folder.h"
#include "store/model_state.h"

namespace modeldb_test {

class KeyedData : public ::testing::Test {
 protected:
  void SetUp() override {
    tarvex::ResetState();
    tarvex::State().modelBasePath = (folder.Path() / "PIPE").string();
    ASSERT_TRUE(tarvex::OpenModelDatabase());
  }
  void TearDown() override { tarvex::CloseModelDatabase(); }

  // Closes (committing) and opens again, as the next open of the model does.
  void Reopen() {
    ASSERT_TRUE(tarvex::CloseModelDatabase());
    ASSERT_TRUE(tarvex::OpenModelDatabase());
  }

  static int16_t Handle() { return tarvex::State().modelDatabase; }

  static void PutText(const std::string& key, std::string text) {
    ASSERT_EQ(tarvex::ORBISTO_ModelString(Handle(), tarvex::kModelWrite, key.c_str(), text.data(),
                                          static_cast<int32_t>(text.size())),
              tarvex::kModelOk);
  }
  static void PutDouble(const std::string& key, double value) {
    ASSERT_EQ(tarvex::ORBISTO_ModelDouble(Handle(), tarvex::kModelWrite, key.c_str(), &value), tarvex::kModelOk);
  }
  static void PutInteger(const std::string& key, int32_t value) {
    ASSERT_EQ(tarvex::ORBISTO_ModelInteger(Handle(), tarvex::kModelWrite, key.c_str(), &value), tarvex::kModelOk);
  }
  static void Remove(const std::string& key) {
    tarvex::ORBISTO_ModelUtility(Handle(), tarvex::kModelRemoveKey, key.c_str());
  }
  // The text under the key as a 16-byte read gives it, or nothing.
  static std::optional<std::string> Text(const std::string& key) {
    char text[16];
    if (tarvex::ORBISTO_ModelString(Handle(), tarvex::kModelRead, key.c_str(), text, sizeof text) < 0)
      return std::nullopt;
    return std::string(text);
  }
  static std::optional<double> Double(const std::string& key) {
    double value = 0;
    if (tarvex::ORBISTO_ModelDouble(Handle(), tarvex::kModelRead, key.c_str(), &value) < 0) return std::nullopt;
    return value;
  }

  tarvex::testing::TempFolder folder;
};

}  // namespace modeldb_test
