#include "conversion/unit_conversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "common/model_units.h"
#include "common/output.h"
#include "common/type_names.h"
#include "document/member_tables.h"
#include "document/member_values.h"
#include "document/object_list.h"
#include "objects/object_factory.h"
#include "tarvexpipedb/object_inventory.h"
#include "tarvexpipedb/pipe_extra_data.h"
#include "tarvexpipedb/pipe_globals.h"
#include "tarvexpipedb/pipe_units.h"
#include "text/ascii.h"
#include "text/length_parsers.h"
#include "text/number_field.h"
#include "text/number_parsers.h"
#include "conversion/member_units.h"

namespace pipedb {
namespace {

using namespace TarvexPipeDb;

// The number fields of the records, and the coordinate texts: 8 characters.
constexpr size_t kFieldSize = 9;
constexpr float kRigid = 1.0e10f, kFree = 1.0f;
// A float keeps a value to within this part of it.
constexpr double kFloatPrecision = 6e-8;

std::string FieldText(float value) {
  char text[kFieldSize] = {};
  return tarvex::FormatNumberField(value, text, sizeof text, false) ? std::string(text) : std::string();
}

std::optional<double> ReadNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && *first == ' ') ++first;
  double value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end == first) return std::nullopt;
  return value;
}

// The zero of a temperature scale, in degrees Fahrenheit.
std::optional<double> TemperatureZero(const ModelUnits& units) {
  const std::string label = units.Label(unit_entry::kTemperature);
  if (tarvex::EqualIgnoringAsciiCase(label, "deg.F")) return 0.0;
  if (tarvex::EqualIgnoringAsciiCase(label, "deg.C")) return 32.0;
  return std::nullopt;
}

bool IsRadiusWord(const std::string& text) {
  const char first = tarvex::AsciiUpper(text.empty() ? ' ' : text[0]);
  return first == 'L' || first == 'S';
}

class Converter {
 public:
  Converter(const ModelUnits& from, const ModelUnits& to) : from_(from), to_(to) {}

  std::vector<std::string> refusals;

  // The value in the new system, as its field will hold it; nothing, with a
  // refusal, when the field cannot.
  std::optional<float> Number(float value, int entry, UnitForm form, const std::string& where) {
    if (!std::isfinite(value)) return value;
    if (form == UnitForm::kStiffness && (value == kRigid || value == kFree)) return value;
    if (form == UnitForm::kLoadTemperature && value == 0) return value;
    const bool absolute = form == UnitForm::kTemperature || form == UnitForm::kLoadTemperature;
    std::optional<double> converted = Convert(value, entry, absolute, where);
    if (!converted) return std::nullopt;
    if (std::fabs(*converted) > std::numeric_limits<float>::max()) return Refuse(where, "is beyond a 32-bit float");
    if (form == UnitForm::kBinary) return static_cast<float>(*converted);
    std::optional<double> kept = Kept(*converted, HalfUnitOfLastDigit(FieldText(value)) * std::fabs(Scale(entry)),
                                      where, FieldText(value));
    if (!kept) return std::nullopt;
    if (form == UnitForm::kLoadTemperature && *kept == 0)
      return Refuse(where, FieldText(value) + " becomes 0, which a load case takes for no temperature");
    const float result = static_cast<float>(*kept);
    if (form == UnitForm::kStiffness && (result == kRigid || result == kFree))
      return Refuse(where, FieldText(value) + " becomes " + FieldText(result) + ", which the model file reads as " +
                               (result == kRigid ? "\"Rigid\"" : "\"Free\""));
    return result;
  }

  // A coordinate text (a number, or feet and inches) in the new system.
  std::optional<std::string> Coordinate(const std::string& text, const std::string& where) {
    if (text.find_first_not_of(' ') == std::string::npos) return text;
    int32_t error = 0;
    const double value = tarvex::ParseFeetInches(text.c_str(), error);
    if (error) return Refuse(where, Quoted(text) + " is no coordinate");
    return Text(text, value, unit_entry::kLength, where);
  }

  // A bend's radius word: "Long" and "Short" as they are, a length converted.
  std::optional<std::string> Radius(const std::string& word, const std::string& where) {
    if (word.find_first_not_of(' ') == std::string::npos || IsRadiusWord(word)) return word;
    int32_t error = 0;
    const double value = tarvex::ParseBendRadius(word.c_str(), error);
    if (error) return Refuse(where, "the radius " + Quoted(word) + " is no length");
    return Text(word, value, unit_entry::kSection, where);
  }

 private:
  double Scale(int entry) const { return to_.Factor(entry) / from_.Factor(entry); }

  std::optional<double> Convert(double value, int entry, bool absolute, const std::string& where) {
    if (!absolute) return value * Scale(entry);
    std::optional<double> fromZero = TemperatureZero(from_), toZero = TemperatureZero(to_);
    if (!fromZero || !toZero)
      return Refuse(where, "a temperature in " + Quoted(from_.Label(entry)) + " has no known scale");
    return (value / from_.Factor(entry) + *fromZero - *toZero) * to_.Factor(entry);
  }

  // What the field keeps of `converted`, when that is no further from it
  // than the old text was from the old value (`resolution`, in the new
  // unit), but for the float's own rounding.
  std::optional<double> Kept(double converted, double resolution, const std::string& where, const std::string& old) {
    const std::string text = FieldText(static_cast<float>(converted));
    std::optional<double> kept = ReadNumber(text);
    if (!kept) return Refuse(where, Quoted(old) + " becomes " + Shown(converted) + ", which no 8 characters hold");
    if (std::fabs(*kept - converted) > resolution + std::fabs(converted) * kFloatPrecision)
      return Refuse(where, Quoted(old) + " becomes " + Shown(converted) + ", which its field of 8 characters keeps only as " +
                               Quoted(text));
    return kept;
  }

  std::optional<std::string> Text(const std::string& text, double value, int entry, const std::string& where) {
    int32_t error = 0;
    tarvex::ParseReal(text.c_str(), error);
    // A text in feet and inches has the resolution of its value's number field.
    const double resolution = HalfUnitOfLastDigit(error ? FieldText(static_cast<float>(value)) : text);
    const double converted = value * Scale(entry);
    if (!Kept(converted, resolution * std::fabs(Scale(entry)), where, text)) return std::nullopt;
    return FieldText(static_cast<float>(converted));
  }

  static std::string Shown(double value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 10);
    return std::string(text, written.ptr);
  }

  std::nullopt_t Refuse(const std::string& where, const std::string& why) {
    refusals.push_back(where + ": " + why);
    return std::nullopt;
  }

  const ModelUnits& from_;
  const ModelUnits& to_;
};

std::string TypeNameOf(const CPipeObject& object) {
  if (const auto* item = dynamic_cast<const CPipeExtraData*>(&object)) return NameOfType(item->GetSubType());
  return NameOfType(object.GetType());
}

std::string Named(const CPipeObject& object) {
  std::string label = object.GetLabel();
  label.erase(label.find_last_not_of(' ') + 1);
  return TypeNameOf(object) + " " + std::to_string(object.GetId()) + (label.empty() ? "" : " " + Quoted(Latin1ToUtf8(label)));
}

// The members of a new object of the class, against which a carried member
// is told only when it holds something of its own; null where the class
// has no default object at hand.
const DocumentJson* DefaultMembers(const CPipeObject& object, const ClassMembers& dumped) {
  static std::map<std::string, DocumentJson> defaults;
  const std::string type = TypeNameOf(object);
  auto it = defaults.find(type);
  if (it == defaults.end()) {
    std::unique_ptr<CPipeObject> made;
    if (const auto* item = dynamic_cast<const CPipeExtraData*>(&object))
      made.reset(tarvex::MakeNewExtraData(item->GetSubType(), nullptr));
    else if (object.GetType() == PipeGlobals)
      made = std::make_unique<CPipeGlobals>();
    else
      made.reset(tarvex::MakeNewObject(object.GetType(), object.GetId()));
    it = defaults.emplace(type, made ? dumped.members(*made) : DocumentJson()).first;
  }
  return it->second.is_null() ? nullptr : &it->second;
}

struct MemberWalk {
  const MemberUnit& rule;
  const DocumentJson& members;
  std::string where;
  bool changed = false;
  bool carried = false;
};

// Converts the numbers of a member's value in place; `index` is the
// element of the member's outer array that holds them.
void ConvertValue(DocumentJson& value, MemberWalk& walk, Converter& converter, std::optional<size_t> index,
                  const std::string& where) {
  if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i)
      ConvertValue(value[i], walk, converter, index ? index : std::optional<size_t>(i),
                   where + "[" + std::to_string(i) + "]");
    return;
  }
  if (!value.is_number()) return;
  const int entry = walk.rule.entry(walk.members, index.value_or(0));
  if (entry == kNoUnit) return;
  if (entry == kCarried) {
    walk.carried = true;
    return;
  }
  const float old = value.get<float>();
  std::optional<float> converted = converter.Number(old, entry, walk.rule.form, where);
  if (!converted || *converted == old) return;
  value = FloatValue(*converted);
  walk.changed = true;
}

struct Change {
  CPipeObject* object;
  const ClassMembers* dumped;
  DocumentJson members;
  std::optional<std::string> label;
};

}  // namespace

double HalfUnitOfLastDigit(const std::string& text) {
  size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return 0.5;
  if (text[at] == '-' || text[at] == '+') ++at;
  int decimals = 0;
  bool inFraction = false;
  for (; at < text.size() && (tarvex::IsAsciiDigit(text[at]) || text[at] == '.'); ++at) {
    if (text[at] == '.')
      inFraction = true;
    else if (inFraction)
      ++decimals;
  }
  int exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    const char* first = text.data() + at + 1;
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exponent);
  }
  return 0.5 * std::pow(10.0, exponent - decimals);
}

UnitConversion ConvertModelUnits(CObjectInventory& inventory, int system) {
  UnitConversion result;
  const ModelUnits from = InputUnitsOf(inventory), to(system);
  if (!from.Known()) {
    result.refusals.push_back("the model's input unit system " + std::to_string(from.System()) + " is none");
    return result;
  }
  Converter converter(from, to);
  std::vector<Change> changes;
  CPipeUnits* units = nullptr;
  for (CPipeObject* object : AllObjects(inventory)) {
    if (auto* unitsObject = dynamic_cast<CPipeUnits*>(object)) units = unitsObject;
    const std::string type = TypeNameOf(*object);
    const auto* item = dynamic_cast<const CPipeExtraData*>(object);
    const ClassMembers* dumped = ClassMembersOf(item ? item->GetSubType() : object->GetType());
    Change change{object, dumped, DocumentJson::object(), std::nullopt};
    if (object->GetType() == PipeCenter)
      change.label = converter.Radius(object->GetLabel(), Named(*object) + ": the radius (label)");
    std::set<std::string> carried;
    if (dumped) {
      const DocumentJson members = dumped->members(*object);
      for (const auto& [name, value] : members.items()) {
        const MemberUnit* rule = UnitOfMember(type, name);
        if (!rule) continue;
        const std::string where = Named(*object) + ": " + name;
        if (rule->form == UnitForm::kCoordinateText) {
          if (std::optional<std::string> text = converter.Coordinate(value.get<std::string>(), where);
              text && *text != value.get<std::string>())
            change.members[name] = *text;
          continue;
        }
        MemberWalk walk{*rule, members, where};
        DocumentJson converted = value;
        ConvertValue(converted, walk, converter, std::nullopt, where);
        if (walk.changed) change.members[name] = std::move(converted);
        const DocumentJson* defaults = walk.carried ? DefaultMembers(*object, *dumped) : nullptr;
        if (walk.carried && (!defaults || defaults->value(name, DocumentJson()) != value)) carried.insert(name);
      }
    }
    if (!carried.empty()) {
      std::string names;
      for (const std::string& name : carried) names += (names.empty() ? "" : ", ") + name;
      const bool one = carried.size() == 1;
      result.carried.push_back({{"message", Named(*object) + ": " + names +
                                                (one ? " is carried as it stands" : " are carried as they stand") +
                                                " into " + UnitSystemName(system) +
                                                (one ? " units: its unit is not known" : " units: their units are not known")}});
    }
    if (!change.members.empty() || (change.label && *change.label != object->GetLabel()))
      changes.push_back(std::move(change));
  }
  result.refusals = std::move(converter.refusals);
  if (!result.refusals.empty()) return result;
  for (Change& change : changes) {
    if (!change.members.empty()) change.dumped->assign(*change.object, change.members);
    if (change.label) change.object->SetLabel(change.label->c_str());
  }
  if (units) {
    units->SetInputUnits(static_cast<TarvexPipeUnits>(system));
    units->SetOutputUnits(static_cast<TarvexPipeUnits>(system));
  }
  return result;
}

}  // namespace pipedb
