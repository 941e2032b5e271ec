// The number writers of the "C" locale against printf, and the readers on
// what the writers write: a %.17g text reads back to its double, and a
// number field written from a float reads back to it within the field's
// seven digits. Buffers are exactly the size given, so that the sanitizers
// see any write beyond one.
//
// Input: a double, a float, a 64-bit integer, then one byte each for the
// precision, the buffer size, the width and the decimals.
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tarvexpipedb/text_helpers.h"
#include "text/c_number_format.h"
#include "text/left_justified.h"
#include "text/number_parsers.h"

namespace {

struct Input {
  double real;
  float single;
  long long integer;
  int precision;  // -2 .. 40
  size_t size;    // 0 .. 63
  int width;      // 0 .. 31
  int decimals;   // -2 .. 13
};
constexpr size_t kInputSize = sizeof(double) + sizeof(float) + sizeof(long long) + 4;

Input Read(const uint8_t* data) {
  Input in{};
  std::memcpy(&in.real, data, sizeof in.real);
  data += sizeof in.real;
  std::memcpy(&in.single, data, sizeof in.single);
  data += sizeof in.single;
  std::memcpy(&in.integer, data, sizeof in.integer);
  data += sizeof in.integer;
  in.precision = data[0] % 43 - 2;
  in.size = data[1] % 64;
  in.width = data[2] % 32;
  in.decimals = data[3] % 16 - 2;
  return in;
}

// The text with every exponent's leading zeros dropped (e+008 -> e+8), so
// that printf's two-digit exponents compare with the three-digit ones.
std::string WithoutExponentZeros(const std::string& text) {
  const size_t e = text.find('e');
  if (e == std::string::npos || e + 2 >= text.size()) return text;
  const size_t digits = e + 2;
  const size_t first = std::min(text.find_first_not_of('0', digits), text.size() - 1);
  return text.substr(0, digits) + text.substr(first);
}

bool HasThreeDigitExponent(const std::string& text) {
  const size_t e = text.find('e');
  return e == std::string::npos || text.size() - (e + 2) >= 3;
}

using Writer = int (*)(char*, size_t, double, int);

// The writer's text in a roomy buffer matches printf's; in a buffer of
// `size` bytes it is that text or, when that does not fit, refused.
void CheckWriter(Writer write, const char* style, double value, int precision, size_t size) {
  char format[8];
  std::snprintf(format, sizeof format, "%%.*%s", style);
  std::vector<char> expected(static_cast<size_t>(std::snprintf(nullptr, 0, format, precision, value)) + 1);
  std::snprintf(expected.data(), expected.size(), format, precision, value);
  const std::string printed(expected.data());

  char roomy[512];
  const int length = write(roomy, sizeof roomy, value, precision);
  if (length < 0) {
    // The writers hold at most 396 characters before the exponent is widened.
    if (printed.size() <= 396 || roomy[0] != '\0') std::abort();
    return;
  }
  const std::string written(roomy, static_cast<size_t>(length));
  if (std::strlen(roomy) != written.size() || !HasThreeDigitExponent(written) ||
      WithoutExponentZeros(written) != WithoutExponentZeros(printed))
    std::abort();

  std::vector<char> field(size);
  const int inField = write(field.data(), size, value, precision);
  if (static_cast<size_t>(length) < size ? inField != length || written != field.data()
                                         : inField != -1 || (size > 0 && field[0] != '\0'))
    std::abort();
}

void CheckInteger(long long value, size_t size) {
  char expected[32];
  std::snprintf(expected, sizeof expected, "%lld", value);
  std::vector<char> field(size + 1);
  const int length = tarvex::FormatInteger(field.data(), field.size(), value);
  if (length < 0 ? std::strlen(expected) < field.size() : std::strcmp(field.data(), expected) != 0) std::abort();
}

// %.17g holds every double: the strict reader and the atof-style reader
// take it back.
void CheckRoundTrip(double value) {
  char text[64];
  if (tarvex::FormatGeneral(text, sizeof text, value, 17) < 0) std::abort();
  if (!std::isfinite(value)) return;
  if (StringToFloat(text) != static_cast<float>(value)) std::abort();
  int32_t error = 0;
  const double parsed = tarvex::ParseReal(text, error);
  if (error != 0 || std::isnan(parsed)) std::abort();
  const double magnitude = std::fabs(value);
  if (magnitude > 1e-290 && magnitude < 1e290 && std::fabs(parsed - value) > 1e-14 * magnitude) std::abort();
}

// A number field of 16 characters holds seven digits of any float.
void CheckFieldRoundTrip(float value) {
  char field[16];
  FloatToString(value, field, sizeof field);
  const float back = StringToFloat(field);
  if (std::isnan(value)) {
    if (!IsEmptyString(field) || !std::isnan(back)) std::abort();
    return;
  }
  if (std::isinf(value) ? back != value
                        : std::fabs(value) >= FLT_MIN && std::fabs(back - value) > 6e-7f * std::fabs(value))
    std::abort();
}

// Never longer than the width, never cut: the width and the padded text, or
// nothing where no form of the value fits.
void CheckWithin(float value, int width, int decimals, size_t size) {
  std::vector<char> buffer(size + 1, 'X');  // one byte beyond the buffer, never written
  const int written = tarvex::FormatLeftJustifiedWithin(buffer.data(), size, value, width, decimals);
  if (buffer[size] != 'X') std::abort();
  if (written == 0) {
    if (size > 0 && buffer[0] != '\0') std::abort();
    if (width >= 6 && static_cast<size_t>(width) < size) std::abort();  // room for -3e+38
    return;
  }
  if (written != width || std::strlen(buffer.data()) != static_cast<size_t>(width)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kInputSize) return 0;
  const Input in = Read(data);
  CheckWriter(tarvex::FormatGeneral, "g", in.real, in.precision, in.size);
  CheckWriter(tarvex::FormatFixed, "f", in.real, in.precision, in.size);
  CheckWriter(tarvex::FormatExponent, "e", in.real, in.precision, in.size);
  CheckInteger(in.integer, in.size);
  CheckRoundTrip(in.real);
  CheckFieldRoundTrip(in.single);
  CheckWithin(in.single, in.width, in.decimals, in.size);
  return 0;
}
