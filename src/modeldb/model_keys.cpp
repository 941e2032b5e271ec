#include "modeldb/model_keys.h"

#include <charconv>

namespace tarvex {
namespace {

constexpr const char* kWorksheetPrefix = "Tubrix.Worksheet.Ptl(";
constexpr const char* kHistoryPrefix = "Tubrix.Loading.History.Function(";

const char* PrefixOf(NumberedFamily family) {
  switch (family) {
    case NumberedFamily::kWorksheet: return kWorksheetPrefix;
    case NumberedFamily::kHistoryFunction: return kHistoryPrefix;
    case NumberedFamily::kDefinitionLabel: return "Tubrix.Labels.Definition(";
    case NumberedFamily::kMaterialLabel: return "Tubrix.Labels.Material(";
    case NumberedFamily::kLoadLabel: return "Tubrix.Labels.Load(";
  }
  return kWorksheetPrefix;
}

// The number in decimal digits, as "%d" writes it.
std::string Decimal(int number) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  return std::string(digits, end);
}

std::string WorksheetLoadKey(int number, int load, const char* suffix) {
  return kWorksheetPrefix + Decimal(number) + ").Load(" + Decimal(load) + suffix;
}

std::string HistoryPointKey(int number, int point, const char* suffix) {
  return kHistoryPrefix + Decimal(number) + ").Amplitude(" + Decimal(point) + suffix;
}

}  // namespace

const char* EntryKeyPrefix(NumberedFamily family) { return PrefixOf(family); }

std::string EntryNameKey(NumberedFamily family, int number) { return PrefixOf(family) + Decimal(number) + ").Name"; }

std::string WholeLabelKey(NumberedFamily family, int number) {
  return PrefixOf(family) + Decimal(number) + ").Label";
}

std::string WorksheetTemperatureKey(int number, int load) { return WorksheetLoadKey(number, load, ").Temperature"); }
std::string WorksheetPressureKey(int number, int load) { return WorksheetLoadKey(number, load, ").Pressure"); }

std::string HistoryCountKey(int number) { return kHistoryPrefix + Decimal(number) + ").count"; }
std::string HistoryTimeKey(int number, int point) { return HistoryPointKey(number, point, ").Time"); }
std::string HistoryValueKey(int number, int point) { return HistoryPointKey(number, point, ").Val"); }

}  // namespace tarvex
