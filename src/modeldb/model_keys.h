#pragma once
// The keys of the numbered families of the model database: the worksheet of
// load-case temperatures and pressures, and the user time-history functions.
// Entries count from 1, their loads and points from 0.
#include <string>

namespace tarvex {

enum class NumberedFamily { kWorksheet, kHistoryFunction };

// "Tubrix.Worksheet.Ptl(", "Tubrix.Loading.History.Function(": what every key
// of the family begins with, the entry's number following.
const char* EntryKeyPrefix(NumberedFamily family);
// "Tubrix.Worksheet.Ptl(<n>).Name", "Tubrix.Loading.History.Function(<n>).Name"
std::string EntryNameKey(NumberedFamily family, int number);

// "Tubrix.Worksheet.Ptl(<n>).Load(<i>).Temperature" and ".Pressure"
std::string WorksheetTemperatureKey(int number, int load);
std::string WorksheetPressureKey(int number, int load);

// "Tubrix.Loading.History.Function(<n>).count"
std::string HistoryCountKey(int number);
// "Tubrix.Loading.History.Function(<n>).Amplitude(<i>).Time" and ".Val"
std::string HistoryTimeKey(int number, int point);
std::string HistoryValueKey(int number, int point);

}  // namespace tarvex
