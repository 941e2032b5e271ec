#include "pcf/pcf_import.h"

#include <cmath>
#include <map>
#include <set>

#include "common/output.h"
#include "pcf/pcf_attributes.h"
#include "pcf/pcf_materials.h"
#include "pcf/pcf_network.h"
#include "pcf/pcf_numbers.h"
#include "pcf/pcf_project.h"
#include "pcf/pcf_row_items.h"
#include "pcf/pcf_runs.h"
#include "store/header_layout.h"

namespace pipedb::pcf {
namespace {

// A row's coordinate text and a bend's radius word hold 8 characters.
constexpr int kFieldWidth = 8;
// A definition's or material's record keeps 3 characters of its label.
constexpr size_t kStoredLabelLength = 3;
// Rows are labelled 10, 20, 30, ...
constexpr int kLabelStep = 10;
constexpr double kDegreesPerRadian = 57.29577951308232;
// How far ANGLE may differ from the geometry's bend angle (degrees).
constexpr double kAngleReach = 0.5;

class Importer {
 public:
  Importer(const PcfFile& file, const ImportOptions& options, const PcfLibrary& library)
      : file_(file),
        options_(options),
        library_(library),
        system_(options.system.value_or(SystemFor(file.coordUnit))),
        factors_(FileToModel(file.coordUnit, file.weightUnit, system_)),
        tolerance_(options.tolerance.value_or(DefaultTolerance(file.coordUnit))),
        items_(file, factors_, imported_.warnings) {}

  Imported Run() {
    Warnings& warnings = imported_.warnings;
    WarnOfMissingUnits();
    WarnOfWhatIsNotTaken(file_, warnings);
    materials_ = ComponentMaterials();
    network_ = BuildNetwork(file_, tolerance_, warnings);
    plan_ = PlanRuns(network_, materials_, tolerance_);
    if (plan_.rows.size() > static_cast<size_t>(tarvex::kMaxRows))
      throw CommandFailure("the PCF makes " + std::to_string(plan_.rows.size()) + " rows; a model holds at most " +
                           std::to_string(tarvex::kMaxRows));

    DocumentJson objects = DocumentJson::array();
    objects.push_back({{"typeName", "PipeGlobals"}, {"members", {{"zUp", 1}, {"coordAbsolute", 1}}}});
    objects.push_back({{"typeName", "PipeUnits"}, {"members", {{"inputUnits", system_}, {"outputUnits", system_}}}});
    DocumentJson project = ProjectMembers(file_, warnings);
    if (!project.empty()) objects.push_back({{"typeName", "PipeProject"}, {"members", project}});
    for (size_t r = 0; r < plan_.rows.size(); ++r) objects.push_back(Row(r));
    WarnOfMissingSections();
    for (DocumentJson& object : definitions_) objects.push_back(std::move(object));
    for (DocumentJson& object : materialObjects_) objects.push_back(std::move(object));
    for (DocumentJson& object : centres_) objects.push_back(std::move(object));
    for (DocumentJson& object : items_.Objects()) objects.push_back(std::move(object));
    imported_.document = {{"format", "tarvexpipedb model"}, {"formatVersion", 1}, {"objects", std::move(objects)}};
    imported_.rows = static_cast<int>(plan_.rows.size());
    return std::move(imported_);
  }

 private:
  void WarnOfMissingUnits() {
    if (!file_.coordUnitLine) imported_.warnings.Whole("no UNITS-CO-ORDS: the co-ordinates are taken as millimetres");
    if (!file_.boreUnitLine) imported_.warnings.Whole("no UNITS-BORE: the bores are taken as millimetres (DN)");
    bool weights = false;
    for (const Component& component : file_.components) weights = weights || AttributeOf(component, kWeight);
    if (weights && !file_.weightUnitLine)
      imported_.warnings.Whole("no UNITS-WEIGHT: the weights are taken as kilograms");
  }

  // The library material of each component: the one --material names, or
  // the one its ITEM-CODE's description names; "" for none.
  std::vector<std::string> ComponentMaterials() {
    std::vector<std::string> materials(file_.components.size());
    if (!options_.material.empty()) {
      const LibraryMaterial* named = library_.MaterialNamed(options_.material);
      if (!named)
        throw CommandFailure("--material " + options_.material + ": the pipe library has no such material; it has " +
                             library_.MaterialNames());
      std::fill(materials.begin(), materials.end(), named->name);
      return materials;
    }
    std::map<std::string, const Material*> byCode;
    for (const Material& material : file_.materials) byCode.emplace(material.itemCode.value, &material);
    std::map<const Material*, std::string> found;
    std::set<const Material*> used;
    std::vector<int> without;
    for (size_t c = 0; c < file_.components.size(); ++c) {
      const Component& component = file_.components[c];
      // A support stands on the pipe's material; a joint goes into the element after it.
      Kind kind = KindOf(component.opening.keyword);
      if (!IsTaken(component) || kind == Kind::Support || kind == Kind::Joint) continue;
      const Line* code = AttributeOf(component, kItemCode);
      auto entry = code ? byCode.find(code->value) : byCode.end();
      if (entry == byCode.end()) {
        if (code)
          imported_.warnings.NotKept("ITEM-CODE " + Quoted(Latin1ToUtf8(code->value)), code->at.line,
                                     "the MATERIALS section has no such entry; its component has no material");
        else
          without.push_back(component.LineNumber());
        continue;
      }
      used.insert(entry->second);
      auto [known, isNew] = found.try_emplace(entry->second);
      if (isNew) known->second = MaterialOfEntry(*entry->second);
      materials[c] = known->second;
    }
    if (!without.empty() && !file_.materials.empty())
      imported_.warnings.At(without, std::string(without.size() == 1 ? "the component at " : "the components at ") +
                                         AtLines(without) +
                                         " have no ITEM-CODE: their rows have no material (--material names one)");
    else if (!without.empty())
      imported_.warnings.Whole("the PCF has no MATERIALS section: its rows have no material (--material names one)");
    for (const Material& material : file_.materials)
      if (!used.count(&material))
        imported_.warnings.NotKept("the MATERIALS entry " + Quoted(Latin1ToUtf8(material.itemCode.value)),
                                   material.itemCode.at.line, "no component names it");
    return materials;
  }

  // The library material that an entry's description names, warning when
  // it names none, several, or one the library lacks.
  std::string MaterialOfEntry(const Material& entry) {
    const Line* description = nullptr;
    for (const Line& line : entry.attributes)
      if (line.keyword == kDescription) description = &line;
    int line = description ? description->at.line : entry.itemCode.at.line;
    std::string code = Quoted(Latin1ToUtf8(entry.itemCode.value));
    std::vector<MaterialFound> named = description ? MaterialsInDescription(description->value)
                                                   : std::vector<MaterialFound>{};
    if (named.empty()) {
      imported_.warnings.At(line, "the description of ITEM-CODE " + code +
                                      " names no material pipedb knows: its components have no material "
                                      "(--material names one)");
      return "";
    }
    for (const MaterialFound& other : named)
      if (other.material != named[0].material) {
        imported_.warnings.At(line, "the description of ITEM-CODE " + code + " names " + Latin1ToUtf8(named[0].designation) +
                                        " and " + Latin1ToUtf8(other.designation) + ": " + named[0].material +
                                        ", the first, is taken");
        break;
      }
    const LibraryMaterial* material = library_.MaterialNamed(named[0].material);
    if (!material) {
      imported_.warnings.At(line, "the description of ITEM-CODE " + code + " names " + named[0].material +
                                      ", which the pipe library lacks: its components have no material");
      return "";
    }
    return material->name;
  }

  // The text of a model coordinate: 8 characters at most.
  std::string Coordinate(double fileValue, int line) {
    double value = fileValue * factors_.coordinate;
    std::optional<std::string> text = FittedDecimal(value, kFieldWidth);
    if (!text)
      throw PcfError({line, 1}, "the co-ordinate " + ShownLength(fileValue, file_.coordUnit) +
                                    " is more than a model's co-ordinate text of " + std::to_string(kFieldWidth) +
                                    " characters holds");
    double moved = std::abs(*ParsedDecimal(*text) - value) / factors_.coordinate;
    if (moved > tolerance_ / 2)
      imported_.warnings.NotKept("the full precision of co-ordinates", line,
                                 "a model's co-ordinate text holds " + std::to_string(kFieldWidth) +
                                     " characters, which moves these points by up to half the tolerance or more");
    return *text;
  }

  // The definition of a bore: 0 when the library has no such size or
  // schedule (warned of once per bore, with every line that uses it).
  struct SectionOfBore {
    int id = 0;
    std::optional<double> nominalInches;
  };
  SectionOfBore Section(double bore, int line) {
    auto [at, isNew] = sections_.try_emplace(bore);
    if (!isNew) {
      if (at->second.id == 0) missingSections_[bore].insert(line);
      return at->second;
    }
    PipeSectionLookup lookup = library_.SectionOfBore(bore, file_.boreUnit, options_.schedule, system_);
    if (!lookup.section) {
      missingSections_[bore].insert(line);
      missingReasons_[bore] = "the bore " + Decimal(bore) +
                              (file_.boreUnit == LengthUnit::Millimetre ? " mm" : " in") + ": " + lookup.missing;
      return at->second;
    }
    const PipeSection& found = *lookup.section;
    int id = static_cast<int>(definitions_.size()) + 1;
    std::string label = found.size.size() <= kStoredLabelLength && !labels_.count(found.size)
                            ? found.size
                            : "S" + std::to_string(id);
    labels_.insert(label);
    DocumentJson members = {{"defValues", {found.outsideDiameter, found.wall}}, {"isNamedSize", 0},
                        {"schedule", found.schedule}};
    if (found.nominalSize) members["nominalSize"] = *found.nominalSize;
    definitions_.push_back({{"typeName", "PipeDef"}, {"id", id}, {"label", label}, {"members", members}});
    std::optional<double> nominal;
    if (found.nominalSize) nominal = *found.nominalSize / factors_.size;
    at->second = {id, nominal};
    return at->second;
  }

  int MaterialId(const std::string& name) {
    if (name.empty()) return 0;
    auto [at, isNew] = materialIds_.try_emplace(name, static_cast<int>(materialObjects_.size()) + 1);
    if (isNew) {
      const LibraryMaterial* material = library_.MaterialNamed(name);
      materialObjects_.push_back({{"typeName", "PipeMaterial"},
                                  {"id", at->second},
                                  {"label", Latin1ToUtf8(name)},
                                  {"members",
                                   {{"materialCode", Latin1ToUtf8(name)},
                                    {"materialType", Latin1ToUtf8(name)},
                                    {"density", material->density * factors_.density},
                                    {"poissonRatio", material->poisson}}}});
    }
    return at->second;
  }

  // The piece whose section and material a row takes: the last of its
  // element but for joints; for a run's first row, the first of the run.
  std::optional<Walked> PieceOfRow(size_t r) const {
    const PlannedRow& row = plan_.rows[r];
    for (auto walked = row.element.rbegin(); walked != row.element.rend(); ++walked)
      if (network_.pieces[walked->piece].role != Role::Joint) return *walked;
    if (!row.element.empty()) return row.element.back();
    if (r + 1 < plan_.rows.size() && !plan_.rows[r + 1].element.empty()) return plan_.rows[r + 1].element.front();
    return std::nullopt;
  }

  std::string Label(const PlannedRow& row, size_t r) {
    if (row.node >= 0) {
      auto [at, isNew] = nodeLabels_.try_emplace(row.node);
      if (isNew) at->second = std::to_string((r + 1) * kLabelStep);
      return at->second;
    }
    return std::to_string((r + 1) * kLabelStep);
  }

  DocumentJson Row(size_t r) {
    const PlannedRow& row = plan_.rows[r];
    const Piece* bend = row.bend >= 0 ? &network_.pieces[row.bend] : nullptr;
    tarvex::Vec3 at = bend ? bend->vertex : network_.nodes[row.node].at;
    int line = bend ? file_.components[bend->component].LineNumber() : network_.nodes[row.node].line;
    DocumentJson members = {{"kind", row.from ? "From" : "To"},
                        {"coord1", Coordinate(at.x, line)},
                        {"coord2", Coordinate(at.y, line)},
                        {"coord3", Coordinate(at.z, line)}};
    SectionOfBore section;
    if (std::optional<Walked> piece = PieceOfRow(r)) {
      const Piece& taken = network_.pieces[piece->piece];
      int componentLine = file_.components[taken.component].LineNumber();
      double bore = row.element.empty() ? piece->BoreAtStart(network_) : piece->BoreAtEnd(network_);
      section = Section(bore, componentLine);
      if (section.id) members["defId"] = section.id;
      if (int material = MaterialId(materials_[taken.component])) members["materialId"] = material;
    }
    if (bend) members["centerId"] = Centre(*bend, section.nominalInches);
    if (row.repeated) members["repeatedLabel"] = true;
    std::vector<int> items = items_.OfRow(network_, plan_, r);
    for (size_t slot = 0; slot < items.size(); ++slot) members["extraDataId" + std::to_string(slot + 1)] = items[slot];
    return {{"typeName", "PipeRow"}, {"id", r + 1}, {"label", Label(row, r)}, {"members", members}};
  }

  // The bend's centre: the radius from its geometry as the radius word,
  // "Long" or "Short" where it is 1.5 or 1 nominal size of its section.
  int Centre(const Piece& bend, std::optional<double> nominalInches) {
    const Component& component = file_.components[bend.component];
    double radius = BendRadius(network_, bend);
    double angle = BendAngle(network_, bend) * kDegreesPerRadian;
    CrossCheck(component, radius, angle);
    std::string word;
    double millimetres = file_.coordUnit == LengthUnit::Inch ? 25.4 : 1;
    if (nominalInches) {
      double nominal = *nominalInches * 25.4 / millimetres;  // in the file's length unit
      if (std::abs(radius - 1.5 * nominal) <= tolerance_) word = "Long";
      else if (std::abs(radius - nominal) <= tolerance_) word = "Short";
    }
    if (word.empty()) {
      std::optional<std::string> text = FittedDecimal(radius * factors_.radius, kFieldWidth);
      if (!text || *ParsedDecimal(*text) <= 0)
        throw PcfError(component.opening.at, Latin1ToUtf8(component.opening.keyword) + " at line " +
                                                 std::to_string(component.LineNumber()) + " has a radius of " +
                                                 ShownLength(radius, file_.coordUnit) +
                                                 ", which a model's radius word of 8 characters cannot hold");
      word = *text;
    }
    int id = static_cast<int>(centres_.size()) + 1;
    centres_.push_back({{"typeName", "PipeCenter"}, {"id", id}, {"label", word}});
    return id;
  }

  // BEND-RADIUS and ANGLE are checked against the geometry, which is taken.
  void CrossCheck(const Component& component, double radius, double angle) {
    std::string named = Latin1ToUtf8(component.opening.keyword) + " at line " + std::to_string(component.LineNumber());
    if (const Line* given = AttributeOf(component, kBendRadius)) {
      double value = NumberIn(*given, "the bend radius");
      if (std::abs(value - radius) > tolerance_)
        imported_.warnings.At(given->at.line, named + ": its BEND-RADIUS " + Quoted(Latin1ToUtf8(given->value)) +
                                                  " is not the radius of its geometry, " +
                                                  ShownLength(radius, file_.coordUnit) + ", which is taken");
    }
    if (const Line* given = AttributeOf(component, kAngle)) {
      double value = NumberIn(*given, "the angle");
      // ANGLE is written in degrees or, by the older convention, in hundredths of a degree.
      if (value > 360) value /= 100;
      if (std::abs(value - angle) > kAngleReach)
        imported_.warnings.At(given->at.line, named + ": its ANGLE " + Quoted(Latin1ToUtf8(given->value)) +
                                                  " is not the angle of its geometry, " + Decimal(angle, 2) +
                                                  " degrees, which is taken");
    }
  }

  static double NumberIn(const Line& line, const char* what) {
    std::optional<double> value = ParsedDecimal(line.value);
    if (!value)
      throw PcfError(line.valueAt, std::string("expected ") + what + ", a number; found " +
                                       Quoted(Latin1ToUtf8(line.value)));
    return *value;
  }

  void WarnOfMissingSections() {
    for (const auto& [bore, set] : missingSections_) {
      std::vector<int> lines(set.begin(), set.end());
      imported_.warnings.At(lines, missingReasons_[bore] + ": the rows of the " +
                                       (lines.size() == 1 ? "component at " : "components at ") + AtLines(lines) +
                                       " have no section");
    }
  }

  const PcfFile& file_;
  const ImportOptions& options_;
  const PcfLibrary& library_;
  ModelSystem system_;
  UnitFactors factors_;
  double tolerance_;
  Imported imported_;
  RowItems items_;
  std::vector<std::string> materials_;
  Network network_;
  RunPlan plan_;
  std::map<double, SectionOfBore> sections_;
  std::map<double, std::set<int>> missingSections_;
  std::map<double, std::string> missingReasons_;
  std::set<std::string> labels_;
  std::vector<DocumentJson> definitions_, materialObjects_, centres_;
  std::map<std::string, int> materialIds_;
  std::map<int, std::string> nodeLabels_;
};

}  // namespace

Imported ImportPcf(const PcfFile& file, const ImportOptions& options, const PcfLibrary& library) {
  return Importer(file, options, library).Run();
}

}  // namespace pipedb::pcf
