#pragma once
// Member values as the dump shows them and as a model document gives them
// back: a float without a value (any NaN) as null, every other float as
// the shortest decimal that reads back as it, texts of the model (8-bit) as
// UTF-8, arrays as arrays. Reading is the exact inverse of showing, and
// refuses what the member cannot hold instead of cutting or rounding it
// into something else.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "document/document_json.h"

namespace pipedb {

DocumentJson FloatValue(float value);
// The text of a field of `width` bytes, up to its first NUL, without the
// spaces that pad fixed-width fields at its end.
DocumentJson TextValue(const char* text, size_t width);
// Bytes as lower-case hex digits: an image carried without being read.
DocumentJson ImageValue(const uint8_t* bytes, int count);

// A JSON value that a member cannot take: where it is, as a JSON pointer
// below the member ("" for the member itself), and what was expected.
class ValueError : public std::runtime_error {
 public:
  ValueError(std::string where, const std::string& message);
  const std::string& Where() const { return where_; }
  // The same error one level further out, below the array element or
  // object key `token`.
  ValueError Within(const std::string& token) const;

 private:
  std::string where_;
};

// The JSON pointer token of a key ('~' and '/' escaped).
std::string PointerToken(const std::string& key);

// A number (range of a 32-bit float), null for no value, or "inf"/"-inf".
float ReadFloat(const DocumentJson& value);
bool ReadBool(const DocumentJson& value);
// An integer within [low, high].
long long ReadInteger(const DocumentJson& value, long long low, long long high);
// A text of at most `capacity` characters of the model's 8-bit character
// set, returned in that set.
std::string ReadText(const DocumentJson& value, size_t capacity);
// `count` bytes as ImageValue shows them.
std::vector<uint8_t> ReadImage(const DocumentJson& value, int count);
// An array of at most `count` elements, each passed with its index to
// `take`; an element's error is reported below its index. Elements left
// out keep their values.
template <class Take>
void ReadElements(const DocumentJson& value, size_t count, Take take) {
  if (!value.is_array()) throw ValueError("", "expected an array of " + std::to_string(count) + " values");
  if (value.size() > count)
    throw ValueError("", "out of range: an array of at most " + std::to_string(count) + " values");
  for (size_t i = 0; i < value.size(); ++i) {
    try {
      take(static_cast<int>(i), value[i]);
    } catch (const ValueError& e) {
      throw e.Within(std::to_string(i));
    }
  }
}

// Any member type the classes use: float, bool, integers and enumerations,
// and std::arrays of them, shown and read the same way everywhere.
template <class V>
DocumentJson ShowValue(const V& value) {
  if constexpr (std::is_same_v<V, float>) {
    return FloatValue(value);
  } else if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V>) {
    return value;
  } else if constexpr (std::is_enum_v<V>) {
    return static_cast<std::underlying_type_t<V>>(value);
  } else {
    DocumentJson out = DocumentJson::array();
    for (const auto& element : value) out.push_back(ShowValue(element));
    return out;
  }
}

// Reads `value` into `target`; elements an array leaves out keep theirs.
template <class V>
void ReadInto(V& target, const DocumentJson& value) {
  if constexpr (std::is_same_v<V, float>) {
    target = ReadFloat(value);
  } else if constexpr (std::is_same_v<V, bool>) {
    target = ReadBool(value);
  } else if constexpr (std::is_integral_v<V>) {
    target = static_cast<V>(ReadInteger(value, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> number{};
    ReadInto(number, value);
    target = static_cast<V>(number);
  } else {
    ReadElements(value, target.size(), [&](int i, const DocumentJson& element) { ReadInto(target[i], element); });
  }
}

template <size_t N>
DocumentJson FloatValues(const std::array<float, N>& values) {
  return ShowValue(values);
}

template <class T, size_t N>
DocumentJson Values(const std::array<T, N>& values) {
  return ShowValue(values);
}

// The values get(0) .. get(count - 1), each through `show`.
template <class Get, class Show>
DocumentJson ValuesBy(int count, Get get, Show show) {
  DocumentJson out = DocumentJson::array();
  for (int i = 0; i < count; ++i) out.push_back(show(get(i)));
  return out;
}

template <class Get>
DocumentJson FloatsBy(int count, Get get) {
  return ValuesBy(count, get, FloatValue);
}

// The display of a value in the text output: null as "none", texts quoted,
// arrays in brackets.
std::string DisplayValue(const DocumentJson& value);

}  // namespace pipedb
