#pragma once
// What the weight of pipe is made of, as the save weighs a reducer: the
// density of the material and the metal of a section.
#include <string_view>

namespace tarvex {

inline constexpr double kPi = 3.1415926536;

// The density, in lb/cu.inch, of a material whose type field holds `type`
// (as a material record keeps it) and whose density field holds
// `densityText` in the input unit system's unit: its own density for a
// material that is not from the pipe library (blank type, or "NST", the
// first 3 characters of "NSTD"), else the density of the library's material
// of that name (0 when the library has none). 0 for a density text that
// cannot be read.
double MaterialDensity(std::string_view type, const char* densityText);

// Outside diameter squared less inside diameter squared, in the unit of the
// two lengths squared: pi / 4 of it is the metal area of the section.
inline double SectionMetal(double outside, double wall) {
  double inside = outside - 2 * wall;
  return outside * outside - inside * inside;
}

}  // namespace tarvex
