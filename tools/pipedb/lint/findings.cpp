#include "lint/findings.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "common/held_objects.h"
#include "common/model_units.h"
#include "common/output.h"
#include "lint/bend_trouble.h"
#include "objects/item_names.h"
#include "table/rows_table.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "text/ascii.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using tarvex::ResolvedPosition;
using tarvex::Vec3;

// Points closer than this (the sum of the differences of x, y and z, in the
// model's length unit) are one point: the save's threshold for a changed
// coordinate.
constexpr double kCoincidence = 0.0001;

// The codes with their severity and what each finds, in the order they are
// listed (and sorted within a row), as doc/pipedb.md lists them.
struct FindingCode {
  const char* code;
  Severity severity;
  const char* finds;
};

const std::vector<FindingCode> kCodes = {
    {"no-start", Severity::Error, "a \"To\" row with no point row before it: its run does not start with \"From\""},
    {"no-section", Severity::Error, "a point row without a section (definition)"},
    {"no-material", Severity::Error, "a point row without a material"},
    {"zero-length", Severity::Error, "an element whose point coincides with the point before it"},
    {"bend", Severity::Error,
     "a bend the save cannot compute: no point on one side, legs in line or folding back, a tangent "
     "longer than its leg"},
    {"no-direction", Severity::Error,
     "a support of a kind that acts along a direction (snubber, rotational, inclined, limit stop, displacement) "
     "whose direction is zero"},
    {"coincident", Severity::Warning, "point rows of different labels at one point, which are not connected"},
    {"reducer-sections", Severity::Warning, "a reducer whose two sections are the same"},
    {"reducer-weight", Severity::Warning, "a reducer whose weight comes out 0, or that the save cannot weigh"},
    {"unused-load", Severity::Warning, "a load case that no row uses (a save drops it)"},
    {"unused-definition", Severity::Warning, "a definition that no row uses (a save drops it)"},
    {"unused-material", Severity::Warning, "a material that no row uses (a save drops it)"},
};

int CodeOrder(const std::string& code) {
  for (size_t i = 0; i < kCodes.size(); ++i)
    if (code == kCodes[i].code) return static_cast<int>(i);
  return static_cast<int>(kCodes.size());
}

Severity SeverityOf(const std::string& code) { return kCodes[static_cast<size_t>(CodeOrder(code))].severity; }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

bool SameLabel(const std::string& a, const std::string& b) { return tarvex::EqualIgnoringAsciiCase(a, b); }

// A point row of the model with what the checks read of it.
struct PointRow {
  const CPipeRow* row;
  const ResolvedPosition* at;
  std::string label;
  bool from;  // it starts a run, as the save reads it
};

std::string RowName(const PointRow& row) { return "row " + std::to_string(row.row->GetId()) + " " + Quote(row.label); }

class Linter {
 public:
  Linter(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry)
      : inventory_(inventory), unit_(InputUnitsOf(inventory).Label(unit_entry::kLength)) {
    for (auto it = inventory.Begin(PipeRow); it != inventory.End(PipeRow); ++it) {
      const auto* row = dynamic_cast<const CPipeRow*>(*it);
      if (!row) continue;
      rows_.push_back(row);
      const int position = row->GetId();
      if (position < 1 || static_cast<size_t>(position) > geometry.positions.size()) continue;
      const ResolvedPosition& at = geometry.positions[static_cast<size_t>(position - 1)];
      if (!at.isPointRow) continue;
      points_.push_back({row, &at, WithoutPadding(row->GetLabel()), at.startsRun});
    }
  }

  std::vector<Finding> Findings() {
    for (size_t i = 0; i < points_.size(); ++i) CheckPointRow(i);
    CheckCoincidentPoints();
    CheckUnused();
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
      int pa = a.position.value_or(INT32_MAX), pb = b.position.value_or(INT32_MAX);
      return pa != pb ? pa < pb : CodeOrder(a.code) < CodeOrder(b.code);
    });
    return std::move(findings_);
  }

 private:
  void Add(const PointRow& row, const std::string& code, const std::string& message) {
    findings_.push_back({SeverityOf(code), code, row.row->GetId(), row.label, message});
  }

  const PointRow* PointAt(size_t index) const { return index < points_.size() ? &points_[index] : nullptr; }

  void CheckPointRow(size_t index) {
    const PointRow& row = points_[index];
    const PointRow* previous = index > 0 ? &points_[index - 1] : nullptr;
    const PointRow* next = PointAt(index + 1);
    if (!row.from && !previous)
      Add(row, "no-start", "the row continues a run (\"To\") but no point row comes before it");
    if (!row.from && previous && Distance(*row.at, *previous->at) <= kCoincidence)
      Add(row, "zero-length", "the element from " + RowName(*previous) + " has zero length");
    const auto* definition = HeldObject<CPipeDef>(inventory_, row.row->GetDefId(), PipeDef);
    if (!definition) Add(row, "no-section", "the row has no section (definition)");
    if (!HeldObject<CPipeMaterial>(inventory_, row.row->GetMaterialId(), PipeMaterial))
      Add(row, "no-material", "the row has no material");
    if (row.at->isBend && !row.at->bend.computed) {
      BendAt bend{row.at, row.from, previous ? previous->at : nullptr, next ? next->at : nullptr,
                  next && next->from, unit_};
      Add(row, "bend", "the save cannot compute the bend: " + BendTrouble(bend));
    }
    const PointRow* connected = next && !next->from ? next : nullptr;
    for (int slot = 1; slot <= 3; ++slot) {
      const auto* item = HeldObject<CPipeExtraData>(inventory_, row.row->GetExtraDataId(slot), PipeExtraData);
      if (const auto* support = dynamic_cast<const CPipeSupport*>(item)) CheckSupport(row, *support);
      if (const auto* reducer = dynamic_cast<const CPipeReducer*>(item)) {
        // The weight as the save leaves it; the object's own where the
        // geometry holds no reducer there.
        const std::optional<float>& saved = row.at->reducerWeights[static_cast<size_t>(slot - 1)];
        CheckReducer(row, *reducer, saved.value_or(reducer->GetValue()), definition, connected);
      }
    }
  }

  static bool IsFinite(const Vec3& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
  }

  static double Distance(const ResolvedPosition& a, const ResolvedPosition& b) {
    return std::fabs(a.point.x - b.point.x) + std::fabs(a.point.y - b.point.y) + std::fabs(a.point.z - b.point.z);
  }

  std::string ItemName(const CPipeExtraData& item) const {
    const char* name = tarvex::DisplayNameOfItem(item);
    if (!name) name = tarvex::ItemDisplayName(item.GetSubType());
    std::string label = WithoutPadding(item.GetLabel());
    return std::string(name ? name : "item") + (label.empty() ? "" : " " + Quote(label));
  }

  void CheckSupport(const PointRow& row, const CPipeSupport& support) {
    static const std::set<int32_t> kAlongDirection = {CPipeSupport::Snubber, CPipeSupport::Rotational,
                                                      CPipeSupport::Inclined, CPipeSupport::Limitstop,
                                                      CPipeSupport::Displacement};
    if (!kAlongDirection.count(support.GetKind())) return;
    const auto& direction = support.GetDirection();
    if (std::any_of(direction.begin(), direction.end(), [](float v) { return v != 0 && !std::isnan(v); })) return;
    Add(row, "no-direction", "the " + ItemName(support) + " acts along a direction, and its direction is zero");
  }

  static bool SameSection(const CPipeDef& a, const CPipeDef& b) {
    return &a == &b || (a.GetDefValue(0) == b.GetDefValue(0) && a.GetDefValue(1) == b.GetDefValue(1));
  }

  void CheckReducer(const PointRow& row, const CPipeReducer& reducer, float weight, const CPipeDef* definition,
                    const PointRow* connected) {
    const std::string name = ItemName(reducer);
    const CPipeDef* nextDefinition =
        connected ? HeldObject<CPipeDef>(inventory_, connected->row->GetDefId(), PipeDef) : nullptr;
    if (definition && nextDefinition && SameSection(*definition, *nextDefinition))
      Add(row, "reducer-sections",
          "the " + name + " joins two equal sections: " + Quote(WithoutPadding(definition->GetLabel())) + " here and " +
              Quote(WithoutPadding(nextDefinition->GetLabel())) + " at " + RowName(*connected));
    if (weight == 0) {
      Add(row, "reducer-weight", "the weight of the " + name + " comes out 0" + WhyNoWeight(row));
    } else if (std::isnan(weight)) {
      std::string why = !connected             ? "no point row follows it in its run"
                        : !definition          ? "this row has no section"
                        : !nextDefinition      ? RowName(*connected) + " has no section"
                                               : "this row has no material";
      Add(row, "reducer-weight", "the save cannot weigh the " + name + ": " + why);
    }
  }

  // What a weight of 0 most likely comes from: the material's density.
  std::string WhyNoWeight(const PointRow& row) const {
    const auto* material = HeldObject<CPipeMaterial>(inventory_, row.row->GetMaterialId(), PipeMaterial);
    if (!material || DensityAsTheSaveWeighs(*material) != 0) return "";
    const std::string label = Quote(WithoutPadding(material->GetLabel()));
    const std::string type = WithoutPadding(material->GetMaterialType()).substr(0, 3);
    if (type.empty() || type == "NST") return " (its material " + label + " has density 0)";
    return " (its material " + label + " takes its density from the pipe library's material " + Quote(type) +
           ", which the library in use does not give)";
  }

  // Each point row against the first earlier one of another label at its
  // point, found by sweeping the rows in order of x. A point that is no
  // number (a damaged file's) is at no point, and would leave the order
  // undefined.
  void CheckCoincidentPoints() {
    std::vector<const PointRow*> byX;
    for (const PointRow& row : points_)
      if (IsFinite(row.at->point)) byX.push_back(&row);
    std::sort(byX.begin(), byX.end(), [](const PointRow* a, const PointRow* b) { return a->at->point.x < b->at->point.x; });
    std::map<const PointRow*, const PointRow*> firstOther;  // later row -> earliest row of another label
    for (size_t i = 0; i < byX.size(); ++i)
      for (size_t j = i + 1; j < byX.size() && byX[j]->at->point.x - byX[i]->at->point.x <= kCoincidence; ++j) {
        const PointRow *a = byX[i], *b = byX[j];
        if (Distance(*a->at, *b->at) > kCoincidence || SameLabel(a->label, b->label)) continue;
        if (a->row->GetId() > b->row->GetId()) std::swap(a, b);
        const PointRow*& earliest = firstOther[b];
        if (!earliest || a->row->GetId() < earliest->row->GetId()) earliest = a;
      }
    for (const auto& [later, earlier] : firstOther) {
      // Consecutive rows of one element are a zero-length element already.
      bool sameElement = !later->from && &points_[static_cast<size_t>(later - points_.data()) - 1] == earlier;
      if (!sameElement)
        Add(*later, "coincident",
            "the point is the point of " + RowName(*earlier) + ", whose label differs: the two are not connected");
    }
  }

  void CheckUnused() {
    std::set<int32_t> definitions, materials, loads;
    for (const CPipeRow* row : rows_) {
      definitions.insert(row->GetDefId());
      materials.insert(row->GetMaterialId());
      loads.insert(row->GetLoadId());
    }
    auto unused = [&](TarvexPipeTypes type, const std::set<int32_t>& used, const char* code, const char* noun) {
      for (auto it = inventory_.Begin(type); it != inventory_.End(type); ++it) {
        if ((*it)->GetType() != type || used.count((*it)->GetId())) continue;
        std::string label = WithoutPadding((*it)->GetLabel());
        findings_.push_back(
            {SeverityOf(code), code, std::nullopt, label, std::string("the ") + noun + " " + Quote(label) +
                                                              " (id " + std::to_string((*it)->GetId()) +
                                                              ") is used by no row; a save drops it"});
      }
    };
    unused(PipeLoad, loads, "unused-load", "load case");
    unused(PipeDef, definitions, "unused-definition", "definition");
    unused(PipeMaterial, materials, "unused-material", "material");
  }

  const CObjectInventory& inventory_;
  std::string unit_;
  std::vector<const CPipeRow*> rows_;
  std::vector<PointRow> points_;
  std::vector<Finding> findings_;
};

}  // namespace

const char* SeverityName(Severity severity) { return severity == Severity::Error ? "error" : "warning"; }

std::vector<Finding> LintModel(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry) {
  return Linter(inventory, geometry).Findings();
}

std::vector<Finding> LintModelInHand(const CObjectInventory& inventory) {
  return LintModel(inventory, tarvex::ResolveGeometryOfCopy());
}

DocumentJson FindingsJson(const std::vector<Finding>& findings) {
  DocumentJson out = DocumentJson::array();
  for (const Finding& finding : findings)
    out.push_back({{"severity", SeverityName(finding.severity)},
                   {"code", finding.code},
                   {"position", finding.position ? DocumentJson(*finding.position) : DocumentJson(nullptr)},
                   {"label", Latin1ToUtf8(finding.label)},
                   {"message", Latin1ToUtf8(finding.message)}});
  return out;
}

}  // namespace pipedb
