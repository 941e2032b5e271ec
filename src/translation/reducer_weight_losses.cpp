// The weights of reducers that the save does not compute, or computes as 0:
// a reducer without a value has its weight computed from its row's section
// and the next row's, over the length to the next point, and the row's
// material's density (its own, or the pipe library's for a library type).
#include <string>

#include "geometry/pipe_weight.h"
#include "library/library_access.h"
#include "library/library_call.h"
#include "objects/held_object.h"
#include "objects/save_loss_scan.h"
#include "records/material_record.h"
#include "records/piping_fields.h"
#include "records/record_fields.h"
#include "records/row_kinds.h"
#include "store/model_state.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/no_value.h"
#include "text/number_field.h"
#include "translation/element_data/element_data_translation.h"
#include "translation/family_steps.h"
#include "translation/piping/piping_translation.h"

namespace tarvex {
namespace {

using namespace TarvexPipeDb;

// The metal of the section as the save weighs it (a blank field reads as 0).
double MetalOf(const CPipeDef& definition) {
  auto given = [](float value) { return IsNoValue(value) ? 0.0 : static_cast<double>(value); };
  return SectionMetal(given(definition.GetDefValue(0)), given(definition.GetDefValue(1)));
}

// The material's density as the save weighs it: its own density field, or
// the pipe library's for a library type.
double DensityOf(const CPipeMaterial& material, const std::string& type) {
  char density[kNumberFieldWidth];
  FormatNumberField(material.GetDensity(), density, sizeof density, false);
  return MaterialDensity(type, density);
}

// The next point row of the run after rows[at], or null where the run ends.
const CPipeRow* NextConnectedRow(const std::vector<const CPipeRow*>& rows, size_t at) {
  for (size_t next = at + 1; next < rows.size(); ++next) {
    const char letter = LetterOfKind(rows[next]->GetKind());
    if (letter == row_kind::kComment) continue;
    return letter == row_kind::kFrom ? nullptr : rows[next];
  }
  return nullptr;
}

std::string LibraryNamed() {
  const std::string file = PipeLibraryFileInUse(State().library.fileName.c_str());
  return file.empty() ? "no pipe library is named" : "the pipe library " + QuotedText(file) + " has none";
}

// Why the save computes no weight, or a weight of 0, for a reducer on the
// row; empty when it computes one. `zero` tells which of the two.
std::string WeightProblem(const SaveLossScan& scan, size_t at, bool& zero) {
  const CPipeRow& row = *scan.rows[at];
  zero = false;
  if (LetterOfKind(row.GetKind()) == row_kind::kComment) return "its row is a comment row";
  if (HeldObject<CPipeCenter>(scan.inventory, row.GetCenterId(), PipeCenter)) return "its row ends in a bend";
  const RowSharedObjects shared = SharedObjectsOf(row, scan.inventory);
  if (!shared.definition) return "its row names no definition";
  if (!shared.material) return "its row names no material";
  const CPipeRow* next = NextConnectedRow(scan.rows, at);
  if (!next) return "no row continues the run after row " + std::to_string(row.GetId());
  const CPipeDef* nextDefinition = SharedObjectsOf(*next, scan.inventory).definition;
  if (!nextDefinition) return "row " + std::to_string(next->GetId()) + ", where it ends, names no definition";
  zero = true;
  if (MetalOf(*shared.definition) + MetalOf(*nextDefinition) == 0)
    return "neither section has metal (outside diameter and wall thickness, defValues 0 and 1)";
  const CPipeMaterial& material = *shared.material;
  const std::string type = std::string(material.GetMaterialType()).substr(0, material_record::kMaterialTypeLength);
  if (DensityOf(material, type) == 0)
    return IsLibraryMaterialType(type) ? DescribeObject(material) + " is of the library material " +
                                             QuotedText(WithoutTrailingSpaces(type)) + ", but " + LibraryNamed()
                                       : DescribeObject(material) + " has no density";
  zero = false;
  return "";
}

}  // namespace

void FindReducerWeightLosses(const SaveLossScan& scan, SaveLossList& losses) {
  for (size_t at = 0; at < scan.rows.size(); ++at) {
    const CPipeRow& row = *scan.rows[at];
    for (int slot = 1; slot <= 3; ++slot) {
      const auto* reducer = dynamic_cast<const CPipeReducer*>(WritableItem(scan.inventory, row.GetExtraDataId(slot)));
      if (!reducer) continue;
      if (reducer->GetValue() == 0.0f) {
        losses.Add(*reducer, "value", LossZeroed,
                   "its weight 0 is saved as it is: the save computes the weight of a reducer without a value "
                   "(TarvexPipeDb::kNoValue, null in a model document)");
        continue;
      }
      if (!IsNoValue(reducer->GetValue())) continue;
      bool zero = false;
      const std::string problem = WeightProblem(scan, at, zero);
      if (problem.empty()) continue;
      if (zero)
        losses.Add(*reducer, "value", LossZeroed, "its weight is computed as 0: " + problem);
      else
        losses.Add(*reducer, "value", LossDropped, "no weight is computed, as " + problem + ": it stays without a value");
    }
  }
}

}  // namespace tarvex
