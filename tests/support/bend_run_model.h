#pragma once
// Generated models for the open-and-save benchmark and the tests that check
// the save's geometry on them: runs of rows along a cycle of directions that
// turn by 45 degrees at every tenth row, which is a bend of radius "Long"
// whose tangents fit its legs. Every run of 50 rows shares a definition and
// a material. The mixed model adds what makes the save's geometry work
// harder: rows that repeat an earlier label, comments, rows that stand for
// comments, empty rows, reducers with a blank weight and bends too large
// for their legs.
#include <array>
#include <string>

#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"

namespace tarvex::bench_model {

inline constexpr int kRunLength = 50;  // rows that share one definition and material
inline constexpr int kBendEvery = 10;
inline constexpr int kStep = 10;       // the length of every row's step

enum class Mix { kBendsOnly, kMixed };

template <class Object>
Object* AddObject(CObjectInventory& inventory, int id, const std::string& label) {
  auto* object = new Object();
  object->SetId(id);
  object->SetLabel(label.c_str());
  if (!inventory.AddObject(object)) {
    delete object;
    return nullptr;
  }
  return object;
}

// The direction of the rows of segment s (a segment ends at a bend); each
// turns 45 degrees from the one before.
inline std::array<int, 3> Direction(int segment) {
  static constexpr std::array<std::array<int, 3>, 6> kCycle = {
      {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}}};
  return kCycle[static_cast<size_t>(segment % 6)];
}

inline void AddBendRunModel(CObjectInventory& inventory, int rows, Mix mix = Mix::kBendsOnly) {
  const bool mixed = mix == Mix::kMixed;
  for (int run = 1; run <= (rows + kRunLength - 1) / kRunLength; ++run) {
    CPipeDef* definition = AddObject<CPipeDef>(inventory, run, std::to_string(run));
    definition->SetIsNamedSize(0);
    definition->SetNominalSize(static_cast<float>(run % 24 + 1));
    definition->SetSchedule("40");
    for (int k = 0; k < CPipeDef::kDefValueCount; ++k) definition->SetDefValue(k, 0.1f * (run + k));
    definition->SetDefValue(0, static_cast<float>(run % 24 + 1) + 0.5f);  // outside diameter
    CPipeMaterial* material = AddObject<CPipeMaterial>(inventory, run, "M" + std::to_string(run % 100));
    material->SetDensity(0.283f);
    for (int k = 0; k < CPipeMaterial::kTableSize; ++k) material->SetTableA(k, 70.0f + 100 * k);
  }
  int reducers = 0;
  for (int id = 1; id <= rows; ++id) {
    if (mixed && id % 13 == 0) {
      CPipeComment* comment = AddObject<CPipeComment>(inventory, id, "");
      comment->SetCommentText(("comment at " + std::to_string(id)).c_str());
      continue;
    }
    bool empty = mixed && id % 19 == 0 && id % kBendEvery != 0;
    bool repeats = mixed && id % 7 == 0 && id > 7 && id % kBendEvery != 0 && !empty;
    std::string label = empty ? "" : repeats ? "N" + std::to_string(id - 7) : "N" + std::to_string(id);
    CPipeRow* row = AddObject<CPipeRow>(inventory, id, label);
    if (mixed && id % 17 == 0 && id % kBendEvery != 0 && !empty) {
      row->SetKind("Comment");
    } else {
      row->SetKind(id == 1 ? "From" : "To");
    }
    row->SetRepeatedLabel(repeats);
    if (!empty) {
      std::array<int, 3> direction = Direction((id - 1) / kBendEvery);
      row->SetCoord1(id == 1 ? "0" : std::to_string(kStep * direction[0]).c_str());
      row->SetCoord2(id == 1 ? "0" : std::to_string(kStep * direction[1]).c_str());
      row->SetCoord3(id == 1 ? "0" : std::to_string(kStep * direction[2]).c_str());
    }
    int run = (id - 1) / kRunLength + 1;
    if (!empty) {
      row->SetDefId(run);
      row->SetMaterialId(run);
    }
    if (id % kBendEvery == 0) {
      // Every fiftieth bend of the mixed model is too large for its legs.
      bool misfit = mixed && id % (kBendEvery * 50) == 0;
      AddObject<CPipeCenter>(inventory, id, misfit ? "100" : "Long");
      row->SetCenterId(id);
    }
    if (mixed && id % 11 == 0 && !empty) {
      CPipeReducer* reducer = AddObject<CPipeReducer>(inventory, ++reducers, "R");
      reducer->SetValue(NoValue());
      row->SetExtraDataId1(reducers);
    }
  }
}

}  // namespace tarvex::bench_model
