#include "plot/scene_json.h"

#include <charconv>
#include <cstdlib>
#include <unordered_map>

#include "plot/row_facts.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_row.h"

namespace pipedb {
namespace {

using nlohmann::json;
using tarvex::Vec3;

// Seven significant digits, as many as the records' 32-bit floats hold:
// the JSON then writes the short decimal, not the double's 17 digits.
double Rounded(double value) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, 7);
  *written.ptr = 0;
  return std::strtod(text, nullptr) + 0.0;
}

json Point(Vec3 v) { return json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

const char* SourceName(DirectionSource source) {
  switch (source) {
    case DirectionSource::Member: return "member";
    case DirectionSource::Kind: return "kind";
    case DirectionSource::None: break;
  }
  return nullptr;
}

}  // namespace

json SceneJson(const PipeScene& scene, const CObjectInventory& inventory, const std::string& file) {
  json out = {{"format", "pipedb scene"}, {"formatVersion", 1}};
  out["model"] = {{"file", file},
                  {"title", scene.title},
                  {"unitSystem", scene.unitSystem},
                  {"lengthUnit", scene.lengthUnit},
                  {"diameterUnit", scene.diameterUnit},
                  {"zUp", scene.zUp}};

  // Points by label; rows that share a label share their point (the format
  // makes a repeated label the same point), and a row without a label, or
  // whose label names another point already, is "#" and its position.
  std::vector<std::string> keys(scene.points.size());
  json points = json::object();
  json rows = json::array();
  std::unordered_map<std::string, Vec3> placed;
  for (size_t i = 0; i < scene.points.size(); ++i) {
    const ScenePoint& p = scene.points[i];
    std::string key = p.label;
    auto found = placed.find(key);
    bool samePoint = found != placed.end() && tarvex::Length(found->second - p.at) < 1e-6;
    if (key.empty() || (found != placed.end() && !samePoint)) key = "#" + std::to_string(p.position);
    keys[i] = key;
    if (!points.contains(key)) {
      points[key] = {{"position", p.position}, {"at", Point(p.at)}, {"onPipe", Point(p.onPipe)}};
      placed.emplace(key, p.at);
    }
    json facts = {{"position", p.position}, {"label", p.label}, {"items", json::array()}};
    if (const auto* row = dynamic_cast<const CPipeRow*>(inventory.GetObjectById(p.position, TarvexPipeDb::PipeRow)))
      facts = RowFacts(*row, inventory);
    facts["point"] = key;
    facts["at"] = Point(p.at);
    rows.push_back(std::move(facts));
  }

  json elements = json::array();
  for (const SceneElement& e : scene.elements) {
    json element = {{"from", keys[static_cast<size_t>(e.from)]},
                    {"to", keys[static_cast<size_t>(e.to)]},
                    {"start", Point(e.start)},
                    {"straightEnd", Point(e.straightEnd)},
                    {"outsideDiameter", Rounded(e.outsideDiameter)},
                    {"bend", nullptr}};
    if (e.bend)
      element["bend"] = {{"near", Point(e.arc.nearTangent)},
                         {"far", Point(e.arc.farTangent)},
                         {"centre", Point(e.arc.centre)},
                         {"radius", Rounded(e.arc.radius)}};
    elements.push_back(std::move(element));
  }

  json items = json::array();
  for (const SceneItem& item : scene.items) {
    json entry = {{"kind", ItemKindKey(item.kind)},
                  {"name", ItemKindName(item.kind)},
                  {"label", item.label},
                  {"point", keys[static_cast<size_t>(item.point)]},
                  {"position", scene.points[static_cast<size_t>(item.point)].position},
                  {"element", item.element < 0 ? json(nullptr) : json(item.element)},
                  {"at", Point(item.at)},
                  {"along", Point(item.along)},
                  {"direction", item.directionSource == DirectionSource::None ? json(nullptr) : Point(item.direction)},
                  {"directionFrom", SourceName(item.directionSource) ? json(SourceName(item.directionSource)) : json(nullptr)}};
    if (item.length > 0) entry["length"] = Rounded(item.length);
    if (item.kind == ItemKind::Reducer)
      entry["diameters"] = {Rounded(item.startDiameter), Rounded(item.endDiameter)};
    rows[static_cast<size_t>(item.point)]["items"].push_back({{"kind", ItemKindName(item.kind)}, {"label", item.label}});
    items.push_back(std::move(entry));
  }
  out["points"] = std::move(points);
  out["rows"] = std::move(rows);
  out["elements"] = std::move(elements);
  out["items"] = std::move(items);
  return out;
}

}  // namespace pipedb
