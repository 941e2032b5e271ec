// A save that fails leaves the model in hand as it was, whatever made it
// fail: every object with every member (as the model's document shows them,
// and the coordinate texts a save pads), no object that the save made (the
// load-combination table of a model that had none), and the store the
// save tidied and wrote (header blocks, records, keyed data). A second try
// then behaves as the first.
#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include "document/model_document.h"
#include "library_model.h"
#include "support/every_kind_model.h"
#include "support/store_snapshot.h"

namespace pipedb::test {
namespace {

namespace fs = std::filesystem;
using namespace TarvexPipeDb;

// What the host and the process hold of the model in hand.
struct ModelInHand {
  std::string document;
  std::vector<std::string> rowTexts;  // each row's coordinate texts, as held
  tarvex::test::StoreSnapshot store;
  tarvex::ModelValues keyedData;
};

ModelInHand TakeModelInHand(const CObjectInventory& objects) {
  ModelInHand taken{DocumentText(objects), {}, tarvex::test::StoreSnapshot::Take(), tarvex::State().keyedData};
  for (auto it = objects.Begin(PipeRow); it != objects.End(PipeRow); ++it)
    if (const auto* row = dynamic_cast<const CPipeRow*>(*it))
      for (int n = 1; n <= 3; ++n) taken.rowTexts.push_back(row->GetCoord(n));
  return taken;
}

enum class Failure { kMissingFolder, kSavedByAnotherProgram, kBeyondTheRecords };

struct FailureCase {
  const char* name;
  Failure failure;
  int reason;  // the errno of the failed save
};

// The first line of `actual` that is not that of `expected`, with its
// number; empty when the two are the same.
std::string FirstLineThatDiffers(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA)), moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) return "";
    if (moreA != moreE || lineA != lineE)
      return "line " + std::to_string(number) + ": " + (moreA ? lineA : "(none)") + " where " +
             (moreE ? lineE : "(none)") + " was";
  }
}

class FailedSave : public LibraryModelTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // Rows of every kind whose coordinate texts a save pads, and the user
  // tables and dynamic settings; no load-combination table yet.
  void AddContent() {
    tarvex::testing::AddContentOfEveryKind(Objects());
    for (int position : {1, 2, 4}) Held<CPipeRow>(PipeRow, position)->SetCoord1("5");
    ASSERT_EQ(Objects().GetCountByType(PipeLoadCombo), 0);
  }

  // Enough rows with three supports each that the model needs more records
  // than a model file holds.
  void AddRowsBeyondTheStore() {
    for (int position = 10; position < 3400; ++position) {
      auto* row = Create<CPipeRow>(PipeRow, position);
      row->SetKind("To");
      row->SetCoord1("1");
      for (int slot = 1; slot <= 3; ++slot) {
        auto* support = dynamic_cast<CPipeSupport*>(Objects().CreateNewObject(PipeExtraData, 0, PipeSupport));
        support->SetKind(CPipeSupport::Rigid);
        row->SetExtraDataId(slot, support->GetId());
      }
    }
  }

  // The model in hand, and what will make its save to the path returned fail.
  fs::path Prepare(Failure failure) {
    const fs::path model = folder / "model.dbs";
    switch (failure) {
      case Failure::kMissingFolder:
        AddContent();
        return folder / "missing" / "model.dbs";
      case Failure::kSavedByAnotherProgram:
        EXPECT_TRUE(db.SaveFile(model.c_str(), false));  // the model in hand is that save's
        AddContent();
        EXPECT_EQ(RunPipedb({"new", model.string(), "--force"}).status, 0);  // then another program saves
        return model;
      case Failure::kBeyondTheRecords:
        AddContent();
        AddRowsBeyondTheStore();
        return model;
    }
    return {};
  }

  void ExpectAsItWas(const ModelInHand& before) {
    const ModelInHand after = TakeModelInHand(Objects());
    EXPECT_EQ(FirstLineThatDiffers(after.document, before.document), "");
    EXPECT_EQ(after.rowTexts, before.rowTexts);
    EXPECT_TRUE(after.store.header.modelHeader == before.store.header.modelHeader);
    EXPECT_TRUE(after.store.header.rowIndexHeader == before.store.header.rowIndexHeader);
    EXPECT_TRUE(after.store.header.rowIndexTable == before.store.header.rowIndexTable);
    EXPECT_TRUE(after.store.header.auxiliaryBlock == before.store.header.auxiliaryBlock);
    EXPECT_TRUE(after.store.records == before.store.records) << "records";
    EXPECT_TRUE(after.keyedData == before.keyedData) << "keyed data";
  }
};

bool AnswerYes(const char*, const char*, void*) { return true; }

TEST_P(FailedSave, LeavesTheModelInHandAsItWasAndARetrySaves) {
  const fs::path target = Prepare(GetParam().failure);
  const ModelInHand before = TakeModelInHand(Objects());

  errno = 0;
  EXPECT_FALSE(db.SaveFile(target.c_str(), false));
  EXPECT_EQ(errno, GetParam().reason) << db.GetSaveProblem();
  ExpectAsItWas(before);
  EXPECT_EQ(Objects().GetCountByType(PipeLoadCombo), 0);
  if (GetParam().failure == Failure::kBeyondTheRecords) return;

  // A second try that can write makes the table and pads the texts, as a
  // first save does.
  fs::create_directories(target.parent_path());
  TarvexSetPromptHandler(AnswerYes, nullptr);
  const bool saved = db.SaveFile(target.c_str(), false);
  TarvexSetPromptHandler(nullptr, nullptr);
  ASSERT_TRUE(saved) << db.GetSaveProblem();
  EXPECT_EQ(Objects().GetCountByType(PipeLoadCombo), 1);
  EXPECT_STREQ(Held<CPipeRow>(PipeRow, 1)->GetCoord1(), "5       ");
}

INSTANTIATE_TEST_SUITE_P(Table, FailedSave,
                         ::testing::Values(FailureCase{"AFolderThatDoesNotExist", Failure::kMissingFolder, ENOENT},
                                           FailureCase{"NoToSavingOverAnotherProgramsSave",
                                                       Failure::kSavedByAnotherProgram, ECANCELED},
                                           FailureCase{"AModelBeyondTheRecordsOfAModelFile",
                                                       Failure::kBeyondTheRecords, EFBIG}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pipedb::test
