#include "common/object_counts.h"

#include "common/output.h"
#include "common/type_names.h"
#include "tarvexpipedb/object_inventory.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

struct CountedKind {
  TarvexPipeTypes type;
  const char* name;  // in the JSON
  const char* noun;  // in the text
};

constexpr CountedKind kModelKinds[] = {
    {PipeRow, "rows", "row"},
    {PipeComment, "comments", "comment"},
    {PipeDef, "definitions", "definition"},
    {PipeMaterial, "materials", "material"},
    {PipeLoad, "loadCases", "load case"},
    {PipeCenter, "centres", "centre"},
};

}  // namespace

nlohmann::json CountObjects(const CObjectInventory& inventory) {
  nlohmann::json objects = nlohmann::json::object();
  for (const TypeName& t : ObjectTypeNames()) objects[t.name] = inventory.GetCountByType(t.type);
  nlohmann::json elements = nlohmann::json::object();
  for (const TypeName& t : ElementSubtypeNames()) elements[t.name] = inventory.GetCountBySubType(t.type);
  nlohmann::json model = nlohmann::json::object();
  for (const CountedKind& kind : kModelKinds) model[kind.name] = inventory.GetCountByType(kind.type);
  return {{"objects", objects}, {"elementData", elements}, {"model", model}};
}

}  // namespace pipedb

namespace pipedb {

std::string DescribeModelCounts(const nlohmann::json& model) {
  std::string text;
  for (const CountedKind& kind : kModelKinds)
    text += (text.empty() ? "" : ", ") + Counted(model[kind.name].get<long long>(), kind.noun);
  return text;
}

}  // namespace pipedb
