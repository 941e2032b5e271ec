#pragma once
// Little-endian numbers as the model file stores them. The file format is
// little-endian and so is every platform we build for; memcpy keeps the
// accesses free of alignment and aliasing traps.
#include <bit>
#include <cstdint>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the model file is little-endian");

namespace tarvex {

inline int16_t ReadWord(const uint8_t* at) {
  int16_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void WriteWord(uint8_t* at, int16_t v) { std::memcpy(at, &v, sizeof v); }

inline int32_t ReadInt32(const uint8_t* at) {
  int32_t v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void WriteInt32(uint8_t* at, int32_t v) { std::memcpy(at, &v, sizeof v); }

inline float ReadFloat(const uint8_t* at) {
  float v;
  std::memcpy(&v, at, sizeof v);
  return v;
}
inline void WriteFloat(uint8_t* at, float v) { std::memcpy(at, &v, sizeof v); }

}  // namespace tarvex
