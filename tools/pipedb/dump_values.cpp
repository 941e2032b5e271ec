#include "dump_values.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "output.h"

namespace pipedb {

DumpJson FloatValue(float value) {
  if (std::isnan(value)) return nullptr;
  // JSON has no infinity; a text keeps it visible.
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // The shortest text of the float, read back as a double, so that 0.1f
  // shows as 0.1 and not as the double nearest to it.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double shown = 0;
  std::from_chars(text, written.ptr, shown);
  return shown;
}

DumpJson TextValue(const char* text, size_t width) {
  std::string_view value(text, strnlen(text, width));
  size_t end = value.find_last_not_of(' ');
  return Latin1ToUtf8(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

DumpJson ImageValue(const uint8_t* bytes, int count) { return Hex(bytes, count, ""); }

std::string DisplayValue(const DumpJson& value) {
  if (value.is_null()) return "none";
  if (value.is_string()) return Quoted(value.get<std::string>());
  if (!value.is_array()) return value.dump();
  std::string out = "[";
  for (const DumpJson& element : value) out += (out.size() > 1 ? ", " : "") + DisplayValue(element);
  return out + "]";
}

}  // namespace pipedb
