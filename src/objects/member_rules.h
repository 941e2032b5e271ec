#pragma once
// How the model classes copy and compare their members. Single numbers
// compare by value, so a no-value marker (a NaN) equals nothing, not even
// itself; fixed arrays compare byte by byte, so two markers are equal there
// and 0.0 differs from -0.0; texts compare as exact strings up to the NUL.
#include <array>
#include <cstddef>
#include <cstring>

#include "tarvexpipedb/pipe_extra_data.h"

namespace tarvex {

template <class T, std::size_t N>
bool SameBytes(const std::array<T, N>& left, const std::array<T, N>& right) {
  return std::memcmp(left.data(), right.data(), sizeof(T) * N) == 0;
}

// Element by element with ==, as single numbers compare.
template <class T, std::size_t N>
bool SameValues(const std::array<T, N>& left, const std::array<T, N>& right) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!(left[i] == right[i])) return false;
  }
  return true;
}

// Byte comparison of a whole character field, the bytes after the NUL included.
template <std::size_t N>
bool SameBytes(const char (&left)[N], const char (&right)[N]) {
  return std::memcmp(left, right, N) == 0;
}

inline bool SameText(const char* left, const char* right) { return std::strcmp(left, right) == 0; }

// Entry `index` of a fixed list of texts; outside the list the empty text.
template <std::size_t Count, std::size_t N>
const char* TextAt(const char (&texts)[Count][N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < Count ? texts[index] : "";
}

// The other object as the caller's own class when the Base comparison
// (id, label, type and whatever Base adds) holds; null otherwise, and also
// when the other object is of another class with the same type numbers.
template <class Base, class T>
const T* SameBaseAs(const T& self, const CPipeObject& other) {
  if (!self.Base::IsSameAs(other)) return nullptr;
  return dynamic_cast<const T*>(&other);
}

// CopySubTypeData for a class whose subclass members are copied whole:
// assigns every member and then puts back what the destination held of
// CPipeExtraData (id, label, type, subtype, full label).
template <class T>
void CopySubclassMembers(const T& source, CPipeExtraData* destination) {
  auto* target = dynamic_cast<T*>(destination);
  if (target == nullptr || target == &source) return;
  const CPipeExtraData kept(*target);
  *target = source;
  static_cast<CPipeExtraData&>(*target) = kept;
}

}  // namespace tarvex
