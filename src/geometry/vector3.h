#pragma once
// Points and directions in model space, in double precision: the records
// hold 32-bit floats, the arithmetic between them is done in doubles.
#include <cmath>

namespace tarvex {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline Vec3 operator/(Vec3 a, double s) { return {a.x / s, a.y / s, a.z / s}; }

inline double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Length(Vec3 a) { return std::sqrt(Dot(a, a)); }

// Below this length a vector has no direction and is left as it is.
inline constexpr double kNormalisationFloor = 1e-20;

inline Vec3 Normalised(Vec3 a) {
  double length = Length(a);
  return length > kNormalisationFloor ? a / length : a;
}

}  // namespace tarvex
