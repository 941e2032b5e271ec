#include "table/rows_table_output.h"

#include <charconv>

#include "common/output.h"
#include "common/json_writer.h"
#include "common/text_table.h"

namespace pipedb {
namespace {

constexpr int kLengthDecimals = 3;
constexpr int kWeightDecimals = 1;


// The shortest text of the value as a 32-bit float ("6.625", "0.28").
std::string Short(const std::optional<double>& value) {
  return value ? ShortestText(static_cast<float>(*value)) : "";
}

std::string Fixed(const std::optional<double>& value, int decimals) {
  return value ? FixedDecimals(*value, decimals) : "";
}

std::string Joined(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

}  // namespace

std::string FixedDecimals(double value, int decimals) {
  char text[64];
  auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string out(text, written.ptr);
  // -0.000 is 0.000.
  if (out.find_first_not_of("-0.") == std::string::npos && out[0] == '-') out.erase(0, 1);
  return out;
}

namespace {

void WriteText(JsonWriter& json, const std::string& text) {
  if (text.empty())
    json.Null();
  else
    json.String(Latin1ToUtf8(text));
}

void WriteUnits(JsonWriter& json, const ModelUnits& units) {
  json.BeginObject().Key("system").Integer(units.System()).Key("name").String(UnitSystemName(units.System()));
  for (const auto& [key, entry] : {std::pair{"length", unit_entry::kLength},
                                   {"section", unit_entry::kSection},
                                   {"weight", unit_entry::kWeight},
                                   {"density", unit_entry::kDensity}})
    json.Key(key).String(Latin1ToUtf8(units.Label(entry)));
  json.EndObject();
}

void WriteRow(JsonWriter& json, const TableRow& row) {
  json.BeginObject().Key("position").Integer(row.position).Key("label");
  if (row.isComment)
    json.Null();
  else
    json.String(Latin1ToUtf8(row.label));
  json.Key("kind").String(Latin1ToUtf8(row.kind)).Key("coords");
  if (row.isComment) {
    json.Null();
  } else {
    json.BeginArray();
    for (const std::string& coord : row.coords) json.String(Latin1ToUtf8(coord));
    json.EndArray();
  }
  json.Key("point");
  if (row.point)
    json.BeginArray().Float(row.point->x).Float(row.point->y).Float(row.point->z).EndArray();
  else
    json.Null();
  json.Key("length").Float(row.length).Key("bend");
  WriteText(json, row.bend);
  json.Key("definition");
  WriteText(json, row.definition);
  json.Key("outsideDiameter").Float(row.outsideDiameter).Key("wall").Float(row.wall).Key("material");
  WriteText(json, row.material);
  json.Key("load");
  WriteText(json, row.load);
  json.Key("items").BeginArray();
  for (const std::string& item : row.items) json.String(Latin1ToUtf8(item));
  json.EndArray().Key("comment");
  if (row.isComment)
    json.String(Latin1ToUtf8(row.comment));
  else
    json.Null();
  json.EndObject();
}

void WriteTotals(JsonWriter& json, const RowsTotals& totals) {
  json.BeginObject().Key("length").Float(totals.length).Key("weight").Float(totals.weight).Key("weights").BeginArray();
  for (const SectionWeight& group : totals.weights) {
    json.BeginObject().Key("definition");
    WriteText(json, group.definition);
    json.Key("material");
    WriteText(json, group.material);
    json.Key("density").Float(group.density).Key("length").Float(group.length).Key("weight").Float(group.weight);
    json.EndObject();
  }
  json.EndArray().Key("items").BeginObject();
  for (const auto& [name, count] : totals.items) json.Key(Latin1ToUtf8(name)).Integer(count);
  json.EndObject().EndObject();
}

}  // namespace

std::string RowsTableJsonText(const RowsTable& table) {
  JsonWriter json;
  json.BeginObject().Key("units");
  WriteUnits(json, table.units);
  json.NewLine().Key("rows").BeginArray();
  for (const TableRow& row : table.rows) WriteRow(json.NewLine(), row);
  json.NewLine().EndArray().NewLine().Key("totals");
  WriteTotals(json, table.totals);
  json.EndObject().NewLine();
  return std::move(json.Text());
}

DocumentJson RowsTableJson(const RowsTable& table) { return DocumentJson::parse(RowsTableJsonText(table)); }

std::string RowsTableText(const RowsTable& table) {
  const ModelUnits& units = table.units;
  TextTable text({true, false, false, false, false, false, true, true, true, true, false, false, true, true, false,
                  false, false});
  text.AddRow({"pos", "label", "kind", "coord1", "coord2", "coord3", "x", "y", "z", "length", "bend", "section", "OD",
               "wall", "material", "load", "items"});
  for (const TableRow& row : table.rows) {
    if (row.isComment) {
      text.AddLine({std::to_string(row.position)}, "* " + Latin1ToUtf8(row.comment));
      continue;
    }
    auto coordinate = [&](double v) { return FixedDecimals(v, kLengthDecimals); };
    text.AddRow({std::to_string(row.position), Latin1ToUtf8(row.label), Latin1ToUtf8(row.kind), Latin1ToUtf8(row.coords[0]),
                 Latin1ToUtf8(row.coords[1]), Latin1ToUtf8(row.coords[2]), row.point ? coordinate(row.point->x) : "",
                 row.point ? coordinate(row.point->y) : "", row.point ? coordinate(row.point->z) : "",
                 Fixed(row.length, kLengthDecimals), Latin1ToUtf8(row.bend), Latin1ToUtf8(row.definition),
                 Short(row.outsideDiameter), Short(row.wall), Latin1ToUtf8(row.material), Latin1ToUtf8(row.load),
                 Latin1ToUtf8(Joined(row.items, ", "))});
  }
  std::string length = Latin1ToUtf8(units.Label(unit_entry::kLength));
  std::string weight = Latin1ToUtf8(units.Label(unit_entry::kWeight));
  std::string out = text.Text();
  out += "\nunits: " + std::string(UnitSystemName(units.System())) + "; coordinates and lengths in " + length +
         ", diameters and walls in " + Latin1ToUtf8(units.Label(unit_entry::kSection)) + ", weights in " + weight +
         "\n";
  out += "total length: " + FixedDecimals(table.totals.length, kLengthDecimals) + " " + length + "\n";
  if (!table.totals.weights.empty()) {
    out += "pipe weight: " + FixedDecimals(table.totals.weight, kWeightDecimals) + " " + weight + "\n";
    TextTable groups({false, false, false, true, false, true, false});
    for (const SectionWeight& group : table.totals.weights)
      groups.AddRow({"", group.definition.empty() ? "(no section)" : Latin1ToUtf8(group.definition),
                     group.material.empty() ? "(no material)" : Latin1ToUtf8(group.material),
                     FixedDecimals(group.length, kLengthDecimals), length,
                     group.weight ? FixedDecimals(*group.weight, kWeightDecimals) : "no weight",
                     group.weight ? weight : ""});
    out += groups.Text();
  }
  std::string items;
  for (const auto& [name, count] : table.totals.items)
    items += (items.empty() ? "" : ", ") + Latin1ToUtf8(name) + " " + std::to_string(count);
  out += "items: " + (items.empty() ? std::string("none") : items) + "\n";
  return out;
}

std::string RowsTableCsv(const RowsTable& table) {
  std::string out =
      "position,label,kind,coord1,coord2,coord3,x,y,z,length,bend,definition,outsideDiameter,wall,material,load,items,"
      "comment\n";
  for (const TableRow& row : table.rows) {
    std::vector<std::string> cells = {std::to_string(row.position), Latin1ToUtf8(row.label), Latin1ToUtf8(row.kind)};
    for (const std::string& coord : row.coords) cells.push_back(Latin1ToUtf8(coord));
    for (double value : row.point ? std::vector<double>{row.point->x, row.point->y, row.point->z}
                                  : std::vector<double>{})
      cells.push_back(Short(value));
    if (!row.point) cells.insert(cells.end(), 3, "");
    cells.insert(cells.end(), {Short(row.length), Latin1ToUtf8(row.bend), Latin1ToUtf8(row.definition),
                               Short(row.outsideDiameter), Short(row.wall), Latin1ToUtf8(row.material),
                               Latin1ToUtf8(row.load), Latin1ToUtf8(Joined(row.items, ";")),
                               row.isComment ? Latin1ToUtf8(row.comment) : ""});
    std::string line;
    for (size_t c = 0; c < cells.size(); ++c) line += (c ? "," : "") + CsvCell(cells[c]);
    out += line + '\n';
  }
  return out;
}

}  // namespace pipedb
