#pragma once
// A test's own little world for the configuration: a fresh temporary folder
// that is the current directory, the per-user and settings variables pointed
// into it or removed, and everything restored afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "store/model_state.h"
#include "support/temp_folder.h"

namespace tarvex::testing {

namespace fs = std::filesystem;

inline void WriteTextFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  WriteFile(path, text);
}

class ConfigSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"HOME", "APPDATA", "XDG_CONFIG_HOME", "TARVEX_CFG", "TARVEXDEF", "TARVEX_TEST_SETTING",
                             "TARVEX_DUMP", "TARVEX_VERSION_LIBRARY", "TARVEX_CONFIG_LIBRARY"})
      variables_.emplace_back(name, std::nullopt);
    fs::create_directories(WorkFolder());
    here_ = std::make_unique<ScopedCurrentFolder>(WorkFolder());
    ResetState();
  }

  void TearDown() override {
    here_.reset();
    while (!variables_.empty()) variables_.pop_back();
    ResetState();
  }

  // Set until the end of the case.
  void SetVariable(const char* name, const std::string& value) { variables_.emplace_back(name, value); }

  // Writes the settings file and names it in "TARVEX_CFG".
  void UseSettingsFile(const std::string& text) {
    WriteTextFile(SettingsFile(), text);
    SetVariable("TARVEX_CFG", SettingsFile().string());
  }
  fs::path SettingsFile() const { return root_ / "settings.cfg"; }

  const fs::path& Root() const { return root_.Path(); }
  fs::path WorkFolder() const { return root_ / "work"; }

 private:
  TempFolder root_;
  std::list<ScopedEnvironment> variables_;  // restored last set first
  std::unique_ptr<ScopedCurrentFolder> here_;
};

}  // namespace tarvex::testing
