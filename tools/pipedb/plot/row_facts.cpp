#include "plot/row_facts.h"

#include <cmath>
#include <cstring>

#include "output.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;
using nlohmann::json;

std::string Text(const char* text, size_t size) {
  std::string out(text, strnlen(text, size));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return Latin1ToUtf8(out);
}

json Number(float value) { return std::isfinite(value) ? json(value) : json(nullptr); }

}  // namespace

json RowFacts(const CPipeRow& row, const CObjectInventory& inventory) {
  json facts = {{"position", row.GetId()}, {"label", Text(row.GetLabel(), 16)}, {"kind", Text(row.GetKind(), 9)}};
  facts["coords"] = {Text(row.GetCoord1(), 9), Text(row.GetCoord2(), 9), Text(row.GetCoord3(), 9)};
  facts["section"] = nullptr;
  if (const auto* def = dynamic_cast<const CPipeDef*>(inventory.GetObjectById(row.GetDefId(), PipeDef)))
    facts["section"] = {{"label", Text(def->GetLabel(), 16)},
                        {"outsideDiameter", Number(def->GetDefValue(0))},
                        {"wall", Number(def->GetDefValue(1))}};
  facts["material"] = nullptr;
  if (const auto* material =
          dynamic_cast<const CPipeMaterial*>(inventory.GetObjectById(row.GetMaterialId(), PipeMaterial)))
    facts["material"] = {{"label", Text(material->GetLabel(), 16)}, {"code", Text(material->GetMaterialCode(), 16)}};
  facts["load"] = nullptr;
  if (const auto* load = dynamic_cast<const CPipeLoad*>(inventory.GetObjectById(row.GetLoadId(), PipeLoad)))
    facts["load"] = {{"label", Text(load->GetLabel(), 16)}};
  facts["items"] = json::array();
  return facts;
}

}  // namespace pipedb
