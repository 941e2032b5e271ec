#include "pcf/pcf_export.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <set>

#include "common/held_objects.h"
#include "common/item_place.h"
#include "common/output.h"
#include "document/member_tables.h"
#include "pcf/bend_legs.h"
#include "pcf/pcf_attributes.h"
#include "pcf/pcf_kinds.h"
#include "pcf/pcf_numbers.h"
#include "pcf/pcf_project.h"
#include "pcf/pcf_supports.h"
#include "pcf/pcf_units.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_center.h"
#include "tarvexpipedb/pipe_comment.h"
#include "tarvexpipedb/pipe_def.h"
#include "tarvexpipedb/pipe_element_loads.h"
#include "tarvexpipedb/pipe_fittings.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_load.h"
#include "tarvexpipedb/pipe_material.h"
#include "tarvexpipedb/pipe_project.h"
#include "tarvexpipedb/pipe_restraints.h"
#include "tarvexpipedb/pipe_row.h"
#include "tarvexpipedb/pipe_units.h"

namespace pipedb::pcf {
namespace {

using namespace TarvexPipeDb;
using tarvex::Length;
using tarvex::Dot;
using tarvex::Vec3;

constexpr char kEndOfLine[] = "\r\n";
constexpr char kIndent[] = "    ";
// A tee's ends stand this share of its shortest leg from its centre at
// most (and one outside diameter at most).
constexpr double kTeeLegShare = 0.45;
// The SKEY written for a fitting whose label is none.
constexpr const char* kDefaultSkeys[][2] = {
    {"PIPE", ""},     {"ELBOW", "ELBW"}, {"TEE", "TEBW"}, {"CROSS", "CRBW"}, {"REDUCER-CONCENTRIC", "RCBW"},
    {"VALVE", "VTFL"}, {"FLANGE", "FLWN"},
};


bool IsNoValue(float value) { return std::isnan(value); }

std::string Row(int position, const std::string& label) {
  return "row " + std::to_string(position) + " " + Quoted(Latin1ToUtf8(label));
}

// A label that can stand as an SKEY: 2 to 4 capital letters and digits.
bool IsSkey(const std::string& label) {
  if (label.size() < 2 || label.size() > 4) return false;
  return std::all_of(label.begin(), label.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

std::string DefaultSkey(std::string_view keyword) {
  for (const auto& [kind, skey] : kDefaultSkeys)
    if (keyword == kind) return skey;
  return "";
}

// A row's point and the element that ends at it.
struct ExportRow {
  int position = 0;
  std::string label;
  const CPipeRow* row = nullptr;
  Vec3 point{};  // in the file's units and axes
  bool from = false;
  bool bend = false;  // a bend whose geometry the save computes
  Vec3 nearTangent{}, farTangent{}, middle{};
  int joinedTo = -1;  // a run's first row at an earlier row's label: that row
  Vec3 start{}, end{};  // the straight part of the element ending here
  std::vector<const CPipeExtraData*> items;
};

// A TEE or CROSS at a row: its legs' ends.
struct TeeLegs {
  std::vector<Vec3> ends;     // EP1, EP2, then the branches
  std::vector<double> bores;
};

class Exporter {
 public:
  Exporter(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry, const PcfLibrary& library,
           Warnings& warnings)
      : inventory_(inventory), geometry_(geometry), library_(library), warnings_(warnings) {}

  std::string Write() {
    ChooseUnits();
    CollectRows();
    PlaceTees();
    Header();
    for (size_t r = 0; r < rows_.size(); ++r) Components(r);
    Materials();
    WarnOfTheModelsRest();
    return text_;
  }

 private:
  void ChooseUnits() {
    const auto* units = HeldObject<CPipeUnits>(inventory_, kUnitsId, PipeUnits);
    system_ = units ? units->GetInputUnits() : English;
    if (system_ != English && system_ != Metric && system_ != SI)
      throw CommandFailure("the model's input units are custom (system " + std::to_string(system_) +
                           "): a PCF is written from a model in english, metric or si units");
    length_ = FileLengthFor(system_);
    weight_ = FileWeightFor(system_);
    factors_ = FileToModel(length_, weight_, system_);
    tolerance_ = DefaultTolerance(length_);
    const auto* globals = HeldObject<CPipeGlobals>(inventory_, kGlobalsId, PipeGlobals);
    zUp_ = globals && globals->GetZUp() != 0;
  }

  // A model point in the file's units, the model's up axis as z.
  Vec3 FilePoint(Vec3 model) const {
    Vec3 turned = zUp_ ? model : Vec3{model.x, -model.z, model.y};
    return turned / factors_.coordinate;
  }

  void CollectRows() {
    std::map<std::string, int> byLabel;
    std::vector<int> comments;
    for (const tarvex::ResolvedPosition& at : geometry_.positions) {
      if (!at.isPointRow) {
        if (inventory_.GetObjectById(at.position, PipeComment)) comments.push_back(at.position);
        continue;
      }
      ExportRow row;
      row.position = at.position;
      row.label = at.label;
      row.row = HeldObject<CPipeRow>(inventory_, at.position, PipeRow);
      row.point = FilePoint(at.point);
      bool fromKind = !row.row || std::tolower(static_cast<unsigned char>(row.row->GetKind()[0])) == 'f';
      row.from = fromKind || rows_.empty();
      if (at.isBend && !row.from) {
        if (at.bend.computed) {
          row.bend = true;
          row.nearTangent = FilePoint(at.bend.nearTangent);
          row.farTangent = FilePoint(at.bend.farTangent);
          Vec3 out = tarvex::Normalised(at.point - at.bend.centre);
          row.middle = FilePoint(at.bend.hasMid ? at.bend.mid : at.bend.centre + at.bend.radius * out);
        } else {
          warnings_.Whole(Row(row.position, row.label) + ": its bend is one the save cannot compute (its legs do not "
                                                         "fit the radius): written as a corner, without an ELBOW");
        }
      } else if (at.isBend) {
        warnings_.Whole(Row(row.position, row.label) + " starts a run and has a bend centre, which no bend uses: not "
                                                       "written");
      }
      auto [known, isNew] = byLabel.try_emplace(row.label, static_cast<int>(rows_.size()));
      if (!isNew && row.from) row.joinedTo = known->second;
      if (row.row)
        for (int slot = 1; slot <= 3; ++slot)
          if (const auto* item = HeldObject<CPipeExtraData>(inventory_, row.row->GetExtraDataId(slot), PipeExtraData))
            row.items.push_back(item);
      if (!row.from) {
        const ExportRow& previous = rows_.back();
        row.start = previous.bend ? previous.farTangent : previous.point;
        row.end = row.bend ? row.nearTangent : row.point;
      }
      rows_.push_back(row);
    }
    if (!comments.empty())
      warnings_.Whole("the " + std::string(comments.size() == 1 ? "comment at row " : "comments at rows ") +
                      ListedLines(comments) + (comments.size() == 1 ? " is" : " are") +
                      " not written: a PCF has no comments");
    if (!rows_.empty())
      warnings_.Whole("the rows' labels are not written (a PCF does not name its points): an import numbers the "
                      "rows 10, 20, 30, ...");
  }

  const CPipeExtraData* ItemOf(const ExportRow& row, TarvexPipeTypes subtype) const {
    for (const CPipeExtraData* item : row.items)
      if (item->GetSubType() == subtype) return item;
    return nullptr;
  }

  // The bore of a row's section in the file's unit (NPS or DN), found in the
  // pipe library by the section's outside diameter or nominal size.
  double BoreOf(const ExportRow& row) {
    int32_t id = row.row ? row.row->GetDefId() : 0;
    auto [known, isNew] = bores_.try_emplace(id, 0.0);
    if (!isNew) return known->second;
    const auto* def = HeldObject<CPipeDef>(inventory_, id, PipeDef);
    if (!def) {
      warnings_.Whole(Row(row.position, row.label) + " has no section: its bore is written as 0");
      return 0;
    }
    const PipeSize* size = nullptr;
    float outside = def->GetDefValue(0);
    if (!IsNoValue(outside)) size = library_.SizeOfOutsideDiameter(outside / factors_.size);
    if (!size && !IsNoValue(def->GetNominalSize()))
      size = library_.SizeOfNominal(def->GetNominalSize() / factors_.size);
    std::string name = "the section " + Quoted(Latin1ToUtf8(def->GetLabel()));
    if (!size || (length_ == LengthUnit::Millimetre && !size->dn)) {
      double bore = IsNoValue(outside) ? 0 : outside / factors_.size * (length_ == LengthUnit::Inch ? 1 : 25.4);
      warnings_.Whole(name + " is no pipe size of the pipe library: its bore is written as its outside diameter, " +
                      Decimal(bore) + ", which an import finds no section for");
      return known->second = bore;
    }
    std::string schedule = def->GetSchedule();
    schedules_.insert(schedule);
    if (!library_.SectionOfBore(size->nps, LengthUnit::Inch, schedule, system_).section)
      warnings_.Whole(name + " of NPS " + size->name + " has the schedule " + Quoted(Latin1ToUtf8(schedule)) +
                      ", which the pipe library lacks for that size: an import gives it another");
    return known->second = length_ == LengthUnit::Inch ? size->nps : *size->dn;
  }

  // The legs of each tee: the element that ends at its row, the one that
  // goes on from it, and the runs that start at it; their ends are set back
  // from the centre, and the elements start or end there.
  void PlaceTees() {
    for (size_t t = 0; t < rows_.size(); ++t) {
      if (!ItemOf(rows_[t], PipeTee)) continue;
      ExportRow& tee = rows_[t];
      struct Leg {
        Vec3* end;
        Vec3 towards;
        double bore;
      };
      std::vector<Leg> legs;
      if (!tee.from && !tee.bend) legs.push_back({&tee.end, tee.start, BoreOf(tee)});
      auto after = [&](size_t r) {
        if (r + 1 < rows_.size() && !rows_[r + 1].from)
          legs.push_back({&rows_[r + 1].start, rows_[r + 1].end, BoreOf(rows_[r + 1])});
      };
      if (!tee.bend) after(t);
      for (size_t b = t + 1; b < rows_.size(); ++b)
        if (rows_[b].joinedTo == static_cast<int>(t)) after(b);
      if (legs.size() < 3 || tee.bend) {
        warnings_.Whole(Row(tee.position, tee.label) + ": its tee is not written, as " +
                        (tee.bend ? std::string("the row is a bend") :
                                    std::to_string(legs.size()) + " elements meet there, not 3 or 4"));
        continue;
      }
      // The two legs that run most nearly opposite are the run; the others branch.
      size_t first = 0, second = 1;
      double best = 2;
      for (size_t i = 0; i < legs.size(); ++i)
        for (size_t j = i + 1; j < legs.size(); ++j) {
          double along = Dot(tarvex::Normalised(legs[i].towards - tee.point), tarvex::Normalised(legs[j].towards - tee.point));
          if (along < best) {
            best = along;
            first = i;
            second = j;
          }
        }
      std::vector<Leg> ordered = {legs[first], legs[second]};
      for (size_t i = 0; i < legs.size(); ++i)
        if (i != first && i != second && ordered.size() < 4) ordered.push_back(legs[i]);
      double reach = 1e300;
      for (const Leg& leg : ordered) reach = std::min(reach, kTeeLegShare * Length(leg.towards - tee.point));
      if (std::optional<double> outside = OutsideDiameter(tee)) reach = std::min(reach, *outside);
      TeeLegs placed;
      for (const Leg& leg : ordered) {
        Vec3 end = tee.point + reach * tarvex::Normalised(leg.towards - tee.point);
        *leg.end = end;
        placed.ends.push_back(end);
        placed.bores.push_back(leg.bore);
      }
      tees_[t] = placed;
    }
  }

  std::optional<double> OutsideDiameter(const ExportRow& row) const {
    const auto* def = row.row ? HeldObject<CPipeDef>(inventory_, row.row->GetDefId(), PipeDef) : nullptr;
    if (!def || IsNoValue(def->GetDefValue(0))) return std::nullopt;
    return def->GetDefValue(0) / factors_.size * (length_ == LengthUnit::Inch ? 1 : 25.4);
  }

  // A line of the file. The model's texts in it may hold control
  // characters, which a PCF's lines do not (a line feed would start another
  // line, and the reader refuses the others): each is written as a space, and
  // said.
  void Line(const std::string& text) {
    std::string line = text;
    for (char& c : line)
      if (IsControlCharacter(c)) c = ' ';
    if (line != text)
      warnings_.Whole("the line " + Quoted(Latin1ToUtf8(text)) + " is written as " + Quoted(Latin1ToUtf8(line)) +
                      ": a PCF's lines hold no control characters");
    text_ += line + kEndOfLine;
  }
  void Attribute(const std::string& keyword, const std::string& value) {
    Line(std::string(kIndent) + keyword + (value.empty() ? "" : " " + value));
  }

  static std::string Coordinate(double value) {
    std::string text = Decimal(value, 4);
    if (text.find('.') == std::string::npos) text += ".";
    while (text.size() - text.find('.') < 5) text += "0";
    return text;
  }
  void PointLine(const char* keyword, Vec3 at, std::optional<double> bore) {
    Attribute(keyword, Coordinate(at.x) + " " + Coordinate(at.y) + " " + Coordinate(at.z) +
                           (bore ? " " + Decimal(*bore) : ""));
  }

  void Header() {
    const char* length = length_ == LengthUnit::Inch ? "INCH" : "MM";
    Line(std::string("UNITS-BORE ") + length);
    Line(std::string("UNITS-CO-ORDS ") + length);
    Line(std::string("UNITS-WEIGHT ") + (weight_ == WeightUnit::Pound ? "LBS" : "KGS"));
    Pipeline pipeline;
    if (const auto* project = HeldObject<CPipeProject>(inventory_, kProjectId, PipeProject))
      pipeline = PipelineOf(*project);
    Line("PIPELINE-REFERENCE " + (pipeline.reference.empty() ? std::string("PIPELINE") : pipeline.reference));
    for (const auto& [keyword, value] : pipeline.attributes) Attribute(keyword, value);
  }

  // The words of a row's material in an item's description, so that an
  // import finds it again: its type (a library material), label and code.
  std::string MaterialWords(const ExportRow& row) {
    const auto* material =
        row.row ? HeldObject<CPipeMaterial>(inventory_, row.row->GetMaterialId(), PipeMaterial) : nullptr;
    if (!material) return "";
    std::vector<std::string> words;
    for (std::string word : {std::string(material->GetMaterialType()), std::string(material->GetLabel()),
                             std::string(material->GetMaterialCode())})
      if (!word.empty() && word != "NSTD" && std::find(words.begin(), words.end(), word) == words.end())
        words.push_back(word);
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : " ") + word;
    return text;
  }

  // The ITEM-CODE of a component: one per description.
  std::string ItemCode(const std::string& description) {
    auto [known, isNew] = itemCodes_.try_emplace(description, "");
    if (isNew) {
      known->second = "PIPEDB-" + std::to_string(itemCodes_.size());
      descriptions_.push_back(description);
    }
    return known->second;
  }

  std::string Description(std::string_view keyword, const ExportRow& row, const std::string& bores) {
    const auto* def = row.row ? HeldObject<CPipeDef>(inventory_, row.row->GetDefId(), PipeDef) : nullptr;
    std::string text = std::string(keyword) + " " + bores;
    if (def && *def->GetSchedule()) text += " SCH " + std::string(def->GetSchedule());
    std::string material = MaterialWords(row);
    return material.empty() ? text : text + " " + material;
  }

  std::string SkeyOf(const CPipeExtraData* item, std::string_view keyword, const ExportRow& row) {
    std::string label = item ? item->GetLabel() : "";
    if (IsSkey(label)) return label;
    if (!label.empty())
      warnings_.Whole(Row(row.position, row.label) + ": the label " + Quoted(Latin1ToUtf8(label)) + " of its " +
                      Lower(keyword) + " is not written: a PCF's symbol key (SKEY) holds 2 to 4 capitals and digits");
    return DefaultSkey(keyword);
  }

  static std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
  }

  std::string BoreText(double bore) const {
    return length_ == LengthUnit::Inch ? "NPS " + Decimal(bore) : "DN " + Decimal(bore);
  }

  // The straight part of a row's element: the reducer that the previous
  // row starts, or the valve or flange of the row, or pipe.
  void StraightPart(size_t r) {
    ExportRow& row = rows_[r];
    const ExportRow& previous = rows_[r - 1];
    const CPipeExtraData* reducer = ItemOf(previous, PipeReducer);
    const CPipeExtraData* valve = ItemOf(row, PipeValve);
    const CPipeExtraData* flange = ItemOf(row, PipeFlange);
    std::string keyword = reducer ? "REDUCER-CONCENTRIC" : valve ? "VALVE" : flange ? "FLANGE" : "PIPE";
    const CPipeExtraData* fitting = reducer ? reducer : valve ? valve : flange;
    for (const CPipeExtraData* other : {valve, flange})
      if (other && other != fitting)
        warnings_.Whole(Row(row.position, row.label) + ": its " + Lower(FullLabel(*other)) +
                        " is not written: its element is written as the " + Lower(keyword));
    if (Length(row.end - row.start) <= tolerance_) {
      if (fitting)
        warnings_.Whole(Row(row.position, row.label) + ": its " + Lower(keyword) + " is not written: its element is " +
                        "shorter than " + ShownLength(tolerance_, length_));
      return;
    }
    double bore = BoreOf(row);
    double startBore = reducer ? BoreOf(previous) : bore;
    Line(keyword);
    PointLine("END-POINT", row.start, startBore);
    PointLine("END-POINT", row.end, bore);
    if (fitting) Attribute("SKEY", SkeyOf(fitting, keyword, row));
    std::string bores = reducer ? BoreText(startBore) + " x " + BoreText(bore) : BoreText(bore);
    Attribute("ITEM-CODE", ItemCode(Description(keyword, row, bores)));
    std::optional<double> weight;
    if (reducer && !IsNoValue(dynamic_cast<const CPipeReducer*>(reducer)->GetValue()))
      weight = dynamic_cast<const CPipeReducer*>(reducer)->GetValue();
    if (valve || flange) weight = Weights(row, true);
    else Weights(row, false);
    if (weight) Attribute("WEIGHT", Decimal(*weight / factors_.weight));
  }

  // The weight items of a row: their sum, for a valve's or flange's WEIGHT
  // (`taken`); otherwise they are warned of.
  std::optional<double> Weights(const ExportRow& row, bool taken) {
    std::optional<double> sum;
    for (const CPipeExtraData* item : row.items) {
      const auto* weight = dynamic_cast<const CPipeWeight*>(item);
      if (!weight) continue;
      if (!taken) {
        warnings_.Whole(Row(row.position, row.label) + ": its weight item is not written: a PCF gives weights to "
                                                       "valves and flanges");
        continue;
      }
      if (PlaceOfItem(*weight) != ItemPlace::Mid)
        warnings_.Whole(Row(row.position, row.label) + ": the place of its weight item (" +
                        Latin1ToUtf8(weight->GetLocation()) + ") is not written: a fitting's weight is in its middle");
      sum = sum.value_or(0) + weight->GetWeight();
    }
    return sum;
  }

  void Elbow(const ExportRow& row) {
    double bore = BoreOf(row);
    Vec3 a = row.nearTangent - row.point, b = row.farTangent - row.point;
    double angle = TurnOfLegs(a, b), radius = RadiusOfLegs(a, b);
    Line("ELBOW");
    PointLine("END-POINT", row.nearTangent, bore);
    PointLine("END-POINT", row.farTangent, bore);
    PointLine("CENTRE-POINT", row.point, std::nullopt);
    Attribute("SKEY", "ELBW");
    Attribute("ANGLE", Decimal(angle * 180 / std::numbers::pi, 4));
    Attribute("BEND-RADIUS", Decimal(radius, 4));
    Attribute("ITEM-CODE", ItemCode(Description("ELBOW", row, BoreText(bore))));
  }

  void Tee(size_t t) {
    auto placed = tees_.find(t);
    if (placed == tees_.end()) return;
    const ExportRow& row = rows_[t];
    const TeeLegs& legs = placed->second;
    std::string keyword = legs.ends.size() == 4 ? "CROSS" : "TEE";
    Line(keyword);
    PointLine("END-POINT", legs.ends[0], legs.bores[0]);
    PointLine("END-POINT", legs.ends[1], legs.bores[1]);
    PointLine("CENTRE-POINT", row.point, std::nullopt);
    PointLine("BRANCH1-POINT", legs.ends[2], legs.bores[2]);
    if (legs.ends.size() == 4) PointLine("BRANCH2-POINT", legs.ends[3], legs.bores[3]);
    Attribute("SKEY", SkeyOf(ItemOf(row, PipeTee), keyword, row));
    std::string bores = BoreText(legs.bores[0]);
    for (size_t b = 2; b < legs.bores.size(); ++b) bores += " x " + BoreText(legs.bores[b]);
    Attribute("ITEM-CODE", ItemCode(Description(keyword, row, bores)));
  }

  // The members of an item that differ from those of a new item of its kind,
  // but for those named.
  std::vector<std::string> ValuesOtherThanNew(const CPipeExtraData& item, std::set<std::string> written) {
    const ClassMembers* dumped = ClassMembersOf(item.GetSubType());
    CObjectInventory scratch;
    const CPipeObject* fresh = scratch.CreateNewObject(PipeExtraData, 0, item.GetSubType());
    std::vector<std::string> differing;
    if (!dumped || !fresh) return differing;
    DocumentJson have = dumped->members(item), standard = dumped->members(*fresh);
    for (const auto& [name, value] : have.items())
      if (!written.count(name) && standard.contains(name) && standard[name] != value) differing.push_back(name);
    return differing;
  }

  void Support(const ExportRow& row, const CPipeExtraData& item) {
    int32_t kind = 0;
    if (const auto* support = dynamic_cast<const CPipeSupport*>(&item)) kind = support->GetKind();
    const SupportKind* entry = SupportKindOf(item.GetSubType(), kind);
    std::string what = Row(row.position, row.label) + ": its " + FullLabel(item) +
                       (*item.GetLabel() ? " " + Quoted(Latin1ToUtf8(item.GetLabel())) : "");
    if (!entry) {
      warnings_.Whole(what + " is not written: a PCF's SUPPORT stands for anchors and supports of kinds 1 to 12");
      return;
    }
    Line("SUPPORT");
    PointLine("CO-ORDS", row.bend ? OnTheBend(row, item) : row.point, std::nullopt);
    Attribute("SKEY", std::string(entry->skey));
    if (*item.GetLabel()) Attribute(std::string(kSupportName), item.GetLabel());
    std::vector<std::string> lost = ValuesOtherThanNew(item, {"kind", "location", "direction"});
    if (!lost.empty()) {
      std::string names;
      for (const std::string& name : lost) names += (names.empty() ? "" : ", ") + name;
      warnings_.Whole(what + ": " + names + (lost.size() == 1 ? " is" : " are") +
                      " not written: a PCF's SUPPORT gives its place and kind");
    }
  }

  // Where a restraint of a bend's row stands: at the near or far tangent
  // point or the middle of the arc, as its location says.
  static Vec3 OnTheBend(const ExportRow& row, const CPipeExtraData& item) {
    switch (PlaceOfItem(item)) {
      case ItemPlace::Mid: return row.middle;
      case ItemPlace::Far: return row.farTangent;
      case ItemPlace::Near: break;
    }
    return row.nearTangent;
  }

  static std::string FullLabel(const CPipeExtraData& item) {
    CPipeExtraData* composing = const_cast<CPipeExtraData*>(&item);
    return composing->GetFullLabel();
  }

  void Components(size_t r) {
    ExportRow& row = rows_[r];
    if (!row.from) {
      StraightPart(r);
      if (row.bend) Elbow(row);
    }
    Tee(r);
    for (const CPipeExtraData* item : row.items) {
      switch (item->GetSubType()) {
        case PipeAnchor:
        case PipeSupport: Support(row, *item); break;
        case PipeValve:
        case PipeFlange:
          if (row.from)
            warnings_.Whole(Row(row.position, row.label) + ": its " + Lower(FullLabel(*item)) +
                            " is not written: the row starts a run, so no element ends at it");
          break;
        case PipeWeight:
          if (row.from) Weights(row, false);
          break;
        case PipeReducer:
          if (r + 1 >= rows_.size() || rows_[r + 1].from)
            warnings_.Whole(Row(row.position, row.label) + ": its reducer is not written: no element goes on from it");
          break;
        case PipeTee: break;
        default:
          warnings_.Whole(Row(row.position, row.label) + ": its " + Lower(FullLabel(*item)) +
                          " is not written: a PCF has no such component");
      }
    }
  }

  void Materials() {
    if (descriptions_.empty()) return;
    Line("MATERIALS");
    for (const std::string& description : descriptions_) {
      Line("ITEM-CODE " + itemCodes_[description]);
      Attribute("DESCRIPTION", description);
    }
  }

  void WarnOfTheModelsRest() {
    if (schedules_.size() > 1) {
      std::string names;
      for (const std::string& schedule : schedules_) names += (names.empty() ? "" : ", ") + schedule;
      warnings_.Whole("the sections are of the schedules " + names +
                      "; a PCF gives bores only, and an import takes one --schedule for every section");
    } else if (schedules_.size() == 1 && *schedules_.begin() != "STD") {
      warnings_.Whole("the sections are of schedule " + *schedules_.begin() + ": import the PCF with --schedule " +
                      *schedules_.begin() + " to have them back");
    }
    int32_t loads = inventory_.GetCountByType(PipeLoad);
    if (loads > 0)
      warnings_.Whole("the model's " + Counted(loads, "load case") + " (temperatures and pressures)" +
                      (loads == 1 ? " is" : " are") + " not written: a PCF has no loads");
  }

  const CObjectInventory& inventory_;
  const tarvex::ResolvedGeometry& geometry_;
  const PcfLibrary& library_;
  Warnings& warnings_;
  ModelSystem system_ = English;
  LengthUnit length_ = LengthUnit::Inch;
  WeightUnit weight_ = WeightUnit::Pound;
  UnitFactors factors_{};
  double tolerance_ = 0;
  bool zUp_ = false;
  std::vector<ExportRow> rows_;
  std::map<size_t, TeeLegs> tees_;
  std::map<int32_t, double> bores_;
  std::set<std::string> schedules_;
  std::map<std::string, std::string> itemCodes_;
  std::vector<std::string> descriptions_;
  std::string text_;
};

}  // namespace

std::string ExportPcf(const CObjectInventory& inventory, const tarvex::ResolvedGeometry& geometry,
                      const PcfLibrary& library, Warnings& warnings) {
  return Exporter(inventory, geometry, library, warnings).Write();
}

}  // namespace pipedb::pcf
