#pragma once
// The comparison rules that every IsSameAs follows: the base members first,
// single floats by ordered equality (a no-value marker matches nothing, not
// even itself), fixed arrays byte by byte (two markers in the same place
// match, 0.0 and -0.0 differ), texts exactly up to their NUL.
#include <cstddef>
#include <cstring>

#include "tarvexpipedb/pipe_object.h"

namespace tarvex {

// The other object as the class of `self` when it is of that class and the
// base members (id, label, type) match; null otherwise. An object of another
// class is never the same, even when it carries the same type and id.
template <typename T>
const T* SameBase(const T& self, const CPipeObject& other) {
  const T* same = dynamic_cast<const T*>(&other);
  if (same == nullptr || !self.CPipeObject::IsSameAs(other)) return nullptr;
  return same;
}

// Element by element, each float by value.
template <typename T, std::size_t N>
bool ValuesEqual(const T (&left)[N], const T (&right)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!(left[i] == right[i])) return false;
  }
  return true;
}

template <typename T, std::size_t N>
bool BytesEqual(const T (&left)[N], const T (&right)[N]) {
  return std::memcmp(left, right, sizeof(left)) == 0;
}

inline bool TextsEqual(const char* left, const char* right) { return std::strcmp(left, right) == 0; }

}  // namespace tarvex
