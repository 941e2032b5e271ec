#pragma once
// Index-checked access to the fixed arrays of the model classes: callers
// pass plain ints, and an index outside the array reads as the fallback and
// writes nothing.
#include <cstddef>

namespace tarvex {

template <std::size_t N>
bool InRange(int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N;
}

template <typename T, std::size_t N>
T ElementOr(const T (&items)[N], int index, T fallback) {
  return InRange<N>(index) ? items[index] : fallback;
}

template <typename T, std::size_t N>
void SetElement(T (&items)[N], int index, T value) {
  if (InRange<N>(index)) items[index] = value;
}

}  // namespace tarvex
