#pragma once
// A store built record by record, an inventory, and the piping translation
// run over them position by position (reading) or object by object (writing).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "store/row_index.h"
#include "support/piping_records.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "translation/piping/piping_translation.h"

namespace tarvex::test {

class PipingStore : public ::testing::Test {
 protected:
  void SetUp() override { MakeStore(96); }

  // Every position of the row index, in order, into `inventory`.
  void ReadModel(PipingSettings settings = {}) {
    PipingReadContext context(settings);
    for (int position = 1; position <= RowCount(); ++position) ReadRowOrComment(position, inventory, context);
  }

  // Every row, then every comment, in id order, as a save writes them;
  // answers the highest position written.
  int WriteModel(PipingSettings settings = {}) {
    PipingWriteContext context(settings);
    int highest = 0;
    for (auto it = inventory.Begin(); it != inventory.End(); ++it) {
      CPipeObject* object = *it;
      if (auto* row = dynamic_cast<CPipeRow*>(object)) highest = std::max(highest, WriteRow(*row, inventory, context));
      if (auto* comment = dynamic_cast<CPipeComment*>(object)) highest = std::max(highest, WriteComment(*comment));
    }
    return highest;
  }

  CPipeRow* Row(int id) { return dynamic_cast<CPipeRow*>(inventory.GetObjectById(id, TarvexPipeDb::PipeRow)); }
  CPipeDef* Definition(int id) { return dynamic_cast<CPipeDef*>(inventory.GetObjectById(id, TarvexPipeDb::PipeDef)); }
  CPipeMaterial* Material(int id) {
    return dynamic_cast<CPipeMaterial*>(inventory.GetObjectById(id, TarvexPipeDb::PipeMaterial));
  }
  CPipeCenter* Centre(int id) {
    return dynamic_cast<CPipeCenter*>(inventory.GetObjectById(id, TarvexPipeDb::PipeCenter));
  }
  CPipeComment* Comment(int id) {
    return dynamic_cast<CPipeComment*>(inventory.GetObjectById(id, TarvexPipeDb::PipeComment));
  }

  // Objects made here and handed to the inventory.
  template <class Object>
  Object* Add(int id, const char* label = "") {
    return AddNewObject<Object>(inventory, id, label);
  }
  CPipeRow* AddRow(int id, const char* label, const char* kind = "From") {
    CPipeRow* row = Add<CPipeRow>(id, label);
    row->SetKind(kind);
    return row;
  }

  CObjectInventory inventory;
};

}  // namespace tarvex::test
