#pragma once
// Models with content of every kind, made with the library as a host makes
// them: objects from CreateNewObject in a new model's inventory. The
// corruption test damages such a model; the fuzz seed writer saves each
// part as a small model of its own.
#include <cstring>

#include "pipedb/user_tables_model.h"
#include "store/record_links.h"
#include "tarvexpipedb/tarvexpipedb.h"

namespace tarvex::testing {

template <class Object>
Object* CreateObject(CObjectInventory& objects, TarvexPipeDb::TarvexPipeTypes type, int32_t id,
                     TarvexPipeDb::TarvexPipeTypes subtype = static_cast<TarvexPipeDb::TarvexPipeTypes>(0)) {
  return dynamic_cast<Object*>(objects.CreateNewObject(type, id, subtype));
}

// Rows with a definition, a material and load cases, a bend and its
// centre, a comment, and element data of several kinds with their
// continuation and name records.
inline void AddRowsOfEveryKind(CObjectInventory& objects) {
  using namespace TarvexPipeDb;
  CreateObject<CPipeDef>(objects, PipeDef, 1)->SetLabel("D1");
  CreateObject<CPipeMaterial>(objects, PipeMaterial, 1)->SetLabel("M1");
  auto* load = CreateObject<CPipeLoad>(objects, PipeLoad, 1);
  load->SetLabel("L1");
  load->SetTemperature(0, 300);
  load->SetPressure(0, 10);
  load = CreateObject<CPipeLoad>(objects, PipeLoad, 2);
  load->SetLabel("L2");
  load->SetTemperature(1, 150);
  CreateObject<CPipeSupport>(objects, PipeExtraData, 1, PipeSupport)->SetLabel("S1");
  CreateObject<CPipeAnchor>(objects, PipeExtraData, 2, PipeAnchor)->SetLabel("A1");
  CreateObject<CPipeFlange>(objects, PipeExtraData, 3, PipeFlange);
  CreateObject<CPipeMass>(objects, PipeExtraData, 4, PipeMass);
  CreateObject<CPipeForce>(objects, PipeExtraData, 5, PipeForce);
  CreateObject<CPipeBellows>(objects, PipeExtraData, 6, PipeBellows);
  auto* from = CreateObject<CPipeRow>(objects, PipeRow, 1);
  from->SetKind("From");
  from->SetDefId(1);
  from->SetMaterialId(1);
  from->SetLoadId(1);
  from->SetExtraDataId1(1);
  from->SetExtraDataId2(2);
  CreateObject<CPipeCenter>(objects, PipeCenter, 2)->SetLabel("Long");
  auto* bend = CreateObject<CPipeRow>(objects, PipeRow, 2);
  bend->SetCenterId(2);
  bend->SetExtraDataId1(3);
  CreateObject<CPipeComment>(objects, PipeComment, 3)->SetCommentText("a comment");
  auto* last = CreateObject<CPipeRow>(objects, PipeRow, 4);
  last->SetLoadId(2);
  last->SetExtraDataId1(4);
  last->SetExtraDataId2(5);
  last->SetExtraDataId3(6);
}

// View settings: whole record images, each with its record type.
inline void AddViewSettings(CObjectInventory& objects) {
  auto* view = new CPipeViewSettings();
  view->SetId(TarvexPipeDb::kViewSettingsId);
  uint8_t image[CPipeViewSettings::kImageSize];
  for (int i = 1; i < CPipeViewSettings::kImageSize; ++i) image[i] = static_cast<uint8_t>(i * 7 + 1);
  image[0] = record_type::kViewSettingsD;
  view->SetSettingsD(image);
  image[0] = record_type::kViewSettingsE;
  view->SetSettingsE(image);
  image[0] = record_type::kViewSettingsF;
  view->SetSettingsF(image);
  objects.AddObject(view);
}

// A load combination table as a user edits it: factors other than one
// chained in a combination. Needs a save before (the first save builds the
// default table) and one after; false when the model has no table to edit.
inline bool EditLoadCombinationTable(CTarvexPipeDb& db) {
  CLoadBuff buffer{};
  if (db.GetLoadBuff(&buffer) <= 1) return false;
  std::memcpy(buffer.factorCells[0][1], "0.50", 5);
  std::memcpy(buffer.factorCells[0][2], "1.25", 5);
  std::memcpy(buffer.factorCells[1][2], "2.0", 4);
  return db.SetLoadBuff(&buffer);
}

// Everything above with the user tables and every dynamic load setting.
inline void AddContentOfEveryKind(CObjectInventory& objects) {
  AddRowsOfEveryKind(objects);
  pipedb::test::AddUserTablesAndSettings(objects);
  AddViewSettings(objects);
}

}  // namespace tarvex::testing
