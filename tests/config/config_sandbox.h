#pragma once
// A test's own little world for the configuration: a fresh temporary folder
// that is the current directory, the per-user and settings variables pointed
// into it or removed, and everything restored afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "config/settings_lookup.h"
#include "store/model_state.h"

namespace tarvex::testing {

namespace fs = std::filesystem;

inline void WriteTextFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadTextFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ConfigSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tarvex-config-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    savedDirectory_ = fs::current_path();
    for (const char* name : kVariables) {
      const char* value = getenv(name);
      saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(name);
    }
    fs::create_directories(root_ / "work");
    fs::current_path(root_ / "work");
    ResetConfigValues();
    ResetState();
  }

  void TearDown() override {
    fs::current_path(savedDirectory_);
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    ResetConfigValues();
    ResetState();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  static void SetVariable(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }

  const fs::path& Root() const { return root_; }
  fs::path WorkFolder() const { return root_ / "work"; }

 private:
  static constexpr const char* kVariables[] = {"HOME", "APPDATA", "XDG_CONFIG_HOME", "TARVEX_CFG", "TARVEXDEF",
                                               "TARVEX_TEST_SETTING"};
  fs::path root_;
  fs::path savedDirectory_;
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace tarvex::testing
