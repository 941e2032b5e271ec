#pragma once
// Member values as the dump shows them: a float without a value (any NaN)
// as null, every other float as the shortest decimal that reads back as it,
// texts of the model (8-bit) as UTF-8, arrays as arrays.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dump_members.h"

namespace pipedb {

DumpJson FloatValue(float value);
// The text of a field of `width` bytes, up to its first NUL, without the
// spaces that pad fixed-width fields at its end.
DumpJson TextValue(const char* text, size_t width);
// Bytes as lower-case hex digits: an image carried without being read.
DumpJson ImageValue(const uint8_t* bytes, int count);

template <size_t N>
DumpJson FloatValues(const std::array<float, N>& values) {
  DumpJson out = DumpJson::array();
  for (float value : values) out.push_back(FloatValue(value));
  return out;
}

template <class T, size_t N>
DumpJson Values(const std::array<T, N>& values) {
  DumpJson out = DumpJson::array();
  for (T value : values) out.push_back(value);
  return out;
}

// The values get(0) .. get(count - 1), each through `show`.
template <class Get, class Show>
DumpJson ValuesBy(int count, Get get, Show show) {
  DumpJson out = DumpJson::array();
  for (int i = 0; i < count; ++i) out.push_back(show(get(i)));
  return out;
}

template <class Get>
DumpJson FloatsBy(int count, Get get) {
  return ValuesBy(count, get, FloatValue);
}

// The display of a value in the text output: null as "none", texts quoted,
// arrays in brackets.
std::string DisplayValue(const DumpJson& value);

}  // namespace pipedb
