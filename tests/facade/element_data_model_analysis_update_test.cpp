// Re-reading a model after an analysis: the supports of the undesigned kind
// take the vector that the analysis wrote into their records, and nothing
// else changes.
#include <array>
#include <string>

#include "facade/element_data_records.h"
#include "facade/facade_fixture.h"
#include "objects/no_type.h"
#include "records/restraint_records.h"
#include "store/model_file.h"
#include "store/row_index.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
namespace sr = support_record;
namespace sc = support_continuation_record;
using Vector = std::array<float, 3>;

// A support record of kind `code` whose vector field holds `vector0`.
RecordView PutSupport(int index, int owner, uint8_t code, const char* vector0, int continuation = 0) {
  RecordView support = PutElement(index, sr::kType, owner);
  support.SetByte(sr::kKindCode, code);
  PutText(support, sr::kVector0, vector0);
  support.SetWord(sr::kContinuation, static_cast<int16_t>(continuation));
  return support;
}

class SupportAnalysisUpdate : public FacadeTest {
 protected:
  // The file an analysis left behind:
  //   position 1, a point (record 1): an undesigned support with its
  //     continuation record, a rigid support, an undesigned support record;
  //   position 2, a bend point (record 6): an undesigned support whose
  //     continuation link names no record, a record of type 26 with code 4;
  //   position 3, a comment (record 9) whose slot word names an undesigned
  //     support record.
  fs::path WriteAnalysedModel() {
    MakeStore(32);
    PutRow(1, 1, {2, 4, 5});
    PutSupport(2, 1, sr::kCodeUndesigned, "1.5", 3);
    RecordView continuation = Put(3, sc::kType);
    PutText(continuation, sc::kVector1, "2.5");
    PutText(continuation, sc::kVector2, "-3");
    PutSupport(4, 1, sr::kCodeRigid, "9");
    PutSupport(5, 1, sr::kCodeUndesigned, "7");

    PutRow(2, 6, {7, 8, 0}, record_type::kBendPoint);
    PutSupport(7, 6, sr::kCodeUndesigned, "0.25", 999);
    RecordView shared = PutElement(8, record_type::kSupportSharedList, 6);
    shared.SetByte(sr::kKindCode, sr::kCodeUndesigned);
    PutText(shared, sr::kVector0, "5");

    PutRow(3, 9, {10, 0, 0}, record_type::kUntyped);
    PutSupport(10, 9, sr::kCodeUndesigned, "5");
    RebuildFreeList();
    fs::path path = folder_ / "analysed.dbs";
    WriteModel(path);
    return path;
  }

  CPipeObject* Make(TarvexPipeTypes type, int32_t id, TarvexPipeTypes subtype = kNoType) {
    CPipeObject* made = db_.GetAllPipeObjects()->CreateNewObject(type, id, subtype);
    EXPECT_NE(made, nullptr);
    return made;
  }
  CPipeSupport* MakeSupport(int32_t kind, Vector vector) {
    auto* support = static_cast<CPipeSupport*>(Make(PipeExtraData, 0, PipeSupport));
    support->SetKind(kind);
    support->SetStiffness(2.5f);
    support->SetSupportVector(vector);
    return support;
  }
  void MakeRow(int32_t position, std::array<int32_t, 3> items) {
    auto* row = static_cast<CPipeRow*>(Make(PipeRow, position));
    for (int n = 1; n <= 3; ++n) row->SetExtraDataId(n, items[static_cast<size_t>(n - 1)]);
  }
  const CPipeSupport* Support(int32_t id) { return Held<CPipeSupport>(db_, id, PipeExtraData); }

  CTarvexPipeDb db_;
};

TEST_F(SupportAnalysisUpdate, OnlyTheSupportsInTheSlotsOfUndesignedSupportRecordsTakeTheirVector) {
  const fs::path path = WriteAnalysedModel();
  ASSERT_TRUE(db_.NewFile());
  const Vector eights = {8.0f, 8.0f, 8.0f};
  MakeSupport(CPipeSupport::Undesigned, {});     // 1
  MakeSupport(CPipeSupport::Rigid, eights);      // 2
  Make(PipeExtraData, 0, PipeAnchor);            // 3: edited into an anchor since the open
  MakeSupport(CPipeSupport::Undesigned, eights);  // 4
  MakeSupport(CPipeSupport::Undesigned, eights);  // 5
  MakeSupport(CPipeSupport::Undesigned, eights);  // 6
  MakeRow(1, {1, 2, 3});
  MakeRow(2, {4, 5, 0});
  MakeRow(3, {6, 0, 0});
  const CPipeAnchor anchorBefore = *Held<CPipeAnchor>(db_, 3, PipeExtraData);

  EXPECT_TRUE(db_.UpdateAnalysisData(path.c_str()));

  struct Expected {
    int32_t id;
    Vector vector;
    const char* why;
  };
  const Expected expected[] = {
      {1, {1.5f, 2.5f, -3.0f}, "undesigned, with its continuation record"},
      {2, eights, "a rigid support record"},
      {4, {0.25f, 8.0f, 8.0f}, "a continuation link that names no record keeps [1] and [2]"},
      {5, eights, "a record of type 26 is no support"},
      {6, eights, "a comment position"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.why);
    const CPipeSupport* support = Support(e.id);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(SameBytes(support->GetSupportVector(), e.vector));
    EXPECT_TRUE(SameBits(support->GetStiffness(), 2.5f)) << "only the vector changes";
  }
  const CPipeAnchor* anchor = Held<CPipeAnchor>(db_, 3, PipeExtraData);
  ASSERT_NE(anchor, nullptr);
  EXPECT_TRUE(anchor->IsSameAs(anchorBefore));
}

TEST_F(SupportAnalysisUpdate, ItemsAreFoundThroughTheRowInHandAtEachPosition) {
  const fs::path path = WriteAnalysedModel();
  ASSERT_TRUE(db_.NewFile());
  CPipeSupport* support = MakeSupport(CPipeSupport::Undesigned, {});
  // Item 1 sits in slot 0 of row 2 only: position 1 has no row in hand.
  MakeRow(2, {1, 0, 0});
  EXPECT_TRUE(db_.UpdateAnalysisData(path.c_str()));
  EXPECT_TRUE(SameBytes(Support(1)->GetSupportVector(), Vector{0.25f, 0.0f, 0.0f}));

  support->SetSupportVector({});
  ASSERT_TRUE(db_.GetAllPipeObjects()->RemoveObject(PipeRow, 2));
  EXPECT_TRUE(db_.UpdateAnalysisData(path.c_str()));
  EXPECT_TRUE(SameBytes(Support(1)->GetSupportVector(), Vector{})) << "no row in hand names it";
}

// The whole cycle: a model saved and opened, the file changed as an
// analysis changes it, and re-read into the objects in hand. The rows take
// their analysis words in the same pass.
TEST_F(SupportAnalysisUpdate, TheSupportsOfAnOpenedModelTakeTheVectorsOfTheReReadFile) {
  ASSERT_TRUE(db_.NewFile());
  MakeSupport(CPipeSupport::Undesigned, {});
  MakeSupport(CPipeSupport::Spring, {});
  MakeRow(1, {0, 1, 0});
  MakeRow(2, {2, 0, 0});
  const fs::path path = folder_ / "model.dbs";
  ASSERT_TRUE(db_.SaveFile(path.c_str(), false));
  db_ = CTarvexPipeDb();
  ASSERT_TRUE(db_.OpenFile(path.c_str()));
  ASSERT_NE(Support(1), nullptr);
  const CPipeSupport springBefore = *Support(2);

  // The analysis writes the designed vector and the row's analysis words.
  ResetState();
  ASSERT_TRUE(ReadModelFile((folder_ / "model").string()));
  for (int position : {1, 2}) {
    RecordView row = At(RowIndexEntry(position));
    row.SetWord(66, static_cast<int16_t>(10 * position));
    for (int slot : row_links::kElementSlots) {
      if (row.Word(slot) == 0) continue;
      RecordView support = At(row.Word(slot));
      PutText(support, sr::kVector0, std::string("4.5") + '\0');
      PutText(At(support.Word(sr::kContinuation)), sc::kVector1, std::string("-5.25") + '\0');
      PutText(At(support.Word(sr::kContinuation)), sc::kVector2, std::string("6") + '\0');
    }
  }
  WriteModel(path);

  EXPECT_TRUE(db_.UpdateAnalysisData(path.c_str()));
  EXPECT_TRUE(SameBytes(Support(1)->GetSupportVector(), Vector{4.5f, -5.25f, 6.0f}));
  EXPECT_TRUE(Support(2)->IsSameAs(springBefore)) << "a spring support keeps its vector";
  EXPECT_EQ(Held<CPipeRow>(db_, 1, PipeRow)->GetAnalysisWord2(), 10);
  EXPECT_EQ(Held<CPipeRow>(db_, 2, PipeRow)->GetAnalysisWord2(), 20);
}

}  // namespace
}  // namespace tarvex::test
