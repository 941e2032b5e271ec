// Definitions, materials and load cases that are different objects come
// back as different objects after a save and a reopen, whatever their labels:
// the records keep 3 characters of a label, so labels that coincide there
// are stored made unique, and the keyed database gives the whole labels back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "facade/piping_model.h"
#include "tarvexpipedb/pipe_load.h"
#include "text/ascii.h"

namespace tarvex::test {
namespace {

using namespace TarvexPipeDb;

// One kind of object that rows share: how a test makes one with a value
// that tells it apart, points a row at it, and reads both back.
struct SharedKind {
  const char* name;
  TarvexPipeTypes type;
  std::function<void(CObjectInventory&, int id, const char* label, float value)> make;
  std::function<void(CPipeRow&, int id)> point;
  std::function<int32_t(const CPipeRow&)> idOf;
  std::function<float(const CPipeObject&)> valueOf;
};

const SharedKind kKinds[] = {
    {"definition", PipeDef,
     [](CObjectInventory& objects, int id, const char* label, float value) {
       CPipeDef* definition = AddNewObject<CPipeDef>(objects, id, label);
       definition->SetIsNamedSize(0);
       definition->SetNominalSize(value);
     },
     [](CPipeRow& row, int id) { row.SetDefId(id); }, [](const CPipeRow& row) { return row.GetDefId(); },
     [](const CPipeObject& object) { return dynamic_cast<const CPipeDef&>(object).GetNominalSize(); }},
    {"material", PipeMaterial,
     [](CObjectInventory& objects, int id, const char* label, float value) {
       AddNewObject<CPipeMaterial>(objects, id, label)->SetDensity(value);
     },
     [](CPipeRow& row, int id) { row.SetMaterialId(id); }, [](const CPipeRow& row) { return row.GetMaterialId(); },
     [](const CPipeObject& object) { return dynamic_cast<const CPipeMaterial&>(object).GetDensity(); }},
    {"load case", PipeLoad,
     [](CObjectInventory& objects, int id, const char* label, float value) {
       AddNewObject<CPipeLoad>(objects, id, label)->SetTemperature(0, value);
     },
     [](CPipeRow& row, int id) { row.SetLoadId(id); }, [](const CPipeRow& row) { return row.GetLoadId(); },
     [](const CPipeObject& object) { return dynamic_cast<const CPipeLoad&>(object).GetTemperature(0); }},
};

struct LabelCase {
  std::vector<std::string> labels;  // object k is labelled labels[k]
  std::vector<std::string> stored;  // what their records hold
};

const LabelCase kLabelCases[] = {
    {{"", ""}, {"", "1"}},                       // two new objects, never labelled
    {{"SCH40A", "SCH40B"}, {"SCH", "SC1"}},      // the same once cut to 3 characters
    {{"ab", "AB"}, {"ab", "AB1"}},               // the same but for case
    {{"X", "X", "X"}, {"X", "X1", "X2"}},        // one label, three objects
    {{"SC1", "SCH40", "SCH"}, {"SC1", "SCH", "SC2"}},  // a made-unique form taken already
};

class DistinctLabelsSaveOpen : public PipingModelTest {
 protected:
  // Row k + 1 names object k; one more row names object 0 again.
  void Build(const SharedKind& kind, const LabelCase& c) {
    const int objects = static_cast<int>(c.labels.size());
    for (int k = 0; k < objects; ++k) {
      kind.make(Objects(), k + 1, c.labels[k].c_str(), Value(k));
      kind.point(*AddRow(k + 1, "P", k == 0 ? "From" : "To"), k + 1);
    }
    kind.point(*AddRow(objects + 1, "P"), 1);
  }
  static float Value(int k) { return 10.0f + static_cast<float>(k); }

  // Row k + 1 names an object of its own with the value of object k and the
  // label labels[k].
  void ExpectObjects(const SharedKind& kind, const std::vector<std::string>& labels) {
    EXPECT_EQ(Objects().GetCountByType(kind.type), static_cast<int>(labels.size()));
    for (int k = 0; k < static_cast<int>(labels.size()); ++k) {
      const CPipeObject* object = Objects().GetObjectById(kind.idOf(*Row(k + 1)), kind.type);
      ASSERT_NE(object, nullptr) << kind.name << " of row " << k + 1;
      EXPECT_EQ(kind.valueOf(*object), Value(k)) << kind.name << " of row " << k + 1;
      EXPECT_EQ(object->GetLabel(), labels[k]) << kind.name << " of row " << k + 1;
    }
  }
};

TEST_F(DistinctLabelsSaveOpen, ComeBackAsDistinctObjectsWithAndWithoutTheKeyedDatabase) {
  for (const SharedKind& kind : kKinds) {
    for (const LabelCase& c : kLabelCases) {
      SCOPED_TRACE(std::string(kind.name) + " labels " + c.labels[0] + ", " + c.labels[1]);
      ResetState();
      db = CTarvexPipeDb();
      ASSERT_TRUE(db.NewFile());
      fs::remove(folder_ / "model.tdb");
      Build(kind, c);
      const int objects = static_cast<int>(c.labels.size());

      SaveAndReopen();
      ExpectObjects(kind, c.labels);
      EXPECT_EQ(kind.idOf(*Row(objects + 1)), kind.idOf(*Row(1))) << "rows of one object share it";

      ASSERT_TRUE(fs::remove(folder_ / "model.tdb"));
      Reopen();
      ExpectObjects(kind, c.stored);
    }
  }
}

// The rows of one object share one record, however long its label.
TEST_F(DistinctLabelsSaveOpen, RowsOfOneObjectShareOneRecord) {
  for (const SharedKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    ResetState();
    db = CTarvexPipeDb();
    ASSERT_TRUE(db.NewFile());
    kind.make(Objects(), 1, "LONGER LABEL", 1.0f);
    for (int id = 1; id <= 3; ++id) kind.point(*AddRow(id, "P", id == 1 ? "From" : "To"), 1);
    ASSERT_TRUE(db.SaveFile(Path().c_str(), false));
    const int rowWord = kind.type == PipeDef ? 52 : kind.type == PipeLoad ? 54 : 56;
    const int16_t first = RecordView(GetRecord(RowIndexEntry(1))).Word(rowWord);
    EXPECT_NE(first, 0);
    for (int id = 2; id <= 3; ++id) EXPECT_EQ(RecordView(GetRecord(RowIndexEntry(id))).Word(rowWord), first) << id;
  }
}

}  // namespace
}  // namespace tarvex::test
