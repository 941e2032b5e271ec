#include "document/member_values.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

#include "common/output.h"
#include "text/utf8_cut.h"

namespace pipedb {

DocumentJson FloatValue(float value) {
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

DocumentJson TextValue(const char* text, size_t width) {
  std::string_view value(text, strnlen(text, width));
  size_t end = value.find_last_not_of(' ');
  return Latin1ToUtf8(value.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

DocumentJson ImageValue(const uint8_t* bytes, int count) { return Hex(bytes, count, ""); }

ValueError::ValueError(std::string where, const std::string& message)
    : std::runtime_error(message), where_(std::move(where)) {}

ValueError ValueError::Within(const std::string& token) const { return ValueError("/" + token + where_, what()); }

std::string PointerToken(const std::string& key) {
  std::string token;
  for (char c : key) token += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
  return token;
}

float ReadFloat(const DocumentJson& value) {
  if (value.is_null()) return std::numeric_limits<float>::quiet_NaN();
  if (value.is_string()) {
    if (value == "inf") return std::numeric_limits<float>::infinity();
    if (value == "-inf") return -std::numeric_limits<float>::infinity();
  }
  if (!value.is_number()) throw ValueError("", "expected a number, or null for no value");
  double number = value.get<double>();
  // From here on a double rounds to an infinite float.
  const double beyondFloat = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  if (std::fabs(number) >= beyondFloat)
    throw ValueError("", "out of range: " + value.dump() + " is beyond a 32-bit float");
  // The shortest decimal of a float reads back as that float.
  return static_cast<float>(number);
}

bool ReadBool(const DocumentJson& value) {
  if (!value.is_boolean()) throw ValueError("", "expected true or false");
  return value.get<bool>();
}

long long ReadInteger(const DocumentJson& value, long long low, long long high) {
  if (!value.is_number_integer()) throw ValueError("", "expected an integer");
  bool inRange = value.is_number_unsigned() ? value.get<unsigned long long>() <= static_cast<unsigned long long>(high)
                                            : value.get<long long>() >= low && value.get<long long>() <= high;
  if (!inRange)
    throw ValueError("", "out of range: " + value.dump() + " is not within " + std::to_string(low) + " to " +
                             std::to_string(high));
  return value.get<long long>();
}

std::string ReadText(const DocumentJson& value, size_t capacity) {
  if (!value.is_string()) throw ValueError("", "expected a text");
  // The model's characters are those of Latin-1.
  const std::string& utf8 = value.get_ref<const std::string&>();
  if (utf8.find('\0') != std::string::npos) throw ValueError("", "a text cannot hold a NUL character");
  const std::optional<std::string> latin1 = tarvex::Utf8ToLatin1(utf8);
  if (!latin1) throw ValueError("", "the text holds a character that model texts (Latin-1) do not have");
  const std::string& text = *latin1;
  if (text.size() > capacity)
    throw ValueError("", "the text is longer than its field: " + std::to_string(text.size()) + " characters where " +
                             std::to_string(capacity) + " fit");
  return text;
}

std::vector<uint8_t> ReadImage(const DocumentJson& value, int count) {
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1; };
  std::string expected = "expected " + std::to_string(2 * count) + " lower-case hex digits";
  if (!value.is_string()) throw ValueError("", expected);
  const std::string& hex = value.get_ref<const std::string&>();
  if (hex.size() != static_cast<size_t>(2 * count)) throw ValueError("", expected);
  std::vector<uint8_t> bytes(count);
  for (int i = 0; i < count; ++i) {
    int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
    if (high < 0 || low < 0) throw ValueError("", expected);
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

std::string DisplayValue(const DocumentJson& value) {
  if (value.is_null()) return "none";
  if (value.is_string()) return Quoted(value.get<std::string>());
  if (!value.is_array()) return value.dump();
  std::string out = "[";
  for (const DocumentJson& element : value) out += (out.size() > 1 ? ", " : "") + DisplayValue(element);
  return out + "]";
}

}  // namespace pipedb
