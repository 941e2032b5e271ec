/*
 * Looks up the plugin's version function anew for each test and calls it through a plain function
 * pointer. Both output buffers sit in one struct with guard bytes behind them, so one call can be
 * checked for its return value, its texts and writes that run too far.
 */
#include <cstring>

#include "plugin_fixture.h"

namespace tarvex {
namespace {

// Two 64-byte buffers with guard bytes after each, so a write past a buffer
// shows.
struct VersionBuffers {
  char version[TARVEX_VERSION_TEXT_SIZE];
  char guardA[8];
  char other[TARVEX_VERSION_TEXT_SIZE];
  char guardB[8];
};

class VersionPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    get = testing::LoadPluginFunction<GetPipeVersionInfoExFn>(library, "libquandel.so", "GetPipeVersionInfoEx");
    ASSERT_NE(get, nullptr);
    // Filling with a non-zero byte also means that a terminator found later was written by the
    // plugin.
    std::memset(&buffers, 'x', sizeof buffers);
  }
  void ExpectGuardsUntouched() const {
    EXPECT_EQ(std::string(buffers.guardA, 8), std::string(8, 'x'));
    EXPECT_EQ(std::string(buffers.guardB, 8), std::string(8, 'x'));
  }
  DynamicLibrary library;
  GetPipeVersionInfoExFn get = nullptr;
  VersionBuffers buffers;
};

TEST_F(VersionPlugin, TellsTheFileFormatVersion) {
  EXPECT_NE(get("Tubrix.exe", buffers.version, buffers.other), 0);
  EXPECT_STREQ(buffers.version, "10.00");
  EXPECT_NE(std::memchr(buffers.other, '\0', TARVEX_VERSION_TEXT_SIZE), nullptr);
  ExpectGuardsUntouched();
}

TEST_F(VersionPlugin, KeepsBothTextsInsideTheirBuffers) {
  std::string longName(300, 'N');
  EXPECT_NE(get(longName.c_str(), buffers.version, buffers.other), 0);
  // The 300-character name cannot fit, so the text is cut to 63 characters plus its terminator.
  EXPECT_EQ(std::strlen(buffers.other), TARVEX_VERSION_TEXT_SIZE - 1u);
  ExpectGuardsUntouched();
}

TEST_F(VersionPlugin, RefusesAMissingVersionBuffer) {
  EXPECT_EQ(get("Tubrix.exe", nullptr, buffers.other), 0);
  // Only the version buffer is required: without it the call returns 0, while a missing file name
  // and second buffer still give the version.
  EXPECT_NE(get(nullptr, buffers.version, nullptr), 0);
  EXPECT_STREQ(buffers.version, "10.00");
}

}  // namespace
}  // namespace tarvex
