#pragma once
// The keys of the numbered families of the model database: the worksheet of
// load-case temperatures and pressures, the user time-history functions, and
// the whole labels of definitions, materials and load cases whose records
// keep only 3 characters. Entries count from 1, their loads and points from 0.
#include <string>

namespace tarvex {

enum class NumberedFamily {
  kWorksheet,
  kHistoryFunction,
  kDefinitionLabel,
  kMaterialLabel,
  kLoadLabel,
};
inline constexpr int kNumberedFamilyCount = 5;

// "Tubrix.Worksheet.Ptl(", "Tubrix.Loading.History.Function(", ...: what
// every key of the family begins with, the entry's number following.
const char* EntryKeyPrefix(NumberedFamily family);
// "Tubrix.Worksheet.Ptl(<n>).Name", "Tubrix.Loading.History.Function(<n>).Name",
// "Tubrix.Labels.Definition(<n>).Name", "Tubrix.Labels.Material(<n>).Name",
// "Tubrix.Labels.Load(<n>).Name"; for the label families the name is the
// label as the record holds it.
std::string EntryNameKey(NumberedFamily family, int number);

// "Tubrix.Labels.Definition(<n>).Label" (and Material, Load): the whole label
// of the object whose record holds the entry's name.
std::string WholeLabelKey(NumberedFamily family, int number);

// "Tubrix.Worksheet.Ptl(<n>).Load(<i>).Temperature" and ".Pressure"
std::string WorksheetTemperatureKey(int number, int load);
std::string WorksheetPressureKey(int number, int load);

// "Tubrix.Loading.History.Function(<n>).count"
std::string HistoryCountKey(int number);
// "Tubrix.Loading.History.Function(<n>).Amplitude(<i>).Time" and ".Val"
std::string HistoryTimeKey(int number, int point);
std::string HistoryValueKey(int number, int point);

}  // namespace tarvex
