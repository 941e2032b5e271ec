// A save that cannot write every byte: the file-size limit makes the write
// fail for real (the machines run as root, so permissions would not).
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <string>

#include "../support/child_process.h"
#include "store/model_file.h"
#include "store/model_file_fixture.h"

namespace {
using namespace tarvex;
using namespace tarvex::test;
namespace mh = model_header;

using tarvex::testing::InChildProcess;
using tarvex::testing::SetFileSizeLimit;

TEST(ModelFileSaveFailure, ReportsFailureLeavesTheFileAndUndoesTheStamps) {
  TempFolder folder;
  const fs::path target = folder / "m.dbs";
  const std::vector<uint8_t> previous(4000, 0xAB);
  WriteAll(target, previous);

  std::string report = InChildProcess([&] {
    std::string failures;
    auto check = [&failures](bool holds, const char* what) {
      if (!holds) failures += std::string(what) + "\n";
    };
    signal(SIGXFSZ, SIG_IGN);
    ResetState();
    InstallModel(SmallModel(3, 5));  // 5354 bytes: more than the limit lets through
    uint8_t* h = State().header.modelHeader.data();
    WriteWord(h + mh::kChangeCount, 4);
    WriteWord(h + mh::kSavedChangeCount, 2);
    State().modelName = "before";
    const HeaderBlocks header = State().header;
    char lastStamp[sizeof State().lastTimeStamp];
    std::memcpy(lastStamp, State().lastTimeStamp, sizeof lastStamp);

    SetFileSizeLimit(3000);
    check(!WriteModelFile(target.string(), true, false), "a failed write reports false");
    check(ReadAll(target) == previous, "the previous file is untouched");
    check(State().header.modelHeader == header.modelHeader, "the header's counts and stamps are restored");
    check(std::memcmp(lastStamp, State().lastTimeStamp, sizeof lastStamp) == 0, "the last time stamp is restored");
    check(State().modelName == "before", "the model name is restored");
    check(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()) == 1,
          "no temporary file is left");

    SetFileSizeLimit(RLIM_INFINITY);
    check(WriteModelFile(target.string(), true, false), "the retry succeeds");
    check(ReadAll(target).size() == 5354, "the retry writes the whole model");
    check(ReadWord(h + mh::kSavedChangeCount) == 4, "the retry counts the changes as saved, as a first try does");
    check(std::strlen(reinterpret_cast<char*>(h + mh::kLastChangeDate)) == 10, "the retry stamps the last change");
    check(State().modelName == "m", "the retry takes the new name");
    return failures;
  });
  EXPECT_EQ(report, "");
}

}  // namespace
