#include "table/rows_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/held_objects.h"
#include "common/type_names.h"
#include "geometry/pipe_weight.h"
#include "objects/item_names.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/number_field.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using tarvex::Vec3;

// A material record keeps this many characters of the material's type.
constexpr size_t kStoredTypeLength = 3;
// The number fields of records: 8 characters.
constexpr size_t kNumberFieldSize = 9;

std::optional<double> ValueOf(float value) {
  return std::isnan(value) ? std::nullopt : std::optional<double>(value);
}

std::string ItemName(const CPipeExtraData& item) {
  if (const char* name = tarvex::DisplayNameOfItem(item)) return name;
  if (const char* name = tarvex::ItemDisplayName(item.GetSubType())) return name;
  return NameOfType(item.GetSubType());
}

// The arc of a computed bend, from its near to its far tangent point.
double ArcLength(const tarvex::ResolvedBend& bend) {
  Vec3 from = bend.nearTangent - bend.centre, to = bend.farTangent - bend.centre;
  double lengths = tarvex::Length(from) * tarvex::Length(to);
  if (lengths <= 0) return 0;
  double cosine = std::clamp(tarvex::Dot(from, to) / lengths, -1.0, 1.0);
  return std::fabs(bend.radius) * std::acos(cosine);
}

// The rows and comments by position.
std::map<int32_t, const CPipeObject*> RowPositions(const CObjectInventory& inventory) {
  std::map<int32_t, const CPipeObject*> positions;
  for (TarvexPipeTypes type : {PipeRow, PipeComment})
    for (auto it = inventory.Begin(type); it != inventory.End(type); ++it)
      if ((*it)->GetType() == type) positions.emplace((*it)->GetId(), *it);
  return positions;
}

class TableBuilder {
 public:
  TableBuilder(const CObjectInventory& inventory, RowsTable& table) : inventory_(inventory), table_(table) {}

  void AddComment(const CPipeComment& comment) {
    TableRow row;
    row.position = comment.GetId();
    row.isComment = true;
    row.kind = "Comment";
    row.comment = comment.GetCommentText();
    table_.rows.push_back(std::move(row));
  }

  void AddRow(const CPipeRow& pipeRow, const tarvex::ResolvedPosition* at) {
    TableRow row;
    row.position = pipeRow.GetId();
    row.label = WithoutPadding(pipeRow.GetLabel());
    row.kind = WithoutPadding(pipeRow.GetKind());
    for (int n = 1; n <= 3; ++n) row.coords[static_cast<size_t>(n - 1)] = WithoutPadding(pipeRow.GetCoord(n));
    row.bend = LabelOfHeld(inventory_, pipeRow.GetCenterId(), PipeCenter);
    const auto* definition = HeldObject<CPipeDef>(inventory_, pipeRow.GetDefId(), PipeDef);
    if (definition) {
      row.definition = WithoutPadding(definition->GetLabel());
      row.outsideDiameter = ValueOf(definition->GetDefValue(0));
      row.wall = ValueOf(definition->GetDefValue(1));
    }
    const auto* material = HeldObject<CPipeMaterial>(inventory_, pipeRow.GetMaterialId(), PipeMaterial);
    if (material) row.material = WithoutPadding(material->GetLabel());
    row.load = LabelOfHeld(inventory_, pipeRow.GetLoadId(), PipeLoad);
    for (int slot = 1; slot <= 3; ++slot)
      if (const auto* item = HeldObject<CPipeExtraData>(inventory_, pipeRow.GetExtraDataId(slot), PipeExtraData)) {
        row.items.push_back(ItemName(*item));
        ++table_.totals.items[row.items.back()];
      }

    if (at && at->isPointRow) {
      row.point = at->point;
      const bool from = at->startsRun;
      const bool arc = at->isBend && at->bend.computed;
      if (!from && elementEnd_.has_value()) {
        const Vec3 start = elementEnd_.value();
        const Vec3 end = arc ? at->bend.nearTangent : at->point;
        row.length = tarvex::Length(end - start) + (arc ? ArcLength(at->bend) : 0);
        AddPipe(row, definition, material, *row.length);
      }
      elementEnd_ = arc && !from ? at->bend.farTangent : at->point;
    }
    table_.rows.push_back(std::move(row));
  }

 private:
  void AddPipe(const TableRow& row, const CPipeDef* definition, const CPipeMaterial* material, double length) {
    table_.totals.length += length;
    auto& weights = table_.totals.weights;
    auto group = std::find_if(weights.begin(), weights.end(), [&](const SectionWeight& w) {
      return w.definition == row.definition && w.material == row.material;
    });
    if (group == weights.end()) {
      SectionWeight made;
      made.definition = row.definition;
      made.material = row.material;
      if (material) made.density = Density(*material) * table_.units.Factor(unit_entry::kDensity);
      if (definition && material && row.outsideDiameter && row.wall) made.weight = 0;
      group = weights.insert(weights.end(), made);
    }
    group->length += length;
    if (!group->weight) return;
    const ModelUnits& units = table_.units;
    double inch = units.Factor(unit_entry::kSection);
    double metal = tarvex::SectionMetal(*row.outsideDiameter / inch, *row.wall / inch);
    double weight = Density(*material) * (length / units.Factor(unit_entry::kLength)) * tarvex::kPi / 4 * metal *
                    units.Factor(unit_entry::kWeight);
    *group->weight += weight;
    table_.totals.weight += weight;
  }

  // The density of a library material is a query of the pipe library,
  // which reads its file: once per material, not per element.
  double Density(const CPipeMaterial& material) {
    auto [at, isNew] = densities_.try_emplace(&material, 0.0);
    if (isNew) at->second = DensityAsTheSaveWeighs(material);
    return at->second;
  }

  const CObjectInventory& inventory_;
  RowsTable& table_;
  std::optional<Vec3> elementEnd_;  // where the element before the next row ends
  std::map<const CPipeMaterial*, double> densities_;  // in lb/cu.inch
};

}  // namespace

// Its type as its record keeps it, its density as its number field holds it.
double DensityAsTheSaveWeighs(const CPipeMaterial& material) {
  std::string type = std::string(material.GetMaterialType()).substr(0, kStoredTypeLength);
  char density[kNumberFieldSize] = {};
  tarvex::FormatNumberField(material.GetDensity(), density, sizeof density, false);
  return tarvex::MaterialDensity(type, density);
}

RowsTable BuildRowsTable(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry) {
  RowsTable table;
  table.units = InputUnitsOf(inventory);
  TableBuilder builder(inventory, table);
  for (const auto& [position, object] : RowPositions(inventory)) {
    if (const auto* comment = dynamic_cast<const CPipeComment*>(object)) {
      builder.AddComment(*comment);
      continue;
    }
    const auto* row = dynamic_cast<const CPipeRow*>(object);
    if (!row) continue;
    const bool resolved = position >= 1 && static_cast<size_t>(position) <= geometry.positions.size();
    builder.AddRow(*row, resolved ? &geometry.positions[static_cast<size_t>(position - 1)] : nullptr);
  }
  return table;
}

RowsTable RowsTableOfModelInHand(const CObjectInventory& inventory) {
  return BuildRowsTable(inventory, tarvex::ResolveGeometryOfCopy());
}

}  // namespace pipedb
