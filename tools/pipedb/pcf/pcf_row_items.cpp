#include "pcf/pcf_row_items.h"

#include <cctype>
#include <cmath>

#include "common/output.h"
#include "pcf/pcf_attributes.h"
#include "pcf/pcf_numbers.h"
#include "pcf/pcf_supports.h"
#include "tarvexpipedb/pipe_object.h"

namespace pipedb::pcf {
namespace {

constexpr size_t kSlots = 3;
constexpr size_t kLabelLength = CPipeObject::kLabelSize - 1;
// Weights beyond this are no weights (a model's values are 32-bit floats).
constexpr double kLargestWeight = 1e30;

std::string Named(const Component& component) {
  return Latin1ToUtf8(component.opening.keyword) + " at line " + std::to_string(component.LineNumber());
}

}  // namespace

std::string RowItems::SkeyLabel(const Component& component) {
  const Line* skey = AttributeOf(component, kSkey);
  return skey ? skey->value : std::string();
}

void RowItems::Add(std::vector<Candidate>& items, const Component& component, const char* subtype, DocumentJson members,
                   std::string label) {
  if (label.size() > kLabelLength) {
    warnings_.At(component.LineNumber(), Named(component) + ": its label " + Quoted(Latin1ToUtf8(label)) +
                                             " is cut to the " + std::to_string(kLabelLength) +
                                             " characters an item's label holds");
    label.resize(kLabelLength);
  }
  std::string noun = std::string(subtype).substr(4);  // "PipeValve" -> "valve"
  for (char& c : noun) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  items.push_back({subtype, label, std::move(members), component.LineNumber(), "the " + noun + " of " + Named(component)});
}

std::optional<double> RowItems::WeightOf(const Component& component) {
  const Line* weight = AttributeOf(component, kWeight);
  if (!weight) return std::nullopt;
  std::optional<double> value = ParsedDecimal(weight->value);
  if (!value || std::abs(*value) > kLargestWeight)
    throw PcfError(weight->valueAt, "expected the weight, a number; found " + Quoted(Latin1ToUtf8(weight->value)));
  if (*value < 0) {
    warnings_.At(weight->at.line, Named(component) + ": its WEIGHT " + Decimal(*value) +
                                      " is less than 0 and is not taken");
    return std::nullopt;
  }
  return *value * factors_.weight;
}

void RowItems::Weight(std::vector<Candidate>& items, const Component& component, const char* location) {
  if (std::optional<double> weight = WeightOf(component))
    Add(items, component, "PipeWeight", {{"weight", *weight}, {"location", location}}, "");
}

void RowItems::Reducer(std::vector<Candidate>& items, const Component& component) {
  // Without a WEIGHT the save computes the reducer's weight.
  std::optional<double> weight = WeightOf(component);
  Add(items, component, "PipeReducer", {{"value", weight ? DocumentJson(*weight) : DocumentJson(nullptr)}},
      SkeyLabel(component));
}

void RowItems::Support(std::vector<Candidate>& items, const Component& component, const char* location) {
  const Line* skey = AttributeOf(component, kSkey);
  const SupportKind* kind = skey ? SupportKindOfSkey(skey->value) : &RigidSupport();
  if (!kind) {
    warnings_.NotKept("the SKEY " + Quoted(Latin1ToUtf8(skey->value)) + " of SUPPORT", skey->at.line,
                      "it is none of the supports' SKEYs pipedb reads (doc/pcf.md): taken as a rigid support");
    kind = &RigidSupport();
  }
  const Line* name = AttributeOf(component, kSupportName);
  std::string label = name ? name->value : "";
  DocumentJson members = DocumentJson::object();
  if (kind->subtype == TarvexPipeDb::PipeSupport) members["kind"] = kind->kind;
  if (location) members["location"] = location;
  Add(items, component, kind->subtype == TarvexPipeDb::PipeAnchor ? "PipeAnchor" : "PipeSupport", members, label);
}

std::vector<int> RowItems::OfRow(const Network& network, const RunPlan& plan, size_t r) {
  const PlannedRow& row = plan.rows[r];
  std::vector<Candidate> items;
  auto componentOf = [&](int piece) -> const Component& {
    return file_.components[network.pieces[piece].component];
  };
  for (const Walked& walked : row.element) {
    const Component& component = componentOf(walked.piece);
    switch (network.pieces[walked.piece].role) {
      case Role::Valve:
        Add(items, component, "PipeValve", DocumentJson::object(), SkeyLabel(component));
        Weight(items, component, "Mid");
        break;
      case Role::Flange:
        Add(items, component, "PipeFlange", DocumentJson::object(), SkeyLabel(component));
        Weight(items, component, "Mid");
        break;
      case Role::Inline: Weight(items, component, "Mid"); break;
      default: break;
    }
  }
  // A reducer stands on the row where it starts.
  if (r + 1 < plan.rows.size() && !plan.rows[r + 1].element.empty()) {
    int first = plan.rows[r + 1].element.front().piece;
    if (network.pieces[first].role == Role::Reducer) Reducer(items, componentOf(first));
  }
  if (row.node >= 0 && !row.repeated) {
    const Node& node = network.nodes[row.node];
    if (node.centreOf >= 0) {
      const Component& fitting = file_.components[node.centreOf];
      Add(items, fitting, "PipeTee", DocumentJson::object(), SkeyLabel(fitting));
    }
    for (int support : node.supports) Support(items, file_.components[support]);
    for (int closure : node.closures) {
      const Component& component = file_.components[closure];
      if (KindOf(component.opening.keyword) == Kind::BlindFlange)
        Add(items, component, "PipeFlange", DocumentJson::object(), SkeyLabel(component));
      Weight(items, component, "Near");
    }
  }
  if (row.bend >= 0) {
    // Where on the bend, as the walk goes: its near and far tangent points, its middle.
    bool forward = row.element.back().forward;
    for (int support : row.nearSupports) Support(items, file_.components[support], "Near");
    for (const BendSupport& on : network.bendSupports) {
      if (on.piece != row.bend) continue;
      bool first = (on.place == OnBend::First) == forward;
      const char* location = on.place == OnBend::Middle ? "Mid" : first ? "Near" : "Far";
      Support(items, file_.components[on.support], location);
    }
    for (int support : row.farSupports) Support(items, file_.components[support], "Far");
  }

  if (items.size() > kSlots) {
    std::vector<int> lines;
    std::string dropped;
    for (size_t i = kSlots; i < items.size(); ++i) {
      lines.push_back(items[i].line);
      dropped += (dropped.empty() ? "" : ", ") + items[i].what;
    }
    warnings_.At(lines, "a row holds three items, and the row where " + items[0].what + ", " + items[1].what +
                            " and " + items[2].what + " stand cannot hold " + dropped + ": not kept");
    items.resize(kSlots);
  }
  std::vector<int> ids;
  for (Candidate& item : items) {
    int id = static_cast<int>(objects_.size()) + 1;
    DocumentJson object = {
        {"typeName", "PipeExtraData"}, {"subTypeName", item.subtype}, {"id", id}, {"label", Latin1ToUtf8(item.label)}};
    if (!item.members.empty()) object["members"] = std::move(item.members);
    objects_.push_back(std::move(object));
    ids.push_back(id);
  }
  return ids;
}

}  // namespace pipedb::pcf
