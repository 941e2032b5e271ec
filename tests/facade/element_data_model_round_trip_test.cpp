// Every kind of element data through the whole model: made in a new model
// with CreateNewObject, saved by the facade, its records checked where the
// layouts put them, and read back from the model file in a fresh process
// state. The tables are those the record tests run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "objects/no_type.h"
#include "records/restraint_records.h"
#include "records/row_record.h"
#include "support/element_data_members.h"
#include "support/element_load_cases.h"
#include "support/fitting_cases.h"
#include "support/kind_round_trip.h"
#include "support/restraint_cases.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;
namespace rr = row_record;

class ElementDataModelRoundTrip : public PipingModelTest {
 protected:
  // Each case starts from a new model; `before` may change its settings.
  template <class T>
  Trip<T> ModelTrip(std::function<void()> before = [] {}) {
    return {[this, before] {
              ResetState();
              db = CTarvexPipeDb();
              ASSERT_TRUE(db.NewFile());
              before();
            },
            [this](T& written) { return SaveInModel(written); }, [this] { return Reopened<T>(); }};
  }

  // The object becomes the item of the first slot of the model's one row,
  // made as a host makes it, and the model is saved.
  template <class T>
  SavedItem SaveInModel(T& written) {
    const TarvexPipeTypes subtype = T().GetSubType();
    // A harmonic excitation needs harmonic settings to be made.
    if (subtype == PipeHarmonic) Objects().CreateNewObject(PipeHarmonicUser, kHarmonicUserId, kNoType);
    auto* item = dynamic_cast<T*>(Objects().CreateNewObject(PipeExtraData, 0, subtype));
    if (!item) {
      ADD_FAILURE() << "CreateNewObject made no item of subtype " << subtype;
      return {};
    }
    written.SetId(item->GetId());
    *item = written;
    AddRow(1, "P1", "From")->SetExtraDataId1(item->GetId());
    EXPECT_TRUE(db.SaveFile(Path().c_str(), false));
    EXPECT_TRUE(testing::IsSoundModel(Path()));
    return {RowAt(1).Word(rr::kElementSlots[0]), RowIndexEntry(1)};
  }

  template <class T>
  T Reopened() {
    Reopen();
    CPipeRow* row = Row(1);
    const T* item = row ? Held<T>(db, row->GetExtraDataId1(), PipeExtraData) : nullptr;
    if (!item) {
      ADD_FAILURE() << "the first slot of row 1 holds no item of the kind";
      return T();
    }
    EXPECT_EQ(item->GetId(), 1);
    return *item;
  }
};

// --- Supports, anchors and displacements ---

TEST_F(ElementDataModelRoundTrip, Displacement) {
  RunRoundTrips<CPipeDispl>(ModelTrip<CPipeDispl>(), 10, kDisplacementNameLink, DisplacementCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Anchor) {
  RunRoundTrips<CPipeAnchor>(ModelTrip<CPipeAnchor>(), 11, kAnchorNameLink, AnchorCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, SupportOfEveryKind) {
  RunRoundTrips<CPipeSupport>(ModelTrip<CPipeSupport>(), 12, kSupportNameLink, SupportCases(), Of);
}

// --- Fittings ---

TEST_F(ElementDataModelRoundTrip, Reducer) {
  RunRoundTrips<CPipeReducer>(ModelTrip<CPipeReducer>(), 23, 64, ReducerCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Cut) { RunRoundTrips<CPipeCut>(ModelTrip<CPipeCut>(), 17, 68, CutCases(), Of); }
TEST_F(ElementDataModelRoundTrip, Tee) { RunRoundTrips<CPipeTee>(ModelTrip<CPipeTee>(), 25, 76, TeeCases(), Of); }
TEST_F(ElementDataModelRoundTrip, Flange) {
  RunRoundTrips<CPipeFlange>(ModelTrip<CPipeFlange>(), 22, 64, FlangeCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Bellows) {
  RunRoundTrips<CPipeBellows>(ModelTrip<CPipeBellows>(), 24, 64, BellowsCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, BallJoint) {
  RunRoundTrips<CPipeBallandSlipJoint>(ModelTrip<CPipeBallandSlipJoint>(), 46, 64, BallJointCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Valve) {
  RunRoundTrips<CPipeValve>(ModelTrip<CPipeValve>(), 21, 64, ValveCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, SIF) { RunRoundTrips<CPipeSIF>(ModelTrip<CPipeSIF>(), 13, 68, SIFCases(), Of); }

// --- Masses, forces and excitations ---

TEST_F(ElementDataModelRoundTrip, Mass) { RunRoundTrips<CPipeMass>(ModelTrip<CPipeMass>(), 16, 68, MassCases(), Of); }
TEST_F(ElementDataModelRoundTrip, Weight) {
  RunRoundTrips<CPipeWeight>(ModelTrip<CPipeWeight>(), 14, 68, WeightCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Force) {
  RunRoundTrips<CPipeForce>(ModelTrip<CPipeForce>(), 15, 78, ForceCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Spectrum) {
  RunRoundTrips<CPipeSpectrum>(ModelTrip<CPipeSpectrum>(), 38, 44, SpectrumCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, Harmonic) {
  RunRoundTrips<CPipeHarmonic>(ModelTrip<CPipeHarmonic>(), 37, 24, HarmonicEnglishCases(), Of);
  RunRoundTrips<CPipeHarmonic>(ModelTrip<CPipeHarmonic>(), 37, 24, HarmonicAxisCases(), Of);
}
TEST_F(ElementDataModelRoundTrip, History) {
  RunRoundTrips<CPipeHistory>(ModelTrip<CPipeHistory>(), 36, 68, HistoryCases(), Of);
}

// The amplitudes cross the records in the model's own input units, both
// when the model is saved and when it is opened again.
TEST_F(ElementDataModelRoundTrip, HarmonicAmplitudesInTheModelsInputUnits) {
  RunRoundTrips<CPipeHarmonic>(ModelTrip<CPipeHarmonic>([this] { Units(db)->SetInputUnits(SI); }), 37, 24,
                               HarmonicSICases(), Of);
}

// --- The bend's mid point ---

// An item of any kind that has a location, located "Mid" in any slot of a
// bend's row, gives the bend its auxiliary record with position code 2.
TEST_F(ElementDataModelRoundTrip, AnItemLocatedMidInAnySlotGivesTheBendItsMidPoint) {
  const struct {
    const char* kind;
    std::function<void(CObjectInventory&, int32_t)> add;
    bool mid;
  } cases[] = {
      {"displacement", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeDispl>(o, id)->SetLocation("Mid"); }, true},
      {"anchor", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeAnchor>(o, id)->SetLocation("mid"); }, true},
      {"support",
       [](CObjectInventory& o, int32_t id) {
         auto* support = AddNewObject<CPipeSupport>(o, id);
         support->SetKind(CPipeSupport::Guide);
         support->SetLocation("MID");
       },
       true},
      {"mass", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeMass>(o, id)->SetLocation("Mid"); }, true},
      {"weight", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeWeight>(o, id)->SetLocation("Mid"); }, true},
      {"force", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeForce>(o, id)->SetLocation("Mid"); }, true},
      {"spectrum", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeSpectrum>(o, id)->SetLocation("Mid"); }, true},
      {"harmonic", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeHarmonic>(o, id)->SetLocation("Mid"); }, true},
      {"history", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeHistory>(o, id)->SetLocation("Mid"); }, true},
      {"flange", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeFlange>(o, id)->SetLocation("Mid"); }, true},
      {"ball joint", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeBallandSlipJoint>(o, id)->SetLocation("M"); },
       true},
      {"Middle is stored as Midd, which abbreviates nothing",
       [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeMass>(o, id)->SetLocation("Middle"); }, false},
      {"a flange located far", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeFlange>(o, id)->SetLocation("Far"); },
       false},
      {"a reducer, which has no location", [](CObjectInventory& o, int32_t id) { AddNewObject<CPipeReducer>(o, id); },
       false},
  };
  int32_t position = 1;
  AddRow(position++, "A", "From");
  for (const auto& c : cases) {
    const int32_t id = position;
    c.add(Objects(), id);
    Add<CPipeCenter>(id, "Long");
    CPipeRow* bend = AddRow(position++, "B");
    bend->SetCenterId(id);
    bend->SetExtraDataId(1 + id % 3, id);
  }
  ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
  EXPECT_TRUE(testing::IsSoundModel(Path()));

  position = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    RecordView record = RowAt(position++);
    ASSERT_EQ(record.Type(), rr::kBendType);
    int mid = record.Word(rr::kBendMid);
    EXPECT_EQ(mid != 0, c.mid);
    if (mid != 0) {
      EXPECT_EQ(At(mid).Type(), bend_record::kType);
      EXPECT_EQ(At(mid).Word(bend_record::kOwner), RowIndexEntry(position - 1));
      EXPECT_EQ(At(mid).Word(bend_record::kPositionWord) & bend_record::kPositionMask,
                bend_record::kMidCode << bend_record::kPositionShift);
    }
  }
}

}  // namespace
}  // namespace tarvex::test
