#include "plot/scene_json.h"

#include <unordered_map>

#include "common/json_writer.h"
#include "common/output.h"

namespace pipedb {
namespace {

using tarvex::Vec3;

void Point(JsonWriter& out, Vec3 v) { out.BeginArray().Float(v.x).Float(v.y).Float(v.z).EndArray(); }

// A text of the model (8-bit), or null when it is empty.
void TextOrNull(JsonWriter& out, const std::string& text) {
  if (text.empty()) out.Null(); else out.String(Latin1ToUtf8(text));
}

// The facts of the row that the page's panel shows, from the rows table.
void WriteRowFacts(JsonWriter& out, const TableRow& row) {
  out.Key("kind").String(Latin1ToUtf8(row.kind));
  out.Key("coords").BeginArray();
  for (const std::string& coord : row.coords) out.String(Latin1ToUtf8(coord));
  out.EndArray();
  out.Key("length").Float(row.length);
  out.Key("section");
  TextOrNull(out, row.definition);
  out.Key("outsideDiameter").Float(row.outsideDiameter);
  out.Key("wall").Float(row.wall);
  out.Key("material");
  TextOrNull(out, row.material);
  out.Key("load");
  TextOrNull(out, row.load);
}

const char* SourceName(DirectionSource source) {
  switch (source) {
    case DirectionSource::Member: return "member";
    case DirectionSource::Kind: return "kind";
    case DirectionSource::None: break;
  }
  return nullptr;
}

// The key of each point: its label. Rows that share a label share their
// point (the format makes a repeated label the same point); a row without a
// label, or whose label names another point already, is "#" and its position.
std::vector<std::string> PointKeys(const PipeScene& scene, std::vector<bool>& first) {
  std::vector<std::string> keys(scene.points.size());
  first.assign(scene.points.size(), false);
  std::unordered_map<std::string, Vec3> taken;
  for (size_t i = 0; i < scene.points.size(); ++i) {
    const ScenePoint& p = scene.points[i];
    auto found = taken.find(p.label);
    bool same = found != taken.end() && tarvex::Length(found->second - p.at) < 1e-6;
    keys[i] = p.label.empty() || (found != taken.end() && !same) ? "#" + std::to_string(p.position) : p.label;
    if (taken.emplace(keys[i], p.at).second) first[i] = true;
  }
  return keys;
}

void WriteItem(JsonWriter& out, const SceneItem& item, const PipeScene& scene, const std::vector<std::string>& keys) {
  out.BeginObject();
  out.Key("kind").String(ItemKindKey(item.kind));
  out.Key("name").String(ItemKindName(item.kind));
  out.Key("colour").String(ItemKindColour(item.kind));
  out.Key("mark").String(ItemKindMark(item.kind));
  out.Key("label").String(item.label);
  out.Key("point").String(keys[static_cast<size_t>(item.point)]);
  out.Key("position").Integer(scene.points[static_cast<size_t>(item.point)].position);
  out.Key("element");
  if (item.element < 0) out.Null(); else out.Integer(item.element);
  out.Key("at");
  Point(out, item.at);
  out.Key("along");
  Point(out, item.along);
  out.Key("direction");
  if (item.directionSource == DirectionSource::None) out.Null(); else Point(out, item.direction);
  out.Key("directionFrom");
  if (const char* source = SourceName(item.directionSource)) out.String(source); else out.Null();
  if (item.length > 0) out.Key("length").Float(item.length);
  if (item.kind == ItemKind::Reducer)
    out.Key("diameters").BeginArray().Float(item.startDiameter).Float(item.endDiameter).EndArray();
  out.EndObject();
}

}  // namespace

std::string SceneJson(const PipeScene& scene, const RowsTable& rows, const std::string& file) {
  JsonWriter out;
  out.Text().reserve(1024 + 700 * scene.points.size());
  out.BeginObject();
  out.Key("format").String("pipedb scene");
  out.Key("formatVersion").Integer(1);
  out.Key("model").BeginObject()
      .Key("file").String(file)
      .Key("title").String(scene.title)
      .Key("unitSystem").String(scene.unitSystem)
      .Key("lengthUnit").String(scene.lengthUnit)
      .Key("diameterUnit").String(scene.diameterUnit)
      .Key("zUp").Bool(scene.zUp)
      .Key("pipeColour").String(kPipeColour)
      .Key("displacementColour").String(ItemKindColour(ItemKind::Displacement))
      .EndObject();

  std::vector<bool> first;
  const std::vector<std::string> keys = PointKeys(scene, first);
  out.Key("points").BeginObject();
  for (size_t i = 0; i < scene.points.size(); ++i) {
    if (!first[i]) continue;
    const ScenePoint& p = scene.points[i];
    out.Key(keys[i]).BeginObject().Key("position").Integer(p.position).Key("at");
    Point(out, p.at);
    out.Key("onPipe");
    Point(out, p.onPipe);
    out.EndObject();
  }
  out.EndObject();

  std::unordered_map<int, const TableRow*> facts;
  for (const TableRow& row : rows.rows) facts.emplace(row.position, &row);
  std::vector<std::vector<const SceneItem*>> itemsAt(scene.points.size());
  for (const SceneItem& item : scene.items) itemsAt[static_cast<size_t>(item.point)].push_back(&item);
  out.Key("rows").BeginArray();
  for (size_t i = 0; i < scene.points.size(); ++i) {
    const ScenePoint& p = scene.points[i];
    out.BeginObject().Key("position").Integer(p.position).Key("label").String(p.label);
    if (auto found = facts.find(p.position); found != facts.end()) WriteRowFacts(out, *found->second);
    out.Key("point").String(keys[i]);
    out.Key("at");
    Point(out, p.at);
    out.Key("items").BeginArray();
    for (const SceneItem* item : itemsAt[i])
      out.BeginObject().Key("kind").String(ItemKindName(item->kind)).Key("label").String(item->label).EndObject();
    out.EndArray();
    out.EndObject();
  }
  out.EndArray();

  out.Key("elements").BeginArray();
  for (const SceneElement& e : scene.elements) {
    out.BeginObject();
    out.Key("from").String(keys[static_cast<size_t>(e.from)]);
    out.Key("to").String(keys[static_cast<size_t>(e.to)]);
    out.Key("start");
    Point(out, e.start);
    out.Key("straightEnd");
    Point(out, e.straightEnd);
    out.Key("outsideDiameter").Float(e.outsideDiameter);
    out.Key("bend");
    if (e.bend) {
      out.BeginObject().Key("near");
      Point(out, e.arc.nearTangent);
      out.Key("far");
      Point(out, e.arc.farTangent);
      out.Key("centre");
      Point(out, e.arc.centre);
      out.Key("radius").Float(e.arc.radius).EndObject();
    } else {
      out.Null();
    }
    out.EndObject();
  }
  out.EndArray();

  out.Key("items").BeginArray();
  for (const SceneItem& item : scene.items) WriteItem(out, item, scene, keys);
  out.EndArray();
  out.EndObject();
  return std::move(out.Text());
}

}  // namespace pipedb
