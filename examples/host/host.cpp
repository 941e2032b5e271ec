// A host program of the piping-model database: it makes a model with four
// rows (a definition and a material, a bend, a support), asks what a save
// could not keep of it, saves it, opens it again and checks what came back.
//   host [FOLDER]   the model is saved as FOLDER/host.dbs (default: the current folder)
#include <tarvexpipedb/tarvexpipedb.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

using namespace TarvexPipeDb;

namespace {

int failures = 0;

void Check(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "host: not as saved: %s\n", what);
    ++failures;
  }
}

template <class Object>
Object* Create(CObjectInventory& objects, TarvexPipeTypes type, int32_t id, TarvexPipeTypes subtype = NoSubType) {
  return dynamic_cast<Object*>(objects.CreateNewObject(type, id, subtype));
}

// Every row names its definition and material by id; the file keeps them by
// label, once per run of rows that share them.
CPipeRow* AddRow(CObjectInventory& objects, int32_t position, const char* label, const char* kind, const char* x,
                 const char* y) {
  auto* row = Create<CPipeRow>(objects, PipeRow, position);  // a row's id is its position
  row->SetLabel(label);
  row->SetDefId(1);
  row->SetMaterialId(1);
  row->SetKind(kind);
  row->SetCoord1(x);
  row->SetCoord2(y);
  row->SetCoord3("0");
  return row;
}

bool MakeAndSave(const std::string& model) {
  CTarvexPipeDb db;
  if (!db.NewFile()) return false;
  CObjectInventory& objects = *db.GetAllPipeObjects();

  auto* definition = Create<CPipeDef>(objects, PipeDef, 1);
  definition->SetLabel("6");
  definition->SetIsNamedSize(0);
  definition->SetNominalSize(6.0f);
  definition->SetSchedule("40");
  auto* material = Create<CPipeMaterial>(objects, PipeMaterial, 1);
  material->SetLabel("A53");
  material->SetDensity(0.283f);

  CPipeRow* first = AddRow(objects, 1, "10", "From", "0", "0");
  first->SetNewDef(true);
  first->SetNewMaterial(true);
  AddRow(objects, 2, "20", "To", "120", "0");
  // A bend: the row names a centre whose label is the radius ("Long").
  CPipeRow* bend = AddRow(objects, 3, "30", "To", "120", "120");
  auto* centre = Create<CPipeCenter>(objects, PipeCenter, 1);
  centre->SetLabel("Long");
  bend->SetCenterId(centre->GetId());
  // A support: element data get their id from the inventory, not from the caller.
  CPipeRow* supported = AddRow(objects, 4, "40", "To", "240", "120");
  auto* support = Create<CPipeSupport>(objects, PipeExtraData, 0, PipeSupport);
  support->SetKind(CPipeSupport::Inclined);  // a kind whose record keeps a direction
  support->SetDirection({0.0f, 2.0f, 0.0f});
  supported->SetExtraDataId1(support->GetId());

  // What the file could not keep is told before the save; this model has none.
  for (const SaveLoss& loss : db.FindSaveLosses()) {
    std::fprintf(stderr, "host: the save would not keep this: %s\n", loss.message.c_str());
    ++failures;
  }

  bool saved = db.SaveFile(model.c_str(), false);
  // The save makes the direction a unit vector, in the host's object too.
  Check(support->GetDirection()[1] == 1.0f, "the saved direction is (0, 1, 0)");
  db.Exit();
  return saved;
}

bool ReopenAndCheck(const std::string& model) {
  CTarvexPipeDb db;
  if (!db.OpenFile(model.c_str())) return false;
  const CObjectInventory& objects = *db.GetAllPipeObjects();
  Check(objects.GetCountByType(PipeRow) == 4, "four rows");
  // The version text comes from the sibling library libquandel.so.
  auto* globals = dynamic_cast<CPipeGlobals*>(objects.GetObjectById(kGlobalsId, PipeGlobals));
  Check(globals != nullptr && globals->GetVersionText()[0] != '\0', "a version text");
  Check(objects.GetCountByType(PipeDef) == 1, "one definition");
  auto* first = dynamic_cast<CPipeRow*>(objects.GetObjectById(1, PipeRow));
  Check(first != nullptr && first->GetDefId() == objects.GetIdByLabel("6", PipeDef, NoSubType), "row 1 names definition 6");
  Check(objects.GetCountBySubType(PipeSupport) == 1, "one support");
  auto* bend = dynamic_cast<CPipeRow*>(objects.GetObjectById(3, PipeRow));
  Check(bend != nullptr && bend->GetCenterId() != 0, "row 3 is a bend");
  auto* supported = dynamic_cast<CPipeRow*>(objects.GetObjectById(4, PipeRow));
  auto* support = supported == nullptr ? nullptr
                                       : dynamic_cast<CPipeSupport*>(
                                             objects.GetObjectById(supported->GetExtraDataId1(), PipeExtraData));
  Check(support != nullptr && support->GetKind() == CPipeSupport::Inclined, "row 4 holds an inclined support");
  Check(support != nullptr && std::fabs(support->GetDirection()[1] - 1.0f) < 1e-6f, "the direction is (0, 1, 0)");
  std::printf("%s: %d rows, %d definition, %d support\n", model.c_str(), objects.GetCountByType(PipeRow),
              objects.GetCountByType(PipeDef), objects.GetCountBySubType(PipeSupport));
  db.Exit();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = std::filesystem::absolute(argc > 1 ? argv[1] : ".");
  std::string model = (folder / "host.dbs").string();
  // OpenFile makes the model's folder the current one; the host's own
  // relative paths are its business, so it keeps its own folder.
  std::filesystem::path start = std::filesystem::current_path();
  bool done = MakeAndSave(model) && ReopenAndCheck(model);
  std::filesystem::current_path(start);
  if (!done) {
    std::fprintf(stderr, "host: cannot save or open %s\n", model.c_str());
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
