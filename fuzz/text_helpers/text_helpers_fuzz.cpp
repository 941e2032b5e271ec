// Every reader of typed or stored texts on arbitrary bytes, and the number
// writers on arbitrary floats into buffers of exactly their size, so that
// the sanitizers see any read or write beyond a text or field.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tarvexpipedb/text_helpers.h"
#include "text/left_justified.h"
#include "text/length_parsers.h"
#include "text/matching.h"
#include "text/number_field.h"
#include "text/number_parsers.h"
#include "text/trims.h"

namespace {

// A text that reads without error is a number, never the no-value NaN.
void CheckNumber(double value, int32_t error) {
  if (error == 0 && std::isnan(value)) std::abort();
}

void ReadText(const std::string& text) {
  const char* t = text.c_str();
  int32_t error = 0;
  int used = 0;
  tarvex::ParseInteger(t, error);
  CheckNumber(tarvex::ParseReal(t, error), error);
  tarvex::ParseDecimalDigits(t, error, used);
  if (used < 0 || static_cast<size_t>(used) > text.size()) std::abort();
  CheckNumber(tarvex::ParseFeetInches(t, error), error);
  CheckNumber(tarvex::ParseInchFraction(t, error), error);
  CheckNumber(tarvex::ParseLength(t, error), error);
  CheckNumber(tarvex::ParseBendRadius(t, error), error);
  tarvex::ParseNearMidFar(t);
  tarvex::MatchAbbreviation("near", t);
  tarvex::StartsWithWord(t, "UNITS");
  tarvex::EqualTextIgnoreCase(t, "Steel");
  StringToFloat(t);
  IsEmptyString(t);
  tarvex::LeadingInteger(text);
  std::vector<char> copy(text.begin(), text.end());
  copy.push_back('\0');
  tarvex::TrimTrailingSpaces(copy.data());
  tarvex::TrimTrailingSpacesKeepFirst(copy.data());
}

void WriteNumber(const uint8_t* data, size_t size) {
  float value;
  std::memcpy(&value, data, sizeof value);
  size_t fieldSize = data[4] % 24;
  int width = data[5] % 24;
  int decimals = static_cast<int8_t>(data[6]) % 12;
  std::vector<char> field(fieldSize + 1);  // one byte beyond the field, never written
  field.back() = 'X';
  if (tarvex::FormatNumberField(value, field.data(), fieldSize, data[7] & 1) &&
      std::strlen(field.data()) >= fieldSize) {
    std::abort();
  }
  if (field.back() != 'X') std::abort();
  std::vector<char> buffer(fieldSize);
  int written = tarvex::FormatLeftJustified(buffer.data(), buffer.size(), value, width, decimals);
  if (written > 0 && static_cast<size_t>(written) != std::strlen(buffer.data())) std::abort();
  std::vector<char> number(fieldSize + 1);  // as field: the byte beyond is never written
  number.back() = 'X';
  FloatToString(value, number.data(), static_cast<unsigned int>(fieldSize));
  if (number.back() != 'X') std::abort();
  (void)size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadText(std::string(reinterpret_cast<const char*>(data), size).c_str());
  if (size >= 8) WriteNumber(data, size);
  return 0;
}
