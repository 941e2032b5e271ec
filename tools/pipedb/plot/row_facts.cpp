#include "plot/row_facts.h"

#include <cstring>
#include <string>

#include "common/output.h"
#include "plot/json_writer.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_row.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

// A text member as shown: without the padding the format adds.
std::string Text(const char* text, size_t size) {
  std::string_view view(text, strnlen(text, size));
  while (!view.empty() && view.back() == ' ') view.remove_suffix(1);
  while (!view.empty() && view.front() == ' ') view.remove_prefix(1);
  return Latin1ToUtf8(view);
}

}  // namespace

void WriteRowFacts(JsonWriter& out, const CPipeRow& row, const CObjectInventory& inventory) {
  out.Key("position").Integer(row.GetId());
  out.Key("label").String(Text(row.GetLabel(), CPipeObject::kLabelSize));
  out.Key("kind").String(Text(row.GetKind(), 9));
  out.Key("coords").BeginArray();
  for (int n = 1; n <= 3; ++n) out.String(Text(row.GetCoord(n), 9));
  out.EndArray();
  out.Key("section");
  if (const auto* def = dynamic_cast<const CPipeDef*>(inventory.GetObjectById(row.GetDefId(), PipeDef)))
    out.BeginObject()
        .Key("label").String(Text(def->GetLabel(), CPipeObject::kLabelSize))
        .Key("outsideDiameter").Number(def->GetDefValue(0))
        .Key("wall").Number(def->GetDefValue(1))
        .EndObject();
  else
    out.Null();
  out.Key("material");
  if (const auto* material =
          dynamic_cast<const CPipeMaterial*>(inventory.GetObjectById(row.GetMaterialId(), PipeMaterial)))
    out.BeginObject()
        .Key("label").String(Text(material->GetLabel(), CPipeObject::kLabelSize))
        .Key("code").String(Text(material->GetMaterialCode(), 16))
        .EndObject();
  else
    out.Null();
  out.Key("load");
  if (const auto* load = dynamic_cast<const CPipeLoad*>(inventory.GetObjectById(row.GetLoadId(), PipeLoad)))
    out.BeginObject().Key("label").String(Text(load->GetLabel(), CPipeObject::kLabelSize)).EndObject();
  else
    out.Null();
}

}  // namespace pipedb
